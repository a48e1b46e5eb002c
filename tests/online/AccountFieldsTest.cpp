#include "online/AccountFields.h"
#include "online/AccountClub.h"
#include "online/ClubReplies.h"
#include "online/WorldStatistics.h"

#include <gtest/gtest.h>

namespace vesrin {
namespace {

TEST(AccountFields, GradesOfTheFourFieldsAndOfATypedCharacter) {
    struct Case {
        const char* name;
        std::string text;
        AccountFieldKind kind;
        FieldGrade grade;
    };
    const std::string cyrillic = "\xC8\xE2\xE0\xED"; // "Иван" in code page 1251
    const Case cases[] = {
        {"nick", "Alice_77", AccountFieldKind::Nick, FieldGrade::Good},
        {"nick of one character", "A", AccountFieldKind::Nick, FieldGrade::Invalid},
        {"empty nick", "", AccountFieldKind::Nick, FieldGrade::Invalid},
        {"nick of 13", "Abcdefghijklm", AccountFieldKind::Nick, FieldGrade::Invalid},
        {"Cyrillic nick", cyrillic, AccountFieldKind::Nick, FieldGrade::Invalid},
        {"nick with a blank", "Al ice", AccountFieldKind::Nick, FieldGrade::Invalid},
        {"nick with &", "Al&ice", AccountFieldKind::Nick, FieldGrade::Invalid},
        {"Cyrillic city", cyrillic, AccountFieldKind::City, FieldGrade::Acceptable},
        {"Latin city", "Paris", AccountFieldKind::City, FieldGrade::Good},
        {"city of 16", "Abcdefghijklmnop", AccountFieldKind::City, FieldGrade::Invalid},
        {"password of 3", "abc", AccountFieldKind::Password, FieldGrade::Invalid},
        {"password of 4", "abcd", AccountFieldKind::Password, FieldGrade::Good},
        {"password of 13", "abcdefghijklm", AccountFieldKind::Password, FieldGrade::Invalid},
        {"Cyrillic password", cyrillic, AccountFieldKind::Password, FieldGrade::Invalid},
        {"e-mail", "a@b.c", AccountFieldKind::EMail, FieldGrade::Good},
        {"e-mail without @", "ab.c", AccountFieldKind::EMail, FieldGrade::Invalid},
        {"e-mail starting with @", "@b.c", AccountFieldKind::EMail, FieldGrade::Invalid},
        {"e-mail ending with @", "ab.c@", AccountFieldKind::EMail, FieldGrade::Invalid},
        {"typed Cyrillic letter", "\xC8", AccountFieldKind::Character, FieldGrade::Acceptable},
        {"typed blank", " ", AccountFieldKind::Character, FieldGrade::Invalid},
        {"typed $", "$", AccountFieldKind::Character, FieldGrade::Invalid},
        {"typed sign", "!", AccountFieldKind::Character, FieldGrade::Good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValidateAccountField(c.text, c.kind), c.grade);
    }
}

TEST(AccountFields, RatingsShowThreeDecimalsWithAComma) {
    EXPECT_EQ(AccountRatingText(-15.405), "-15,405");
    EXPECT_EQ(AccountRatingText(5.5955), "5,596");
    EXPECT_EQ(AccountRatingText(0), "0,000");
    EXPECT_EQ(AccountRatingText(-0.0001), "0,000");
}

TEST(ClubReplies, TopTenInfoAndPoints) {
    const auto top = ReadAccountTopTen("ok$1 Alice Paris France 1-015 W 5.25*$2 Bob Praha  1-010 M -1,5*");
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], (AccountTopEntry{"Alice", "Paris", "1-015", 'W', 5.25}));
    EXPECT_EQ(top[1].Country, "1-010");
    EXPECT_DOUBLE_EQ(top[1].Rating, -1.5);
    std::string eleven;
    for (int i = 1; i <= 11; ++i) eleven += "$" + std::to_string(i) + " N C X Y M 1*";
    EXPECT_EQ(ReadAccountTopTen(eleven).size(), 10u);

    const auto info = ReadInfoReply("ok$Ann~Lee~~123~a@b.c~http://x~sk~ok~vk~tg~fb~tw~in~yt");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)[0], "Ann");
    EXPECT_EQ((*info)[2], "") << "empty fields keep their place";
    EXPECT_EQ((*info)[5], "http://x");
    EXPECT_EQ((*info)[13], "yt");
    EXPECT_FALSE(ReadInfoReply("no"));

    EXPECT_EQ(ReadPointsReply("ok$25"), 25);
    EXPECT_EQ(ReadPointsReply("ok$-3"), -3);
    EXPECT_EQ(ReadPointsReply("no"), std::nullopt);
    EXPECT_EQ(ReadPointsReply("ok"), std::nullopt);
    EXPECT_EQ(CleanInfoText("a$b~c&d=e"), "a b c d e");
    EXPECT_EQ(BodyValue("+420 100%"), "%2B420 100%25");
}

