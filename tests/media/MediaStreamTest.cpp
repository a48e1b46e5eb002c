#include "MediaTestSupport.h"
#include "media/MediaStream.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vesrin::test {
namespace {

TEST(MediaStream, ASongOfTheLocalServicePlaysWithAGrowingPositionAndStops) {
    ASSERT_TRUE(MediaStream::OutputAvailable()) << "the private sound server gives an output";
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    const std::vector<PlaylistSong> songs = ServiceSongs(service);
    ASSERT_GE(songs.size(), 6u) << "the service ships the songs of its music area";

    MediaStream stream;
    ASSERT_TRUE(stream.Open(QUrl(QString::fromStdString(songs[0].Url))));
    EXPECT_FALSE(stream.Playing()) << "an opened stream waits for Play";
    stream.SetVolume(0.5);
    stream.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stream.Playing() && stream.Position() > 0; }, kStreamWaitMs));
    const qint64 first = stream.Position();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stream.Position() > first + 250; }, kStreamWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stream.Length() > 30000; }, kStreamWaitMs))
        << "the songs last about a minute, not " << stream.Length();
    EXPECT_FALSE(stream.Ended());

    stream.Stop();
    EXPECT_FALSE(stream.Playing());
    const qint64 stopped = stream.Position();
    stream.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stream.Playing() && stream.Position() > stopped; }, kStreamWaitMs));
    EXPECT_GE(stream.Position(), stopped) << "play after stop goes on where it stopped";

    stream.Release();
    EXPECT_FALSE(stream.Playing());
    EXPECT_TRUE(stream.Ended());
    EXPECT_EQ(stream.Length(), 0);
}

TEST(MediaStream, AnAddressThatGivesNoSoundEndsAtOnce) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    struct Case {
        const char* Name;
        std::string Address;
    };
    const Case cases[] = {
        {"missing song", MusicFolderOf(service) + "Nobody~Nothing.mp3"},
        {"no service", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/musik/A~B.mp3"},
        {"a page that is no sound", MusicFolderOf(service) + "_playlist.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MediaStream stream;
        ASSERT_TRUE(stream.Open(QUrl(QString::fromStdString(c.Address))));
        stream.Play();
        EXPECT_TRUE(QTest::qWaitFor([&] { return stream.Ended(); }, kStreamWaitMs));
        EXPECT_FALSE(stream.Playing() && stream.Position() > 0);
    }
}

} // namespace
} // namespace vesrin::test
