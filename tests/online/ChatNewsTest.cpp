#include "base/Cp1251.h"
#include "online/ChatNews.h"
#include "online/ServiceRequests.h"

#include <gtest/gtest.h>

namespace vesrin {
namespace {

std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8).value(); }

TEST(ChatNewsTest, DisallowedBytesBecomeUnderscoresAndComeBackAsBlanks) {
    struct Case {
        const char* name;
        std::string typed, sent, shown;
    };
    const Case cases[] = {
        {"blanks", "Hello there all", "Hello_there_all", "Hello there all"},
        {"the signs of a form body", "a?b&c=d\"e", "a_b_c_d_e", "a b c d e"},
        {"the allowed signs", "Hi!(1),-.@_x", "Hi!(1),-.@_x", "Hi!(1),-.@ x"},
        {"Cyrillic letters, yo included", Cp("Привет, Ёлка и ёж"), Cp("Привет,_Ёлка_и_ёж"), Cp("Привет, Ёлка и ёж")},
        {"other code page bytes", Cp("№5 «ok» €"), "_5__ok___", " 5  ok   "},
        {"controls and the record marks", std::string("a\tb\r\n$*#~"), "a_b______", "a b      "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatSendText(c.typed), c.sent);
        EXPECT_EQ(ChatShownText(c.sent), c.shown);
    }
    for (int byte = 0; byte < 256; ++byte) {
        const bool cyrillic = byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
        const bool latin = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
        const bool sign = std::string_view("!(),-.@_").find(char(byte)) != std::string_view::npos;
        EXPECT_EQ(ChatAllowedByte(static_cast<unsigned char>(byte)), cyrillic || latin || sign) << byte;
    }
}

TEST(ChatNewsTest, OnlyTheTitleOfTheStampIsFiltered) {
    EXPECT_EQ(ChatStamp("12:05", "11.12.2026", "Vesrin"), "12:05_11.12.2026_Vesrin");
    EXPECT_EQ(ChatStamp("1:05 PM", "12/11/26", "Vesrin Hearts?"), "1:05 PM_12/11/26_Vesrin_Hearts_");
}

