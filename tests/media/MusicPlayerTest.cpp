#include "MediaTestSupport.h"
#include "media/MusicPlayer.h"
#include "online/ServiceClient.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace vesrin::test {
namespace {

// Draws 1, 2, 3, ... up to max and round again, and counts the draws.
struct CountingDice {
    int Draws = 0;
    std::function<int(int)> Function() {
        return [this](int max) { return Draws++ % max + 1; };
    }
};

std::string Lines(int count, const std::string& prefix = "Some_Artist") {
    std::string page;
    for (int i = 1; i <= count; ++i) page += prefix + "~Song_" + std::to_string(i) + ".mp3\r\n";
    return page;
}

TEST(MusicPlayer, ThePlaylistOfTheRealServiceIsReadUpToAThousandSongs) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    std::filesystem::create_directories(service.DataDir() / "musik");
    WriteBytes(service.DataDir() / "musik/_playlist.html", Lines(1003, "Big_Band"));
    const std::string folder = MusicFolderOf(service);
    ServiceClient client;
    const ServiceReply reply = client.ServiceGet(folder + "_playlist.html");
    ASSERT_TRUE(reply.Connected);

    CountingDice dice;
    MusicPlayer player(dice.Function());
    ASSERT_TRUE(player.Load(reply.Body, folder));
    const TMyMediaPL& pl = player.State();
    EXPECT_TRUE(pl.Create);
    EXPECT_EQ(pl.Max, 1000);
    EXPECT_EQ(pl.N, 1);
    EXPECT_FALSE(pl.Play);
    EXPECT_EQ(pl.Volume, 50);
    EXPECT_EQ(pl.Songs[999].Artist, "Big Band");
    EXPECT_EQ(pl.Songs[999].Title, "Song 1000");
    EXPECT_EQ(pl.Songs[0].Url, folder + "Big_Band~Song_1.mp3");
}

TEST(MusicPlayer, FourSongsGiveNoPlayerAndFiveGiveOne) {
    for (int count : {0, 4, 5}) {
        SCOPED_TRACE(count);
        MusicPlayer player;
        EXPECT_EQ(player.Load(Lines(count), "http://127.0.0.1:1/musik/"), count >= 5);
        EXPECT_EQ(player.State().Create, count >= 5);
        if (count < 5) {
            player.PlayPause();
            player.NextSong();
            EXPECT_FALSE(player.State().Play) << "without a player the buttons do nothing";
        }
    }
}

TEST(MusicPlayer, TheButtonsPlayPauseMoveOnAndChangeTheVolume) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    const HttpReply page = service.Get("/musik/_playlist.html");
    ASSERT_EQ(page.Status, 200);
    CountingDice dice;
    MusicPlayer player(dice.Function());
    int redraws = 0;
    player.Changed = [&] { ++redraws; };
    ASSERT_TRUE(player.Load(page.Body, MusicFolderOf(service)));
    const TMyMediaPL& pl = player.State();
    EXPECT_EQ(pl.N, 1);
    EXPECT_FALSE(player.Stream().Playing()) << "the first song waits for the play button";

    player.PlayPause();
    EXPECT_TRUE(pl.Play);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Stream().Position() > 0; }, kStreamWaitMs));
    player.PlayPause();
    EXPECT_FALSE(pl.Play);
    EXPECT_FALSE(player.Stream().Playing());

    player.NextSong();
    EXPECT_EQ(pl.N, 2);
    EXPECT_TRUE(pl.Play);
    EXPECT_EQ(player.SongHint().toStdString(), pl.Songs[1].Artist + "  :  " + pl.Songs[1].Title);
    EXPECT_EQ(player.Stream().Address().toString(QUrl::FullyDecoded).toStdString(), pl.Songs[1].Url);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Stream().Position() > 0; }, kStreamWaitMs));

    player.ChangeVolume(50);
    EXPECT_EQ(pl.Volume, 55);
    EXPECT_DOUBLE_EQ(player.Stream().Volume(), 0.55);
    player.ChangeVolume(30);
    EXPECT_EQ(pl.Volume, 55);
    player.ChangeVolume(5);
    EXPECT_EQ(pl.Volume, 50);
    EXPECT_EQ(redraws, 6);
}

TEST(MusicPlayer, ASongThatEndsOrCannotPlayGivesTheNextOne) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    // Songs that are not there: each ends at once, as a finished song does.
    std::filesystem::create_directories(service.DataDir() / "musik");
    WriteBytes(service.DataDir() / "musik/_playlist.html", Lines(5, "Missing"));
    const HttpReply page = service.Get("/musik/_playlist.html");
    CountingDice dice;
    MusicPlayer player(dice.Function());
    ASSERT_TRUE(player.Load(page.Body, MusicFolderOf(service)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Stream().Ended(); }, kStreamWaitMs));
    player.CheckSongEnd();
    EXPECT_EQ(player.State().N, 1) << "while paused the end check leaves the song";

    player.PlayPause();
    // The half-second end check moves on by itself, again and again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dice.Draws >= 4; }, kStreamWaitMs));
    EXPECT_TRUE(player.State().Play);
    EXPECT_GE(player.State().N, 2);
}

} // namespace
} // namespace vesrin::test
