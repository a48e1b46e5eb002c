#include "tournament/LobbyRules.h"

#include <gtest/gtest.h>

namespace vesrin {
namespace {

ClientValues Player(const std::string& nick, long long rating = 1500) {
    ClientValues c;
    c.Nick = nick;
    c.Rating = rating;
    return c;
}

// Table t with the given nicks in seats 1.. ("X" for free).
TableList With(int t, std::initializer_list<const char*> nicks) {
    TableList tables{};
    int k = 0;
    for (const char* nick : nicks) tables[static_cast<std::size_t>(t - 1)].Seats[static_cast<std::size_t>(k++)] = Player(nick);
    return tables;
}

const SeatButton& At(const LobbyLook& look, int t, int k) {
    return look.Seats[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)];
}

TEST(LobbyRules, TableRulesAndServerAddress) {
    for (int t = 1; t <= 10; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(TableShortGame(t), t <= 5);
    }
    TableList tables{};
    tables[0].IP = "10.1.2.3";
    tables[0].Port = 26001;
    const TourServerAddress server = ServerAddressOf(tables);
    EXPECT_EQ(server.Host, "10.1.2.3");
    EXPECT_EQ(server.BasePort, 26000);
    EXPECT_EQ(server.PortOf(3), 26003);
}

TEST(LobbyRules, SeatButtonsOfEachKindOfSeat) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> nicks; // table 3
        LobbySeat seat;                           // held by "Me"
        std::array<SeatLook, 4> looks;
        std::array<bool, 4> enabled;
        bool navigation;
    };
    using L = SeatLook;
    const Case cases[] = {
        {"an empty table: seat 1 is offered, the others are free", {"X", "X", "X", "X"}, {},
         {L::TakeSeat, L::Free, L::Free, L::Free}, {true, false, false, false}, true},
        {"one player seated: seat 2 is next", {"Ann", "X", "X", "X"}, {},
         {L::Player, L::TakeSeat, L::Free, L::Free}, {false, true, false, false}, true},
        {"my own seat 2: log off, and no other seat while I hold one", {"Ann", "Me", "X", "X"}, {3, 2},
         {L::Player, L::LogOff, L::TakeSeat, L::Free}, {false, true, false, false}, false},
        {"my seat 4 shows like another player's", {"Ann", "Bob", "Cid", "Me"}, {3, 4},
         {L::Player, L::Player, L::Player, L::Player}, {false, false, false, false}, false},
        {"a gap: only the first free seat is next", {"Ann", "X", "Cid", "X"}, {},
         {L::Player, L::TakeSeat, L::Player, L::TakeSeat}, {false, true, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LobbyLook look = LookOfTables(With(3, c.nicks), true, "Me", c.seat);
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(At(look, 3, k).Look, c.looks[static_cast<std::size_t>(k - 1)]);
            EXPECT_EQ(At(look, 3, k).Enabled, c.enabled[static_cast<std::size_t>(k - 1)]);
        }
        EXPECT_EQ(look.NavigationEnabled, c.navigation);
        EXPECT_EQ(look.Seat, c.seat);
    }
    const LobbyLook look = LookOfTables(With(3, {"Ann"}), true, "Me", {});
    EXPECT_EQ(At(look, 3, 1).Nick, "Ann");
    EXPECT_EQ(At(look, 3, 1).Rating, 1500);
    EXPECT_TRUE(At(look, 7, 1).Enabled) << "seat 1 of another empty table is offered too";
}

TEST(LobbyRules, AHeldSeatGoesWhenSeatOneIsFreeOrTheServerIsOff) {
    const LobbyLook ended = LookOfTables(With(5, {"X", "X"}), true, "Me", {5, 2});
    EXPECT_FALSE(ended.Seat.Held());
    EXPECT_FALSE(ended.ClearHeldSeat) << "the server freed the table itself";
    EXPECT_TRUE(ended.NavigationEnabled);
    EXPECT_TRUE(At(ended, 5, 1).Enabled);

    const LobbyLook off = LookOfTables(With(5, {"Ann", "Me"}), false, "Me", {5, 2});
    EXPECT_FALSE(off.Seat.Held());
    EXPECT_TRUE(off.ClearHeldSeat);
    for (int t = 1; t <= 10; ++t)
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(At(off, t, k).Look, SeatLook::ServerOff);
            EXPECT_FALSE(At(off, t, k).Enabled);
        }
    EXPECT_FALSE(LookOfTables({}, false, "Me", {}).ClearHeldSeat);
}

} // namespace
} // namespace vesrin