TEST(ChatNewsTest, ChatFileLines) {
    EXPECT_EQ(FormatChatFile(kNewChatFile), "1\r\n0\r\n0\r\n");
    EXPECT_EQ(FormatChatFile({57, true, false}), "57\r\n1\r\n0\r\n");
    struct Case {
        const char* name;
        std::string bytes;
        ChatFileState state;
    };
    const Case cases[] = {
        {"as written", "57\r\n1\r\n1\r\n", {57, true, true}},
        {"LF line ends", "8\n0\n1", {8, false, true}},
        {"a number with a blank", "5 \r\n1\r\n0\r\n", {0, true, false}},
        {"not a number", "abc\r\n1\r\n1\r\n", {0, true, true}},
        {"too large for 32 bits", "99999999999\r\n0\r\n0\r\n", {0, false, false}},
        {"an option other than 1", "3\r\nyes\r\n10\r\n", {3, false, false}},
        {"one line", "12", {12, false, false}},
        {"empty", "", {0, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseChatFile(c.bytes), c.state);
    }
}

TEST(ChatNewsTest, NewsFileAndTheMarkerOfTheNewsPage) {
    EXPECT_EQ(FormatNewsFile(17), "17\r\n");
    EXPECT_EQ(ParseNewsFile("16\r\n"), 16);
    EXPECT_EQ(ParseNewsFile("sixteen\r\n"), 0);
    EXPECT_EQ(ParseNewsFile(""), 0);

    struct Case {
        const char* name;
        std::string page;
        std::int32_t number;
    };
    const Case cases[] = {
        {"five digits", "<p hidden>QorNews00017</p>", 17},
        {"digits right after", "QorNews12345678", 12345},
        {"two digits and words", "QorNews17 and more news", 0},
        {"letters", "QorNewsABCDE", 0},
        {"no marker", "<html>news 00017</html>", 0},
        {"another case", "qornews00017", 0},
        {"the first marker counts", "QorNews1x345 QorNews00009", 0},
        {"empty page", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewsNumberFromPage(c.page), c.number);
    }
}

TEST(ChatNewsTest, TheBoardIsReadByTheWorldListReader) {
    const std::string reply = "ok$1 100 2 Anna 1-015 Sonora W 5.7f 12:06_11.12.2026_Vesrin Yes,_no_problem*"
                              "$2 100 1 Nokia_is_ok 3-034 Paris M 5.7f 12:05_11.12.2026_Vesrin Hello*";
    const ChatBoard board = ReadWorldRecords(reply);
    EXPECT_EQ(NewestChatNumber(board), 2);
    ChatMessage anna;
    anna.Place = 1;
    anna.Score = 2;
    anna.Nick = "Anna";
    anna.Country = "1-015";
    anna.City = "Sonora";
    anna.R07 = "W";
    anna.R08 = "5.7f";
    anna.R09 = "12:06_11.12.2026_Vesrin";
    anna.R10 = "Yes,_no_problem";
    EXPECT_EQ(board[0], anna);
    EXPECT_EQ(board[1].Nick, "Nokia_is_ok");
    EXPECT_EQ(board[1].Score, 1);
    for (std::size_t i = 2; i < board.size(); ++i) {
        EXPECT_FALSE(IsShownNick(board[i].Nick));
        EXPECT_EQ(board[i], ChatMessage{});
    }

    const ChatBoard empty = ReadWorldRecords("ok");
    EXPECT_EQ(NewestChatNumber(empty), 0);
    EXPECT_FALSE(IsShownNick(empty[0].Nick));
    // A short record keeps what it lacks; a number that is not one reads as 0.
    const ChatBoard odd = ReadWorldRecords("$x 100 7x Bob*");
    EXPECT_EQ(odd[0].Score, 0);
    EXPECT_EQ(odd[0].Nick, "Bob");
    EXPECT_EQ(odd[0].R10, "#*");
}

TEST(ChatNewsTest, BandsNewestFirstOrLast) {
    for (int entry = 1; entry <= kChatBoardSize; ++entry) {
        EXPECT_EQ(ChatBand(entry, false), entry);
        EXPECT_EQ(ChatBand(entry, true), kChatBoardSize + 1 - entry);
    }
}

TEST(ChatNewsTest, APassportThatMayPost) {
    struct Case {
        const char* name;
        std::string nick, city;
        bool usable;
    };
    const Case cases[] = {
        {"Latin", "Anna", "Paris", true},
        {"Cyrillic", Cp("Ёжик"), Cp("Москва"), true},
        {"one-letter city", "Anna", "P", false},
        {"one-letter nick", "A", "Paris", false},
        {"a blank in the city", "Anna", "New York", false},
        {"nick of 13", "ABCDEFGHIJKLM", "Paris", false},
        {"nick of 12, city of 15", "ABCDEFGHIJKL", "ABCDEFGHIJKLMNO", true},
        {"city of 16", "Anna", "ABCDEFGHIJKLMNOP", false},
        {"empty", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatPassportUsable(c.nick, c.city), c.usable);
    }
}

TEST(ChatNewsTest, APostIsAWorldResultOfTheChatList) {
    ChatPost post;
    post.Nick = "Anna";
    post.City = "Paris";
    post.Country = "1-015";
    post.Sex = 'W';
    post.Number = 8;
    post.Stamp = "12:05_11.12.2026_Vesrin";
    post.Text = "Hello_all";
    WorldResultValues expected;
    expected.Gid = 100;
    expected.Nick = "Anna";
    expected.City = "Paris";
    expected.Country = "1-015";
    expected.Score = 8;
    expected.R7 = "W";
    expected.R9 = "12:05_11.12.2026_Vesrin";
    expected.R10 = "Hello_all";
    EXPECT_EQ(EncodeRequest(WorldResultSend(ChatPostValues(post))), EncodeRequest(WorldResultSend(expected)));
}

} // namespace
} // namespace vesrin
