#include "tournament/TourRecords.h"

#include <gtest/gtest.h>

namespace vesrin {
namespace {

// A table record as the service writes it: number, address, port, Free, R1, R2 and the
// eight words of each of the four seats.
std::string TableRecord(int number, const std::string& seat1 = "X 0 0 0 X X M X") {
    return "$" + std::to_string(number) + " 10.0.0.5 " + std::to_string(26000 + number) + " X 0 X " + seat1 +
           " X 0 0 0 X X M X X 0 0 0 X X M X X 0 0 0 X X M X*";
}

TEST(TourRecords, TheFirstRecordIsTableTenAndMissingTablesKeepTheirInitialValues) {
    const std::string reply =
        "ok" + TableRecord(10, "Alice 15 3 1600 1-015 Paris W 1.2.3.4") + TableRecord(9) + TableRecord(8);
    const TableList tables = ReadTableList(reply);

    EXPECT_EQ(tables[9].IP, "10.0.0.5");
    EXPECT_EQ(tables[9].Port, 26010);
    EXPECT_EQ(tables[7].Port, 26008);
    const ClientValues& alice = tables[9].Seat(1);
    EXPECT_EQ(alice.Nick, "Alice");
    EXPECT_EQ(alice.Score, 15);
    EXPECT_EQ(alice.Kon, 3);
    EXPECT_EQ(alice.Rating, 1600);
    EXPECT_EQ(alice.Country, "1-015");
    EXPECT_EQ(alice.City, "Paris");
    EXPECT_EQ(alice.Sex, 'W');
    EXPECT_EQ(alice.IP, "1.2.3.4");
    EXPECT_FALSE(tables[9].SeatFree(1));
    EXPECT_TRUE(tables[9].SeatFree(2));
    for (int t = 1; t <= 7; ++t) {
        SCOPED_TRACE(t);
        const TQorTable_4& table = tables[static_cast<std::size_t>(t - 1)];
        EXPECT_EQ(table.IP, "0.0.0.0");
        EXPECT_EQ(table.Port, 0);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(table.SeatFree(k));
            EXPECT_EQ(table.Seat(k).Sex, 'M');
        }
    }
}

TEST(TourRecords, ShortAndBrokenTableRecordsReadWhatTheyHold) {
    const TableList tables = ReadTableList("ok$10 1.2.3.4 zz*$9*");
    EXPECT_EQ(tables[9].IP, "1.2.3.4");
    EXPECT_EQ(tables[9].Port, 0) << "an unreadable number reads as 0";
    EXPECT_EQ(tables[9].Free, "X");
    EXPECT_TRUE(tables[9].SeatFree(1));
    EXPECT_EQ(tables[8].IP, "0.0.0.0");
    EXPECT_EQ(ReadTableList("fail")[0].IP, "0.0.0.0");
}

TEST(TourRecords, ServerInformation) {
    const ServerInfo on = ReadServerInfo("ok$Y Welcome_to_the_Vesrin_tournament!$");
    EXPECT_TRUE(on.On());
    EXPECT_EQ(WelcomeShown(on.Welcome), "Welcome to the Vesrin tournament!");
    const ServerInfo off = ReadServerInfo("ok$N Closed_for_the_night$");
    EXPECT_FALSE(off.On());
    const ServerInfo nothing = ReadServerInfo("fail");
    EXPECT_EQ(nothing.Flag, 'X');
    EXPECT_FALSE(nothing.On());
    EXPECT_EQ(ReadServerInfo("ok$Yes hi$").Flag, 'Y') << "the flag is the field's first character";
}

TEST(TourRecords, SeatWriteReplies) {
    struct Case {
        const char* reply;
        SeatWriteResult result;
    };
    const Case cases[] = {{"ok", SeatWriteResult::Done},     {"is", SeatWriteResult::Taken},
                          {"okis", SeatWriteResult::Taken},  {"isok", SeatWriteResult::Taken},
                          {"no", SeatWriteResult::Failed},   {"fail", SeatWriteResult::Failed},
                          {"", SeatWriteResult::Failed},     {"no$Nokia_is_ok$", SeatWriteResult::Failed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(ReadSeatWrite(c.reply), c.result);
    }
}

TEST(TourRecords, SeatStandingPlaceAndFreeSeat) {
    const ClientValues bob = ReadSeat("ok$Bob 7 2 1510 2-003 Tokyo M 5.6.7.8$");
    EXPECT_EQ(bob.Nick, "Bob");
    EXPECT_EQ(bob.Rating, 1510);
    EXPECT_EQ(bob.IP, "5.6.7.8");
    EXPECT_EQ(ReadSeat("fail").Nick, "X");
    EXPECT_EQ(ReadSeat("fail").IP, "X");

    EXPECT_EQ(ReadStanding("ok$-12 4 1480$"), (Standing{-12, 4, 1480}));
    EXPECT_EQ(ReadStanding("ok$0 0 0$"), (Standing{0, 0, 0}));
    EXPECT_FALSE(ReadStanding("fail").has_value());

    EXPECT_EQ(ReadTourPlace("ok$3"), 3);
    EXPECT_FALSE(ReadTourPlace("fail").has_value());

    EXPECT_EQ(FreeSeatRecord().Sex, 'X');
    EXPECT_EQ(FreeSeatRecord('M').Sex, 'M');
    EXPECT_EQ(FreeSeatRecord().Nick, "X");
    EXPECT_EQ(FreeSeatRecord().Score, 0);
}

TEST(TourRecords, TopTenEntries) {
    // Place, game identifier, value, nick, country, city, sex and the three standings.
    const TourTopTen top = ReadTourTopTen("ok$1 42 150 Alice 1-015 Paris W 150 9 1620*$1 42 150 Bob # Oslo M 150 3 1500*");
    EXPECT_EQ(top[0].Place, 1);
    EXPECT_EQ(top[0].Score, 150) << "field 2, the game identifier, is skipped";
    EXPECT_EQ(top[0].Nick, "Alice");
    EXPECT_EQ(top[0].Country, "1-015");
    EXPECT_EQ(top[0].City, "Paris");
    EXPECT_EQ(top[0].R07, "W");
    EXPECT_EQ(top[1].Place, 1) << "equal values share a place";
    EXPECT_FALSE(top[1].Empty());
    EXPECT_TRUE(top[2].Empty());
    EXPECT_EQ(top[2].R10, "#*");
    EXPECT_TRUE(ReadTourTopTen("ok$1 42 0 #*")[0].Empty()) << "the nick # is an empty entry";
}

} // namespace
} // namespace vesrin
