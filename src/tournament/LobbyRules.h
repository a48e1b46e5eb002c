#pragma once

#include "tournament/TourRecords.h"

#include <array>
#include <string>
#include <string_view>

namespace vesrin {

// The rules of the tournament lobby that do not depend on a window: the rules of each
// table, where its server listens, and what each seat button shows.

// Tables 1 to 5 play the short game (to 50), tables 6 to 10 the full game (to 100);
// every table plays with shooting the moon.
inline bool TableShortGame(int table) { return table >= 1 && table <= 5; }
inline constexpr bool kTourShootMoon = true;

// The server address and the base port come from the first table record: its address,
// and its port minus 1; table t listens on base port + t.
struct TourServerAddress {
    std::string Host;
    long long BasePort = -1;
    long long PortOf(int table) const { return BasePort + table; }
};
TourServerAddress ServerAddressOf(const TableList& tables);

// The seat the player holds in the lobby: table 1..10 and seat 1..4, or 0 and 0.
struct LobbySeat {
    int Table = 0;
    int Seat = 0;
    bool Held() const { return Table != 0; }
    bool operator==(const LobbySeat&) const = default;
};

// Seats fill in order: the next seat to fill is the first free one (0 when the table is
// full).
int NextSeatToFill(const TQorTable_4& table);

enum class SeatLook {
    LogOff,    // the player's own seat: he may leave it
    Player,    // another player's seat: "nick : rating"
    TakeSeat,  // free, and the next to fill (or seat 1)
    Free,      // free, a seat before it still free
    ServerOff, // the server is off or could not be read
};

struct SeatButton {
    SeatLook Look = SeatLook::ServerOff;
    bool Enabled = false;
    std::string Nick; // code page 1251, for SeatLook::Player
    long long Rating = 0;
    bool operator==(const SeatButton&) const = default;
};

using SeatButtons = std::array<std::array<SeatButton, kTourSeats>, kTourTables>;

// What the lobby shows after a refresh, and what became of the player's seat.
struct LobbyLook {
    // Every button starts from its own defaults. (No braces: clang 14 crashes on the
    // braced form of this member when the fuzz build compiles it.)
    SeatButtons Seats;
    // The seat the player still holds: cleared when seat 1 of his table is free or the
    // server is not available.
    LobbySeat Seat;
    // The server was off (or unreadable) while the player held a seat: his seat is to be
    // cleared in the registry.
    bool ClearHeldSeat = false;
    // While the player holds a seat at a running server, refreshing, closing and the
    // top ten wait.
    bool NavigationEnabled = true;
};

// serverUsable: both reads succeeded and the server is on.
LobbyLook LookOfTables(const TableList& tables, bool serverUsable, std::string_view nick, LobbySeat seat);

} // namespace vesrin
