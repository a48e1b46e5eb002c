#include "online/WorldLists.h"

#include "base/Cp1251.h"

#include <gtest/gtest.h>

namespace vesrin {
namespace {

std::string Cp(const char* utf8) { return *Utf8ToCp1251(utf8); }

TEST(WorldLists, NameCheck) {
    struct Case {
        const char* name;
        std::string text;
        NameKind kind;
        NameCheck expected;
    };
    const Case cases[] = {
        {"one-character nick", "A", NameKind::Nick, NameCheck::Invalid},
        {"Latin letters, underscore and two digits", "Ivan_42", NameKind::Nick, NameCheck::Latin},
        {"one Cyrillic letter", Cp("Ivanж"), NameKind::Nick, NameCheck::Cyrillic},
        {"all Cyrillic with Ё and ё", Cp("Ёлкаё"), NameKind::Nick, NameCheck::Cyrillic},
        {"a blank", "Ivan 42", NameKind::Nick, NameCheck::Invalid},
        {"empty", "", NameKind::Nick, NameCheck::Invalid},
        {"the eight signs", "!(),-.@_", NameKind::Nick, NameCheck::Latin},
        {"a sign outside the set", "Ivan#", NameKind::Nick, NameCheck::Invalid},
        {"a sign of the code page outside the set", Cp("Ivan§"), NameKind::Nick, NameCheck::Invalid},
        {"Ukrainian i is not among the letters", Cp("Київ"), NameKind::City, NameCheck::Invalid},
        {"nick of 12", "ABCDEFGHIJKL", NameKind::Nick, NameCheck::Latin},
        {"nick of 13", "ABCDEFGHIJKLM", NameKind::Nick, NameCheck::Invalid},
        {"city of 15", "ABCDEFGHIJKLMNO", NameKind::City, NameCheck::Latin},
        {"city of 16", "ABCDEFGHIJKLMNOP", NameKind::City, NameCheck::Invalid},
        {"one-character city", "X", NameKind::City, NameCheck::Invalid},
        {"typed Latin letter", "a", NameKind::Character, NameCheck::Latin},
        {"typed Cyrillic letter", Cp("Ж"), NameKind::Character, NameCheck::Cyrillic},
        {"typed blank", " ", NameKind::Character, NameCheck::Invalid},
        {"typed ampersand (would break a request body)", "&", NameKind::Character, NameCheck::Invalid},
        {"typed equals sign", "=", NameKind::Character, NameCheck::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckTopTenName(c.text, c.kind), c.expected);
    }
}

TEST(WorldLists, CountryCodes) {
    EXPECT_EQ(WriteCountryCode({4, 10}), "4-010") << "continent 4, its 10th country";
    EXPECT_EQ(WriteCountryCode({2, 0}), "2-000");
    EXPECT_EQ(WriteCountryCode({6, 54}), "6-054");
    const auto code = ParseCountryCode("1-015");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->Continent, 1);
    EXPECT_EQ(code->Number, 15);
    for (const char* bad : {"", "1-01", "7-001", "0-001", "1_001", "1-0a1", "France", "1-0010"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseCountryCode(bad));
    }
}

TEST(WorldLists, GameIdentifiersOfTheLists) {
    EXPECT_EQ(CycleListGameId(ListKind::AccountCycle), 342);
    EXPECT_EQ(CycleListGameId(ListKind::WindowsCycle), 42);
    EXPECT_EQ(CycleListGameId(ListKind::AndroidCycle), 142);
    EXPECT_EQ(CycleListGameId(ListKind::Tournament), 0);
    EXPECT_EQ(TopTenGameId(42), 42);
    EXPECT_EQ(TopTenGameId(80), 80);
    EXPECT_EQ(TopTenGameId(81), 801);
    EXPECT_EQ(MenuViewerKind(ListKind::AndroidCycle), ListKind::AndroidCycle);
    EXPECT_EQ(MenuViewerKind(ListKind::AccountCycle), ListKind::AccountCycle);
    for (ListKind other : {ListKind::AccountRating, ListKind::Tournament, ListKind::LocalGames, ListKind::NetGames})
        EXPECT_EQ(MenuViewerKind(other), ListKind::WindowsCycle);
}

TEST(WorldLists, WorldRecordsSkipTheGameIdentifier) {
    const QorRecords records =
        ReadWorldRecords("$3 42 150 Anna 1-015 Paris W 5.7f # #*$4 42 120 Boris 2-010 Tokyo M 5.7f # #*");
    EXPECT_EQ(records[0].Place, 3);
    EXPECT_EQ(records[0].Score, 150);
    EXPECT_EQ(records[0].Nick, "Anna");
    EXPECT_EQ(records[0].Country, "1-015");
    EXPECT_EQ(records[0].City, "Paris");
    EXPECT_EQ(records[0].R07, "W");
    EXPECT_EQ(records[0].R08, "5.7f");
    EXPECT_EQ(records[1].Nick, "Boris");
    EXPECT_EQ(records[1].Score, 120);
    EXPECT_EQ(records[2], QorRecord{}) << "unread entries keep their initial values";
    EXPECT_EQ(records[9].R10, "#*");
}

TEST(WorldLists, WorldRecordsReadAtMostTenAndSurviveShortOnes) {
    std::string eleven;
    for (int i = 1; i <= 11; ++i) eleven += "$" + std::to_string(i) + " 42 " + std::to_string(200 - i) + " P" + std::to_string(i) + " 1-001 C M v # #*";
    const QorRecords records = ReadWorldRecords(eleven);
    EXPECT_EQ(records[9].Place, 10);
    EXPECT_EQ(records[9].Nick, "P10");

    const QorRecords shortOnes = ReadWorldRecords("$7 42*$x*$");
    EXPECT_EQ(shortOnes[0].Place, 7);
    EXPECT_EQ(shortOnes[0].Score, 0);
    EXPECT_EQ(shortOnes[0].Nick, "#") << "a record that ends after field 2 leaves the nick unread";
    EXPECT_EQ(shortOnes[1].Place, 0) << "a place that is not a number reads as 0";
    EXPECT_EQ(ReadWorldRecords("no"), QorRecords{});
}

TEST(WorldLists, AccountTopTen) {
    const QorTop10s entries = ReadAccountTopTenRows("$1 Anna Paris France 1-015 W 7,5*$2 Boris Tokyo Japan 2-020 M 3.25*");
    EXPECT_EQ(entries[0].Nick, "Anna");
    EXPECT_EQ(entries[0].City, "Paris");
    EXPECT_EQ(entries[0].Country, "1-015") << "the later country field stands";
    EXPECT_EQ(entries[0].Sex, 'W');
    EXPECT_DOUBLE_EQ(entries[0].Rating, 7.5);
    EXPECT_DOUBLE_EQ(entries[1].Rating, 3.25);
    EXPECT_EQ(entries[2], QorTop10{}) << "unread: empty texts, sex M, rating 0";
    EXPECT_EQ(entries[2].Sex, 'M');
}

TEST(WorldLists, RatingsShowThreeDecimalsWithAComma) {
    const std::pair<double, const char*> cases[] = {
        {2.5, "2,500"}, {3, "3,000"}, {-15.405, "-15,405"}, {0.0004, "0,000"}, {-0.0004, "0,000"}, {12.3456, "12,346"}};
    for (const auto& [rating, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(ShowRating(rating), shown);
    }
}

TEST(WorldLists, SendButtonRules) {
    const std::string cyrillic = Cp("Иван");
    EXPECT_TRUE(SendEnabledOnOpen(cyrillic, "Moscow")) << "a Cyrillic nick may be sent as the dialog opens";
    EXPECT_FALSE(SendEnabledAfterPassport(cyrillic, "Moscow", false)) << "but not after My Passport";
    EXPECT_TRUE(SendEnabledAfterPassport("Ivan", Cp("Москва"), false)) << "a Cyrillic city stays allowed";
    EXPECT_FALSE(SendEnabledAfterPassport("Ivan", "Moscow", true)) << "a dialog sends once";
    EXPECT_FALSE(SendEnabledOnOpen("Ivan", "M"));
    EXPECT_FALSE(SendEnabledOnOpen("I", "Moscow"));
    EXPECT_TRUE(PassportComplete("Ivan", "Moscow"));
    EXPECT_FALSE(PassportComplete("Ivan", ""));
}

} // namespace
} // namespace vesrin
