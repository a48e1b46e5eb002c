#pragma once

#include "media/MediaStream.h"

#include <QByteArray>
#include <QString>

namespace vesrin {

// The built-in background tune. Its MIDI resource is written to the user's temporary
// folder as temp42_25.mid; the file is played through FluidSynth into a WAV beside it,
// and that plays as a stream. Every saving of the settings deletes the MIDI file, so the
// run after a normal close writes it anew; the rendering is named after the MIDI data it
// came from and stays, so that a start does not wait for FluidSynth again.
class BackgroundTune {
public:
    // The folder where the tune's files lie (the user's temporary folder).
    explicit BackgroundTune(QString folder);

    static QString MidiFileName(); // "temp42_25.mid"
    QString MidiFile() const;
    // The rendering of the MIDI file Prepare found; empty before.
    const QString& RenderedFile() const { return rendered_; }

    enum class Prepared {
        Ready,        // the tune can play
        CannotWrite,  // the MIDI file could not be written: the user is told
        Silent,       // no audio output (nothing is rendered then), no sound font, or a
                      // file that does not play
    };
    // PrepareBackgroundMusic: writes the MIDI data when the file is missing, then opens
    // it, but only when the file now exists.
    Prepared Prepare(const QByteArray& midi);

    // BackgroundMusic: plays or stops the tune; nothing is heard without a prepared
    // file, but the tune still knows whether it was last asked to play.
    void Play();
    void Stop();
    bool Wanted() const { return wanted_; }
    // The tune is prepared and has come to its end or was stopped.
    bool Stopped() const;
    bool Ready() const { return ready_; }
    const MediaStream& Stream() const { return stream_; }

    // Deletes the tune's MIDI file (every saving of the settings does).
    void DeleteMidiFile();

private:
    QString folder_;
    QString rendered_;
    MediaStream stream_;
    bool ready_ = false;
    bool wanted_ = false;
};

} // namespace vesrin
