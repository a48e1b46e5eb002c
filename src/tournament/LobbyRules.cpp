#include "tournament/LobbyRules.h"

namespace vesrin {

TourServerAddress ServerAddressOf(const TableList& tables) {
    return {tables[0].IP, tables[0].Port - 1};
}

int NextSeatToFill(const TQorTable_4& table) {
    for (int seat = 1; seat <= kTourSeats; ++seat)
        if (table.SeatFree(seat)) return seat;
    return 0;
}

LobbyLook LookOfTables(const TableList& tables, bool serverUsable, std::string_view nick, LobbySeat seat) {
    LobbyLook look;
    look.Seat = seat;
    if (!serverUsable) {
        // Every seat button already reads "Server Off"; a held seat goes.
        look.ClearHeldSeat = seat.Held();
        look.Seat = {};
        return look;
    }
    // The server ended the table (or someone cleared it): its first seat is free again.
    if (seat.Held() && tables[static_cast<std::size_t>(seat.Table - 1)].SeatFree(1)) look.Seat = {};

    for (int t = 1; t <= kTourTables; ++t) {
        const TQorTable_4& table = tables[static_cast<std::size_t>(t - 1)];
        const int next = NextSeatToFill(table);
        for (int k = 1; k <= kTourSeats; ++k) {
            SeatButton& b = look.Seats[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)];
            const ClientValues& s = table.Seat(k);
            if (table.SeatFree(k)) {
                b.Look = k == 1 || !table.SeatFree(k - 1) ? SeatLook::TakeSeat : SeatLook::Free;
                b.Enabled = !look.Seat.Held() && k == next;
            } else if (s.Nick == nick && k <= 3) {
                // The fourth seat starts the game at once: there is nothing to leave.
                b.Look = SeatLook::LogOff;
                b.Enabled = true;
            } else {
                b.Look = SeatLook::Player;
                b.Nick = s.Nick;
                b.Rating = s.Rating;
            }
        }
    }
    look.NavigationEnabled = !look.Seat.Held();
    return look;
}

} // namespace vesrin
