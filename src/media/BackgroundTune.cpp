#include "media/BackgroundTune.h"

#include "media/MidiRender.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vesrin {

namespace {

// The game identifier and the number of the tune.
constexpr const char* kMidiName = "temp42_25.mid";

} // namespace

BackgroundTune::BackgroundTune(QString folder) : folder_(std::move(folder)) {}

QString BackgroundTune::MidiFileName() { return QString::fromLatin1(kMidiName); }
QString BackgroundTune::MidiFile() const { return QDir(folder_).filePath(QString::fromLatin1(kMidiName)); }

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
    // A rendering of these very bytes from an earlier run is used as it is.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16);
    rendered_ = QDir(folder_).filePath(QStringLiteral("temp42_25-%1.wav").arg(QString::fromLatin1(digest)));
    if (!QFileInfo::exists(rendered_)) {
        const auto wav = RenderMidiToWav(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), GeneralMidiSoundFont());
        if (!wav) return Prepared::Silent;
        QSaveFile out(rendered_);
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
    // As with a media control: the tune plays only while its file is there.
    if (ready_ && QFileInfo::exists(MidiFile())) stream_.Play(stream_.Ended());
}

void BackgroundTune::Stop() {
    wanted_ = false;
    if (ready_) stream_.Stop();
}

bool BackgroundTune::Stopped() const { return ready_ && (!stream_.Playing() || stream_.Ended()); }

void BackgroundTune::DeleteMidiFile() { QFile::remove(MidiFile()); }

} // namespace vesrin
