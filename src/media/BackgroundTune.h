#pragma once

#include "media/MediaStream.h"

#include <QByteArray>
#include <QString>

namespace vesrin {

// The built-in background tune. Its MIDI resource is written to the user's temporary
// folder as temp42_25.mid; the file is played through FluidSynth, rendered once into a
// WAV beside it, and that plays as a stream. Every saving of the settings deletes both
// files, so the run after a normal close writes them anew.
class BackgroundTune {
public:
    // The folder where the tune's files lie (the user's temporary folder).
    explicit BackgroundTune(QString folder);

    static QString MidiFileName(); // "temp42_25.mid"
    QString MidiFile() const;
    QString RenderedFile() const;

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

    // Deletes the tune's files (every saving of the settings does).
    void DeleteFiles();
    static void DeleteFiles(const QString& folder);

private:
    QString folder_;
    MediaStream stream_;
    bool ready_ = false;
    bool wanted_ = false;
};

} // namespace vesrin
