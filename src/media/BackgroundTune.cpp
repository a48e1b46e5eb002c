#include "media/BackgroundTune.h"

#include "media/MidiRender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vesrin {

namespace {

// The game identifier and the number of the tune.
constexpr const char* kMidiName = "temp42_25.mid";
constexpr const char* kRenderedName = "temp42_25.wav";

} // namespace

BackgroundTune::BackgroundTune(QString folder) : folder_(std::move(folder)) {}

QString BackgroundTune::MidiFileName() { return QString::fromLatin1(kMidiName); }
QString BackgroundTune::MidiFile() const { return QDir(folder_).filePath(QString::fromLatin1(kMidiName)); }
QString BackgroundTune::RenderedFile() const { return QDir(folder_).filePath(QString::fromLatin1(kRenderedName)); }

BackgroundTune::Prepared BackgroundTune::Prepare(const QByteArray& midi) {
    ready_ = false;
    if (!QFileInfo::exists(MidiFile())) {
        QSaveFile file(MidiFile());
        if (midi.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(midi) != midi.size() || !file.commit())
            return Prepared::CannotWrite;
    }
    QFile written(MidiFile());
    if (!written.open(QIODevice::ReadOnly)) return Prepared::CannotWrite;
    const QByteArray bytes = written.readAll();
    if (!MediaStream::OutputAvailable()) return Prepared::Silent;
    // The rendering is redone when the MIDI file is newer than it (a left-over of a run
    // that ended without saving its settings keeps its rendering).
    const QFileInfo rendered(RenderedFile());
    if (!rendered.exists() || rendered.lastModified() < QFileInfo(MidiFile()).lastModified()) {
        const auto wav = RenderMidiToWav(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), GeneralMidiSoundFont());
        if (!wav) return Prepared::Silent;
        QSaveFile out(RenderedFile());
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char*>(wav->data()), qint64(wav->size())) != qint64(wav->size()) ||
            !out.commit())
            return Prepared::Silent;
    }
    if (!stream_.Open(QUrl::fromLocalFile(RenderedFile()))) return Prepared::Silent;
    ready_ = true;
    return Prepared::Ready;
}

void BackgroundTune::Play() {
    wanted_ = true;
    if (ready_ && QFileInfo::exists(RenderedFile())) stream_.Play(stream_.Ended());
}

void BackgroundTune::Stop() {
    wanted_ = false;
    if (ready_) stream_.Stop();
}

bool BackgroundTune::Stopped() const { return ready_ && (!stream_.Playing() || stream_.Ended()); }

void BackgroundTune::DeleteFiles() { DeleteFiles(folder_); }

void BackgroundTune::DeleteFiles(const QString& folder) {
    QFile::remove(QDir(folder).filePath(QString::fromLatin1(kMidiName)));
    QFile::remove(QDir(folder).filePath(QString::fromLatin1(kRenderedName)));
}

} // namespace vesrin
