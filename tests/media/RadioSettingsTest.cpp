#include "media/RadioSettings.h"

#include "base/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace vesrin {
namespace {

TEST(RadioSettings, MissingOrIncompleteFileGivesTheDefaultStationOffAtThirtyOnTheFirstCountry) {
    test::TempFolder folder;
    const TRadio missing = ReadRadioSettings(folder / "QorRadio.ini");
    TRadio standard = DefaultRadio();
    standard.CanUse = true;
    EXPECT_EQ(missing, standard);
    EXPECT_FALSE(missing.Name.empty());
    EXPECT_EQ(missing.URL.rfind("http", 0), 0u);
    EXPECT_FALSE(missing.Enabled);
    EXPECT_EQ(missing.Volume, 30);
    EXPECT_EQ(missing.KakStations, 0);
    EXPECT_TRUE(missing.CanUse);

    const char* incomplete[] = {"", "Name\r\nhttp://a/\r\nCountry\r\n", "Name\r\n\r\nCountry\r\nLogo\r\n1\r\n50\r\n3\r\n"};
    for (const char* bytes : incomplete) {
        SCOPED_TRACE(bytes);
        TRadio expected = DefaultRadio();
        expected.CanUse = false;
        EXPECT_EQ(ParseRadioSettings(bytes, false), expected);
    }
}

TEST(RadioSettings, RoundTripKeepsEveryFieldByteForByte) {
    test::TempFolder folder;
    TRadio radio;
    radio.CanUse = true;
    radio.Name = "\xD0\xE0\xE4\xE8\xEE \xCC\xE0\xFF\xEA"; // code page 1251 bytes stay as they are
    radio.URL = "https://example.org/live.mp3";
    radio.Country = "Russian Federation";
    radio.Resurs = "RRADIO_LOGO_RUS0003";
    radio.Enabled = true;
    radio.Volume = 70;
    radio.KakStations = 27;
    ASSERT_EQ(WriteRadioSettings(folder / "QorRadio.ini", radio), WriteStatus::Ok);
    const auto bytes = ReadFileBytes(folder / "QorRadio.ini");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, std::string(radio.Name) +
                          "\r\nhttps://example.org/live.mp3\r\nRussian Federation\r\nRRADIO_LOGO_RUS0003\r\n1\r\n70\r\n27\r\n");
    EXPECT_EQ(ReadRadioSettings(folder / "QorRadio.ini"), radio);
}

TEST(RadioSettings, OnlyOneSwitchesOnAndOddValuesSettle) {
    struct Case {
        const char* Name;
        const char* Tail; // lines 5 to 7
        bool Enabled;
        int Volume, Filter;
    };
    const Case cases[] = {
        {"plain", "1\r\n40\r\n5\r\n", true, 40, 5},
        {"anything but 1 is off", "yes\r\n40\r\n5\r\n", false, 40, 5},
        {"35 rounds up to 40", "0\r\n35\r\n0\r\n", false, 40, 0},
        {"34 rounds down to 30", "0\r\n34\r\n0\r\n", false, 30, 0},
        {"95 rounds up to 100", "0\r\n95\r\n0\r\n", false, 100, 0},
        {"above 100 is 100", "0\r\n250\r\n0\r\n", false, 100, 0},
        {"below 0 is 0", "0\r\n-20\r\n0\r\n", false, 0, 0},
        {"no number keeps 30", "0\r\nloud\r\n0\r\n", false, 30, 0},
        {"filter beyond the list", "0\r\n30\r\n28\r\n", false, 30, 0},
        {"negative filter", "0\r\n30\r\n-1\r\n", false, 30, 0},
        {"lines 5 to 7 missing", "", false, 30, 0},
        {"bare LF line ends", "1\n60\n2\n", true, 60, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRadio radio = ParseRadioSettings(std::string("N\r\nhttp://u/\r\nC\r\nL\r\n") + c.Tail);
        EXPECT_EQ(radio.Name, "N");
        EXPECT_EQ(radio.Enabled, c.Enabled);
        EXPECT_EQ(radio.Volume, c.Volume);
        EXPECT_EQ(radio.KakStations, c.Filter);
    }
}

TEST(RadioSettings, FailedRewriteLeavesTheOldFile) {
    test::TempFolder folder;
    const auto file = folder / "QorRadio.ini";
    TRadio before = DefaultRadio();
    before.CanUse = true;
    before.Volume = 80;
    ASSERT_EQ(WriteRadioSettings(file, before), WriteStatus::Ok);
    TRadio after = before;
    after.Name = std::string(4096, 'x');
    const int code = test::InChild([&] {
        test::LimitFileSize(64);
        return WriteRadioSettings(file, after) == WriteStatus::WriteFailed ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadRadioSettings(file), before);
}

TEST(RadioSettings, VolumeStepsAndTheirPictures) {
    struct Case {
        int Volume, Up, Down;
        const char* Picture;
    };
    const Case cases[] = {
        {0, 10, 0, "RRADIO_VOLUME00"},    {1, 11, 0, "RRADIO_VOLUME01"},   {10, 20, 0, "RRADIO_VOLUME01"},
        {11, 21, 1, "RRADIO_VOLUME02"},   {30, 40, 20, "RRADIO_VOLUME03"}, {35, 45, 25, "RRADIO_VOLUME04"},
        {90, 100, 80, "RRADIO_VOLUME09"}, {91, 100, 81, "RRADIO_VOLUME10"}, {100, 100, 90, "RRADIO_VOLUME10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Volume);
        EXPECT_EQ(RadioVolumeUp(c.Volume), c.Up);
        EXPECT_EQ(RadioVolumeDown(c.Volume), c.Down);
        EXPECT_EQ(RadioVolumePicture(c.Volume), c.Picture);
    }
}

} // namespace
} // namespace vesrin
