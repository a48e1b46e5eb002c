#include "online/StartText.h"

#include <gtest/gtest.h>

namespace vesrin {
namespace {

TEST(StartText, AnnouncementAndDownloadAddresses) {
    struct Case {
        const char* name;
        std::string text;
        StartText expected;
    };
    StartText shown;
    shown.AnnouncementOn = true;
    shown.Lines = {"New version!", "Vesrin 5.8", "http://127.0.0.1:8042/downloads/"};
    shown.Number = 7;
    shown.DownloadLink = "http://h/downloads/";
    shown.GooglePlayLink = "http://h/play";
    StartText off = shown;
    off.AnnouncementOn = false;
    off.Lines = {"-", "-", "-"};
    off.Number = 0;
    StartText links;
    links.DownloadLink = "http://h/downloads/";
    links.GooglePlayLink = "http://h/play";
    const Case cases[] = {
        {"shown", "NewsVesrin5.3=Y#New version!#Vesrin 5.8#http://127.0.0.1:8042/downloads/#7#"
                  "DownLoad_Link_Vesrin=http://h/downloads/#Google_Play_Link_Vesrin=http://h/play#\r\n", shown},
        {"flag other than Y", "NewsVesrin5.3=N#-#-#-#0#DownLoad_Link_Vesrin=http://h/downloads/#"
                              "Google_Play_Link_Vesrin=http://h/play#", off},
        // Five fields are needed; a cut entry shows nothing rather than half a box.
        {"cut entry", "DownLoad_Link_Vesrin=http://h/downloads/#Google_Play_Link_Vesrin=http://h/play#"
                      "NewsVesrin5.3=Y#one#two", links},
        {"empty text", "", StartText{}},
        {"key without =", "NewsVesrin5.3 Y#a#b#c#1#", StartText{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseStartText(c.text), c.expected);
    }
}

TEST(StartText, ANumberThatDoesNotReadLeavesTheAnnouncementAsItIs) {
    const StartText start = ParseStartText("NewsVesrin5.3=Y#a#b#c#12x#");
    EXPECT_TRUE(start.AnnouncementOn);
    EXPECT_EQ(start.Lines[2], "c");
    EXPECT_EQ(start.Number, 0);
}

} // namespace
} // namespace vesrin