TEST(ClubReplies, PointsOfAnAccountListPlace) {
    const std::pair<long long, long long> cases[] = {{1, 25}, {2, 10}, {10, 10}, {11, 0}, {0, 0}, {-1, 0}};
    for (const auto& [place, points] : cases) EXPECT_EQ(PointsForAccountPlace(place), points) << place;
}

TEST(WorldStatistics, ReplyFieldsInOrder) {
    const QorStat stat = ReadStatisticsReply("ok$12 5 3 Alice 7 1 40 12 2 1 0 0 0 0 0 0 9 zz*rest", 42);
    EXPECT_EQ(stat.GID, 42);
    EXPECT_EQ(stat.Stat1, 12);
    EXPECT_EQ(stat.Stat2, 5);
    EXPECT_EQ(stat.Stat3, 3);
    EXPECT_EQ(stat.Stat4, "Alice");
    EXPECT_EQ(stat.StatX[0], 7);
    EXPECT_EQ(stat.StatX[3], 12);
    EXPECT_EQ(stat.StatX[5], 1);
    EXPECT_EQ(stat.StatY, 9);
    EXPECT_EQ(stat.StatZ, "zz");
    QorStat empty;
    empty.GID = 42;
    EXPECT_EQ(ReadStatisticsReply("no data", 42), empty) << "without \"$\" everything stays 0 and empty";
}

TEST(WorldStatistics, PanelFiguresOfTheSevenVariants) {
    // R1..R6: 7 games with the PC, 3 cycles, 40 points won, 12 lost, 2 network games, 1
    // tournament game.
    QorStat stat;
    stat.StatX = {7, 3, 40, 12, 2, 1, 0, 0, 0, 0, 0, 0};
    struct Case {
        int variant;
        std::array<char, 4> places;
        bool point;
    };
    const Case cases[] = {
        {1, {'7', '6', '9', '2'}, true}, // 40 / 52 = 76.92 %
        {2, {' ', ' ', '0', '7'}, false},
        {3, {' ', ' ', '0', '2'}, false},
        {4, {' ', ' ', '0', '1'}, false},
        {5, {' ', ' ', '0', '3'}, false},
        {6, {' ', ' ', '4', '0'}, false},
        {7, {' ', ' ', '1', '2'}, false},
        {0, {'7', '6', '9', '2'}, true}, // read as variant 1
        {9, {' ', ' ', '1', '2'}, false}, // read as variant 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const StatsPanelFigure figure = StatsPanelFigureOf(stat, c.variant);
        EXPECT_EQ(figure.Places, c.places);
        EXPECT_EQ(figure.Point, c.point);
    }
}

TEST(WorldStatistics, PanelPercentageEdges) {
    struct Case {
        const char* name;
        long long won, lost;
        std::array<char, 4> places;
    };
    const Case cases[] = {
        {"no points yet", 0, 0, {' ', '0', '0', '0'}},
        {"below ten percent", 1, 19, {' ', '5', '0', '0'}},
        {"all won stops at 99.99", 50, 0, {'9', '9', '9', '9'}},
        {"rounded to hundredths", 2, 1, {'6', '6', '6', '7'}},
        {"a damaged negative counter counts as none", -5, 5, {' ', '0', '0', '0'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QorStat stat;
        stat.StatX[2] = c.won;
        stat.StatX[3] = c.lost;
        const StatsPanelFigure figure = StatsPanelFigureOf(stat, 1);
        EXPECT_EQ(figure.Places, c.places);
        EXPECT_TRUE(figure.Point);
    }
}

TEST(WorldStatistics, PanelCountsWithSizeLetters) {
    struct Case {
        long long count;
        std::array<char, 4> places;
    };
    const Case cases[] = {
        {0, {' ', ' ', '0', '0'}},
        {-3, {' ', ' ', '0', '0'}},
        {9, {' ', ' ', '0', '9'}},
        {999, {' ', '9', '9', '9'}},
        {1000, {' ', ' ', '1', 'K'}},
        {12'345, {' ', '1', '2', 'K'}},
        {999'999, {'9', '9', '9', 'K'}},
        {1'000'000, {' ', ' ', '1', 'M'}},
        {999'999'999, {'9', '9', '9', 'M'}},
        {1'000'000'000, {' ', ' ', '1', 'G'}},
        {4'000'000'000'000, {'9', '9', '9', 'G'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const StatsPanelFigure figure = StatsPanelCount(c.count);
        EXPECT_EQ(figure.Places, c.places);
        EXPECT_FALSE(figure.Point);
    }
}

} // namespace
} // namespace vesrin
