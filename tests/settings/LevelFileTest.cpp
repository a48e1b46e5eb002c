#include "settings/LevelFile.h"

#include "base/FileBytes.h"
#include "settings/SettingsFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace vesrin {
namespace {

TEST(LevelFile, ReadingRules) {
    const struct {
        const char* name;
        std::string bytes;
        int level;
    } cases[] = {
        {"master", "<# Computer players>\r\nmaster\r\n", 1},
        {"list", "<# Computer players>\r\nlist\r\n", 0},
        {"bare line ends, no last one", "<# Computer players>\nmaster", 1},
        {"empty file", "", 0},
        {"header only", "<# Computer players>\r\n", 0},
        {"unknown level", "<# Computer players>\r\nexpert\r\n", 0},
        {"other case", "<# Computer players>\r\nMaster\r\n", 0},
        {"trailing blank", "<# Computer players>\r\nmaster \r\n", 0},
        {"wrong header", "<# General>\r\nmaster\r\n", 0},
        {"a settings file", FormatSettings(Settings{}), 0},
        {"binary", std::string("\0\xFF\r\n\x01", 5), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseLevelFile(c.bytes), c.level);
    }
}

TEST(LevelFile, WrittenBytesReadBack) {
    EXPECT_EQ(FormatLevelFile(1), "<# Computer players>\r\nmaster\r\n");
    EXPECT_EQ(FormatLevelFile(0), "<# Computer players>\r\nlist\r\n");
    for (const int level : {0, 1}) EXPECT_EQ(ParseLevelFile(FormatLevelFile(level)), level);
    EXPECT_EQ(FormatLevelFile(7), FormatLevelFile(0)) << "an unknown level is written as the default";
}

// The level lives beside "Vesrin.ini" and leaves its 35 lines as they are.
TEST(LevelFile, KeepsItsOwnFileBesideTheSettings) {
    test::TempFolder folder;
    const auto settingsFile = folder / "Vesrin.ini";
    const auto levelFile = LevelFileBeside(settingsFile);
    EXPECT_EQ(levelFile, folder / "VesrinLevel.ini");
    EXPECT_EQ(ReadLevelFile(levelFile), 0) << "missing file";

    Settings master;
    master.ComputerLevel = 1;
    EXPECT_EQ(FormatSettings(master), FormatSettings(Settings{}));
    ASSERT_TRUE(WriteLevelFile(levelFile, master.ComputerLevel));
    EXPECT_EQ(ReadLevelFile(levelFile), 1);
    ASSERT_TRUE(WriteLevelFile(levelFile, 0));
    EXPECT_EQ(ReadLevelFile(levelFile), 0);
    EXPECT_FALSE(WriteLevelFile(folder / "missing" / "VesrinLevel.ini", 1));
}

} // namespace
} // namespace vesrin
