#include "Midi.h"
#include "MidiTrack.h"

#include <string>

namespace vesrin::sound {

// The background tune: sixteen bars in C major at 108 beats a minute, a light melody on
// the vibraphone over soft strings and a plucked bass, written as a standard MIDI file.

namespace {

// Note numbers: C4 = 60.
enum : int { C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
             C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
             C6 = 84, D6 = 86, E6 = 88, F6 = 89 };

struct Step {
    int Note;
    double Beats;
};

} // namespace

std::vector<std::uint8_t> BackgroundTune() {
    // Chords of the sixteen bars (root, third, fifth below the melody).
    const int chords[16][3] = {{C3, E3, G3}, {A3 - 12, C3, E3}, {F3, A3, C3 + 12}, {G3, B3, D3 + 12},
                               {C3, E3, G3}, {A3 - 12, C3, E3}, {D3, F3, A3},      {G3, B3, D3 + 12},
                               {F3, A3, C3 + 12}, {G3, B3, D3 + 12}, {E3, G3, B3}, {A3 - 12, C3, E3},
                               {D3, F3, A3},      {G3, B3, D3 + 12}, {C3, E3, G3}, {C3, E3, G3}};
    const std::vector<Step> melody = {
        {E5, 1}, {G5, 1}, {C6, 1.5}, {B5, 0.5},   {A5, 2}, {E5, 1}, {C5, 1},
        {F5, 1}, {A5, 1}, {C6, 1}, {A5, 1},       {G5, 3}, {D5, 1},
        {E5, 1}, {G5, 1}, {C6, 1}, {E6, 1},       {D6, 1.5}, {C6, 0.5}, {A5, 2},
        {F5, 1}, {A5, 1}, {D6, 1}, {C6, 1},       {B5, 2}, {G5, 2},
        {A5, 1}, {C6, 1}, {F6, 1.5}, {E6, 0.5},   {D6, 1}, {B5, 1}, {G5, 2},
        {G5, 1}, {B5, 1}, {E6, 1}, {D6, 1},       {C6, 2}, {A5, 2},
        {F5, 1}, {A5, 1}, {D6, 1}, {F6, 1},       {E6, 1}, {D6, 1}, {B5, 1}, {G5, 1},
        {C6, 3}, {G5, 1},                         {C6, 4}};

    Track tempo(0);
    const std::uint32_t microsPerBeat = 60000000 / 108;
    tempo.Meta(0, 0x51, {std::uint8_t(microsPerBeat >> 16), std::uint8_t(microsPerBeat >> 8), std::uint8_t(microsPerBeat)});
    tempo.Meta(0, 0x58, {4, 2, 24, 8});
    const std::string title = "Vesrin";
    tempo.Meta(0, 0x03, std::vector<std::uint8_t>(title.begin(), title.end()));

    Track lead(0);
    lead.Program(11); // vibraphone
    lead.Volume(100);
    double beat = 0;
    for (const Step& s : melody) {
        lead.Note(beat, s.Beats, s.Note, 84);
        beat += s.Beats;
    }

    Track pads(1);
    pads.Program(48); // strings
    pads.Volume(64);
    Track bass(2);
    bass.Program(32); // acoustic bass
    bass.Volume(96);
    for (int bar = 0; bar < 16; ++bar) {
        const double start = bar * 4.0;
        for (int n : chords[bar]) pads.Note(start, 4, n + 12, 52);
        const int root = chords[bar][0] - 12;
        bass.Note(start, 1.5, root, 90);
        bass.Note(start + 2, 1, root + 7, 80);
        bass.Note(start + 3, 1, bar == 15 ? root : root + 12, 74);
    }

    return MidiFile({&tempo, &lead, &pads, &bass});
}

} // namespace vesrin::sound
