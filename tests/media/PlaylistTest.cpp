#include "media/Playlist.h"

#include <gtest/gtest.h>

#include <string>

namespace vesrin {
namespace {

constexpr const char* kFolder = "http://127.0.0.1:8042/musik/";

TEST(Playlist, ReadsArtistAndTitleAndKeepsTheWholeLineInTheAddress) {
    struct Case {
        const char* Name;
        const char* Line;
        PlaylistSong Song;
    };
    const Case cases[] = {
        {"underscores become blanks", "Some_Artist~A_Song.mp3",
         {std::string(kFolder) + "Some_Artist~A_Song.mp3", "Some Artist", "A Song"}},
        {"title cut at the first .mp3", "X~Intro.mp3.mp3", {std::string(kFolder) + "X~Intro.mp3.mp3", "X", "Intro"}},
        {"only the first tilde divides", "A~B~C.mp3", {std::string(kFolder) + "A~B~C.mp3", "A", "B~C"}},
        {"UTF-8 names pass through", "Мира~Дама_пик.mp3",
         {std::string(kFolder) + "Мира~Дама_пик.mp3", "Мира", "Дама пик"}},
        {"no tilde: all artist", "Lonely.mp3", {std::string(kFolder) + "Lonely.mp3", "Lonely.mp3", ""}},
        {"CR LF line end", "A_b~C_d.mp3\r", {std::string(kFolder) + "A_b~C_d.mp3", "A b", "C d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto songs = ParsePlaylist(c.Line, kFolder);
        ASSERT_EQ(songs.size(), 1u);
        EXPECT_EQ(songs[0], c.Song);
    }
}

TEST(Playlist, CountsSongLinesOnlyAndStopsAtAThousand) {
    EXPECT_EQ(ParsePlaylist("a~1.mp3\n\n  \r\nb~2.mp3\r\nc~3.mp3", kFolder).size(), 3u)
        << "blank lines name no song; a last line without an end counts";
    EXPECT_TRUE(ParsePlaylist("", kFolder).empty());
    std::string page;
    for (int i = 1; i <= 1200; ++i) page += "Artist_" + std::to_string(i) + "~Song_" + std::to_string(i) + ".mp3\r\n";
    const auto songs = ParsePlaylist(page, kFolder);
    ASSERT_EQ(songs.size(), kMaxPlaylistSongs);
    EXPECT_EQ(songs.back().Artist, "Artist 1000");
    EXPECT_EQ(songs.back().Title, "Song 1000");
}

TEST(Playlist, VolumeStepsByHalfOfTheButton) {
    struct Case {
        int Volume, X, Expected;
    };
    const Case cases[] = {
        {50, 35, 55}, {50, 60, 55}, {100, 40, 100}, {95, 40, 100}, // right half raises up to 100
        {50, 25, 45}, {50, 0, 45},  {0, 10, 0},     {5, 3, 0},     // left part lowers down to 0
        {50, 26, 50}, {50, 34, 50},                                // between them nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Volume) + " at x " + std::to_string(c.X));
        EXPECT_EQ(SteppedVolume(c.Volume, c.X), c.Expected);
    }
}

} // namespace
} // namespace vesrin
