#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace vesrin {

// One stream of sound from an address: a song of the service's music area, a radio
// station, the rendered background tune. The few operations the music needs (open, play,
// stop, volume, length, position, release) over Qt Multimedia. Every answer comes from
// state the player keeps up to date in the event loop: no caller ever waits on an audio
// callback, and a stream that cannot play simply reports itself ended.
class MediaStream : public QObject {
    Q_OBJECT
public:
    explicit MediaStream(QObject* parent = nullptr);
    ~MediaStream() override;
    MediaStream(const MediaStream&) = delete;
    MediaStream& operator=(const MediaStream&) = delete;

    // Whether this machine has an audio output: without one the multimedia back end must
    // not be started at all (it does not survive a missing device).
    static bool OutputAvailable();

    // Opens a stream on the address (http, https or a local file); it does not play yet.
    // False when there is no audio output: the stream then stays ended.
    bool Open(const QUrl& address);
    // Plays from where the stream stopped; fromStart plays it from its beginning.
    void Play(bool fromStart = false);
    // Stops playing; a later Play goes on from here.
    void Stop();
    // 0..1, applied at once and kept for a stream opened later.
    void SetVolume(double volume);
    double Volume() const { return volume_; }
    // Milliseconds; 0 while unknown (a live radio stream has no length).
    qint64 Length() const;
    qint64 Position() const;
    // Playing now (it may still be buffering its first data).
    bool Playing() const;
    // The stream came to its end, or it cannot be played (no output, a bad address, data
    // that is no sound): either way there is nothing more to hear from it.
    bool Ended() const;
    // Gives the stream and the device back.
    void Release();

    const QUrl& Address() const { return address_; }

private:
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    QUrl address_;
    double volume_ = 1.0;
};

} // namespace vesrin
