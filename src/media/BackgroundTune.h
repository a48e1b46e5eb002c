#pragma once

#include "media/MediaStream.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

namespace vesrin {

// The built-in background tune. Its MIDI resource is written to the user's temporary
// folder as temp42_25.mid; the file is played through FluidSynth into a WAV beside it,
// and that plays as a stream. Every saving of the settings deletes the MIDI file, so the
// run after a normal close writes it anew; the rendering is named after the MIDI data it
// came from and stays, so that a start does not wait for FluidSynth again.
//
// The first rendering takes FluidSynth a second or two. It is never done on the way to
// the menu: it waits for the first Play (so a player with the music off never pays for
// it) and then runs on a worker thread of its own; a Play asked for meanwhile starts the
// tune when the rendering is done. Nothing else waits on it.
class BackgroundTune {
public:
    // The folder where the tune's files lie (the user's temporary folder).
    explicit BackgroundTune(QString folder);
    // Waits for a rendering that still runs: it writes into the tune's folder.
    ~BackgroundTune();
    BackgroundTune(const BackgroundTune&) = delete;
    BackgroundTune& operator=(const BackgroundTune&) = delete;

    static QString MidiFileName(); // "temp42_25.mid"
    QString MidiFile() const;
    // The rendering of the MIDI file Prepare found (there yet or not); empty before.
    const QString& RenderedFile() const { return rendered_; }

    enum class Prepared {
        Ready,        // the tune can play: at once, or once its first rendering is done
        CannotWrite,  // the MIDI file could not be written: the user is told
        Silent,       // no audio output (nothing is rendered then), or a rendering that
                      // does not play
    };
    // PrepareBackgroundMusic: writes the MIDI data when the file is missing, then opens
    // it, but only when the file now exists. A rendering left from an earlier run is
    // opened here; a missing one is made at the first Play.
    Prepared Prepare(const QByteArray& midi);

    // BackgroundMusic: plays or stops the tune; nothing is heard without a prepared
    // file, but the tune still knows whether it was last asked to play.
    void Play();
    void Stop();
    bool Wanted() const { return wanted_; }
    // The tune is prepared and has come to its end or was stopped.
    bool Stopped() const;
    // The rendering is open and the tune can be heard.
    bool Ready() const { return ready_; }
    // The first rendering runs on its worker now.
    bool Rendering() const { return worker_ != nullptr; }
    const MediaStream& Stream() const { return stream_; }

    // Deletes the tune's MIDI file (every saving of the settings does).
    void DeleteMidiFile();

private:
    void StartRendering();
    void RenderingDone();
    bool OpenRendering();

    QString folder_;
    QString rendered_;
    MediaStream stream_;
    bool ready_ = false;
    bool wanted_ = false;
    // The MIDI bytes still to be rendered at the first Play.
    bool renderPending_ = false;
    QByteArray toRender_;
    std::atomic<bool> renderedOk_ = false;
    // Lives on the tune's own thread: the end of the worker reaches the tune there.
    QObject receiver_;
    std::unique_ptr<QThread> worker_;
};

} // namespace vesrin
