#pragma once

#include "online/ServiceRequests.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vesrin {

// The records of the tournament table registry as the lobby reads them from the game web
// service. Texts are code page 1251 bytes as the service sends them; a reader never
// reads past its reply and leaves whatever the reply lacks at the initial values.

inline constexpr int kTourTables = 10;
inline constexpr int kTourSeats = 4;
// The nick of a free seat.
inline constexpr std::string_view kFreeNick = "X";

// `TQorTable_4`: one table of four seats. A seat of the table list reads its sex "M"
// until the reply says otherwise, while a seat the program writes carries "X".
struct TQorTable_4 {
    std::string IP = "0.0.0.0";
    long long Port = 0;
    std::string Free = "X";
    long long R1 = 0;
    std::string R2 = "X";
    std::array<ClientValues, kTourSeats> Seats = [] {
        std::array<ClientValues, kTourSeats> seats{};
        for (ClientValues& s : seats) s.Sex = 'M';
        return seats;
    }();

    // Seat 1..4.
    const ClientValues& Seat(int seat) const { return Seats[static_cast<std::size_t>(seat - 1)]; }
    bool SeatFree(int seat) const { return Seat(seat).Nick == kFreeNick; }
};

// The ten tables, table 1 first.
using TableList = std::array<TQorTable_4, kTourTables>;

// `TableListRead`: the reply names table 10 first and table 1 last; records beyond ten
// are ignored and missing ones leave their tables at the initial values.
TableList ReadTableList(std::string_view reply);

// `ServerInfoRead`: the flag character ("Y" the server is on; "X" when nothing was
// read) and the welcome text as sent, blanks still written as "_".
struct ServerInfo {
    char Flag = 'X';
    std::string Welcome;
    bool On() const { return Flag == 'Y'; }
};
ServerInfo ReadServerInfo(std::string_view reply);
// The welcome text as shown: every "_" a blank.
std::string WelcomeShown(std::string_view welcome);

// `SeatWrite`: "is" (the seat is taken) wins over "ok" (done); neither is a failure.
enum class SeatWriteResult { Done = 0, Failed = 1, Taken = 2 };
SeatWriteResult ReadSeatWrite(std::string_view reply);

// `SeatRead`: the seat's player; the free-seat record when the reply holds none.
ClientValues ReadSeat(std::string_view reply);

// `StandingRead`: a player's tournament standing; nullopt when the reply holds no record.
struct Standing {
    long long Score = 0, Kon = 0, Rating = 0;
    bool operator==(const Standing&) const = default;
};
std::optional<Standing> ReadStanding(std::string_view reply);

// `TQorRecord` of the tournament top ten: an entry whose nick is "#" is empty.
struct TourTopEntry {
    long long Place = 0, Score = 0;
    std::string Nick = "#", Country = "#", City = "#", R07 = "#", R08 = "#", R09 = "#", R10 = "#*";
    bool Empty() const { return Nick == "#" || Nick.empty(); }
};
using TourTopTen = std::array<TourTopEntry, 10>;
TourTopTen ReadTourTopTen(std::string_view reply);

// `TourPlaceRead`: the place of a value; nullopt without an answer.
std::optional<long long> ReadTourPlace(std::string_view reply);

// The record a player writes into a seat he takes, and the free-seat record that leaving
// and clearing write (its sex "X", or "M" on the path of a lost connection).
ClientValues FreeSeatRecord(char sex = 'X');

} // namespace vesrin
