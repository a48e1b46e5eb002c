#include "media/BackgroundTune.h"
#include "resources/BuiltInResources.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace vesrin::test {
namespace {

QByteArray TuneResource() {
    RegisterBuiltInResources();
    QFile file(BuiltInResourcePath(QStringLiteral("MidiSong")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Generous for a loaded machine: FluidSynth takes a second or two on an idle one.
constexpr int kRenderWaitMs = 60000;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BackgroundTune, IsWrittenPlayedStoppedAndDeleted) {
    TempFolder temp;
    const QString folder = QString::fromStdString(temp.Path().string());
    BackgroundTune tune(folder);
    const QByteArray midi = TuneResource();
    ASSERT_FALSE(midi.isEmpty());
    EXPECT_EQ(tune.MidiFile(), folder + "/temp42_25.mid");

    ASSERT_EQ(tune.Prepare(midi), BackgroundTune::Prepared::Ready);
    EXPECT_EQ(FileBytes(tune.MidiFile()), midi);
    tune.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tune.Stream().Playing() && tune.Stream().Position() > 200; }, 30000));
    // Sixteen bars at 108 beats a minute; the length may come a little after the first sound.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tune.Stream().Length() > 20000; }, 30000)) << tune.Stream().Length();
    EXPECT_FALSE(tune.Stopped());
    tune.Stop();
    EXPECT_TRUE(tune.Stopped());
    EXPECT_FALSE(tune.Wanted());
    tune.Play();
    EXPECT_FALSE(tune.Stopped());
    tune.Stop();

    tune.DeleteMidiFile();
    EXPECT_FALSE(QFileInfo::exists(tune.MidiFile()));
    tune.Play();
    EXPECT_FALSE(tune.Stream().Playing()) << "without its file the tune stays silent";
}

TEST(BackgroundTune, AFileLeftFromAnEarlierRunIsKeptAndARenderingIsUsedAgain) {
    TempFolder temp;
    BackgroundTune tune(QString::fromStdString(temp.Path().string()));
    const QByteArray midi = TuneResource();
    ASSERT_EQ(tune.Prepare(midi), BackgroundTune::Prepared::Ready);
    tune.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tune.Ready(); }, kRenderWaitMs)) << "the first play renders the tune";
    const QDateTime rendered = QFileInfo(tune.RenderedFile()).lastModified();
    // A start after a run that did not save its settings finds the file and keeps it.
    BackgroundTune again(QString::fromStdString(temp.Path().string()));
    EXPECT_EQ(again.Prepare(QByteArray("other")), BackgroundTune::Prepared::Ready);
    EXPECT_TRUE(again.Ready()) << "the rendering of an earlier run opens at once";
    EXPECT_FALSE(again.Rendering());
    EXPECT_EQ(FileBytes(again.MidiFile()), midi);
    EXPECT_EQ(again.RenderedFile(), tune.RenderedFile());
    EXPECT_EQ(QFileInfo(again.RenderedFile()).lastModified(), rendered) << "not rendered again";
    // After a normal close the file is written anew, and the rendering of the same tune serves.
    again.DeleteMidiFile();
    BackgroundTune third(QString::fromStdString(temp.Path().string()));
    EXPECT_EQ(third.Prepare(midi), BackgroundTune::Prepared::Ready);
    EXPECT_EQ(FileBytes(third.MidiFile()), midi);
    EXPECT_EQ(QFileInfo(third.RenderedFile()).lastModified(), rendered);
}

TEST(BackgroundTune, NothingIsRenderedUntilAPlayAndAPlayAskedDuringTheRenderingStartsWhenItIsDone) {
    TempFolder temp;
    const QString folder = QString::fromStdString(temp.Path().string());
    BackgroundTune tune(folder);
    // What the start does with the music option off: prepare, and not play.
    ASSERT_EQ(tune.Prepare(TuneResource()), BackgroundTune::Prepared::Ready);
    EXPECT_FALSE(tune.Rendering());
    EXPECT_FALSE(tune.Ready());
    EXPECT_FALSE(QFileInfo::exists(tune.RenderedFile())) << "a start with the music off renders nothing";
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.wav")}).isEmpty());

    // The option switched on: the play is asked before the rendering can be done, and
    // comes once it is.
    tune.Play();
    EXPECT_TRUE(tune.Rendering());
    EXPECT_FALSE(tune.Ready());
    EXPECT_FALSE(tune.Stream().Playing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tune.Stream().Playing() && tune.Stream().Position() > 200; },
                                kRenderWaitMs));
    EXPECT_FALSE(tune.Rendering());
    EXPECT_TRUE(QFileInfo::exists(tune.RenderedFile()));
    tune.Stop();

    // A stop asked during the rendering wins: the tune is ready when it ends, and silent.
    TempFolder other;
    BackgroundTune quiet(QString::fromStdString(other.Path().string()));
    ASSERT_EQ(quiet.Prepare(TuneResource()), BackgroundTune::Prepared::Ready);
    quiet.Play();
    quiet.Stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !quiet.Rendering(); }, kRenderWaitMs));
    EXPECT_TRUE(quiet.Ready());
    EXPECT_FALSE(quiet.Stream().Playing());
    EXPECT_FALSE(quiet.Wanted());
}

TEST(BackgroundTune, AFolderThatCannotBeWrittenLeavesTheTuneSilent) {
    BackgroundTune tune(QStringLiteral("/nonexistent-folder/of/no/one"));
    EXPECT_EQ(tune.Prepare(TuneResource()), BackgroundTune::Prepared::CannotWrite);
    tune.Play();
    EXPECT_FALSE(tune.Stream().Playing());
    EXPECT_TRUE(tune.Wanted());
    EXPECT_FALSE(tune.Stopped()) << "a tune that was never ready is not looped";
}

} // namespace
} // namespace vesrin::test
