#include "media/BackgroundTune.h"
#include "resources/BuiltInResources.h"
#include "support/TempFolder.h"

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
    const QDateTime rendered = QFileInfo(tune.RenderedFile()).lastModified();
    // A start after a run that did not save its settings finds the file and keeps it.
    BackgroundTune again(QString::fromStdString(temp.Path().string()));
    EXPECT_EQ(again.Prepare(QByteArray("other")), BackgroundTune::Prepared::Ready);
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
