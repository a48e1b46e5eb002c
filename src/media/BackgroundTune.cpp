#include "media/BackgroundTune.h"

#include "media/MidiRender.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace vesrin {

namespace {

// The game identifier and the number of the tune.
constexpr const char* kMidiName = "temp42_25.mid";

// FluidSynth's rendering of the MIDI bytes written to the path; false when the synthesiser
// or the sound font fails or the file cannot be written.
bool RenderToFile(const QByteArray& midi, const std::string& soundFont, const QString& path) {
    const auto wav = RenderMidiToWav(std::vector<std::uint8_t>(midi.begin(), midi.end()), soundFont);
    if (!wav) return false;
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(wav->data()), qint64(wav->size())) == qint64(wav->size()) &&
           out.commit();
}

} // namespace

BackgroundTune::BackgroundTune(QString folder) : folder_(std::move(folder)) {}

BackgroundTune::~BackgroundTune() {
    if (worker_) worker_->wait();
}

QString BackgroundTune::MidiFileName() { return QString::fromLatin1(kMidiName); }
QString BackgroundTune::MidiFile() const { return QDir(folder_).filePath(QString::fromLatin1(kMidiName)); }

BackgroundTune::Prepared BackgroundTune::Prepare(const QByteArray& midi) {
    // A rendering of an earlier preparation finishes first: it writes the file this one
    // may look for.
    if (worker_) RenderingDone();
    ready_ = false;
    renderPending_ = false;
    const auto writeMidi = [this, &midi] {
        QSaveFile file(MidiFile());
        return !midi.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(midi) == midi.size() && file.commit();
    };
    if (!QFileInfo::exists(MidiFile()) && !writeMidi()) return Prepared::CannotWrite;
    QByteArray bytes;
    QFile written(MidiFile());
    if (written.open(QIODevice::ReadOnly))
        bytes = written.readAll();
    else if (writeMidi())
        // Another copy of the program shares the temp folder and deletes the file when it
        // ends; it may do so between our look and our read. The file is ours to write again.
        bytes = midi;
    else
        return Prepared::CannotWrite;
    if (!MediaStream::OutputAvailable()) return Prepared::Silent;
    // A rendering of these very bytes from an earlier run is used as it is.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16);
    rendered_ = QDir(folder_).filePath(QStringLiteral("temp42_25-%1.wav").arg(QString::fromLatin1(digest)));
    if (QFileInfo::exists(rendered_)) return OpenRendering() ? Prepared::Ready : Prepared::Silent;
    toRender_ = bytes;
    renderPending_ = true;
    return Prepared::Ready;
}

bool BackgroundTune::OpenRendering() {
    ready_ = stream_.Open(QUrl::fromLocalFile(rendered_));
    return ready_;
}

void BackgroundTune::StartRendering() {
    renderPending_ = false;
    const QByteArray midi = std::exchange(toRender_, QByteArray());
    const std::string soundFont = GeneralMidiSoundFont();
    const QString path = rendered_;
    renderedOk_ = false;
    worker_.reset(QThread::create([this, midi, soundFont, path] { renderedOk_ = RenderToFile(midi, soundFont, path); }));
    // Emitted on the worker, delivered on the tune's thread.
    QObject::connect(worker_.get(), &QThread::finished, &receiver_, [this] { RenderingDone(); });
    worker_->start(QThread::LowPriority);
}

void BackgroundTune::RenderingDone() {
    if (!worker_) return;
    worker_->wait();
    worker_.reset();
    if (!renderedOk_ || !OpenRendering()) return;
    if (wanted_) Play();
}

void BackgroundTune::Play() {
    wanted_ = true;
    if (renderPending_) StartRendering();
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
