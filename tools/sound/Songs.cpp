#include "Songs.h"

#include "MidiTrack.h"

#include <array>
#include <string>

namespace vesrin::sound {

namespace {

enum class Feel { Straight, Arpeggio, Offbeat };

struct Style {
    int Bpm;
    int Tonic; // MIDI note of the key's root in the melody's octave
    bool Minor;
    std::array<int, 8> Verse;  // scale degree of each bar's chord
    std::array<int, 8> Bridge;
    int Lead, Chords, Bass; // General MIDI programs
    Feel Groove;
    std::uint32_t Seed;
};

// Six pieces: a bright pop song, a minor ballad, a bossa-like tune, a rock shuffle, a
// waltzing music-box piece in 4/4 and a late-night electric piano number.
const std::array<Style, 6> kStyles = {{
    {116, 72, false, {0, 4, 5, 3, 0, 4, 3, 4}, {5, 3, 0, 4, 5, 3, 1, 4}, 80, 4, 33, Feel::Straight, 11},
    {84, 69, true, {0, 5, 2, 6, 0, 5, 3, 4}, {3, 0, 6, 2, 3, 0, 4, 4}, 73, 0, 32, Feel::Arpeggio, 23},
    {126, 67, false, {1, 4, 0, 5, 1, 4, 0, 0}, {3, 6, 2, 5, 1, 4, 0, 4}, 24, 26, 32, Feel::Offbeat, 37},
    {132, 64, true, {0, 0, 3, 0, 4, 3, 0, 4}, {3, 3, 0, 0, 4, 3, 0, 4}, 29, 30, 34, Feel::Straight, 41},
    {100, 76, false, {0, 3, 4, 0, 5, 1, 4, 0}, {3, 4, 2, 5, 1, 4, 0, 4}, 10, 46, 32, Feel::Arpeggio, 53},
    {92, 70, true, {0, 3, 6, 2, 5, 1, 4, 4}, {5, 6, 0, 3, 1, 4, 0, 4}, 66, 5, 33, Feel::Offbeat, 67},
}};

// A small generator of our own, so every build writes the same notes.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int Below(int n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return int(state_ % std::uint32_t(n));
    }

private:
    std::uint32_t state_;
};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// The note of a scale degree (any integer; 7 is the octave) above the tonic.
int Degree(const Style& style, int degree) {
    const auto& scale = style.Minor ? kMinor : kMajor;
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return style.Tonic + 12 * octave + scale[std::size_t(degree - 7 * octave)];
}

bool InChord(int degree, int chordRoot) {
    const int d = ((degree - chordRoot) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// Rhythms of two bars (beats of each note), each adding up to eight beats.
const std::vector<std::vector<double>> kRhythms = {
    {1, 1, 1.5, 0.5, 2, 1, 1},
    {0.5, 0.5, 1, 2, 1, 1, 2},
    {1.5, 0.5, 1, 1, 1.5, 0.5, 2},
    {2, 1, 1, 0.5, 0.5, 0.5, 0.5, 2},
    {1, 0.5, 0.5, 1, 1, 3, 1},
};

// One eight-bar phrase of melody over the chords: a two-bar rhythm kept through the
// phrase, pitches wandering by small steps and landing on chord notes on strong beats,
// and a long closing note on the chord's root.
void Phrase(Track& lead, const Style& style, const std::array<int, 8>& chords, double start, Dice& dice, int velocity) {
    const std::vector<double>& rhythm = kRhythms[std::size_t(dice.Below(int(kRhythms.size())))];
    int degree = 7 + chords[0];
    double beat = 0;
    while (beat < 30) {
        for (double length : rhythm) {
            if (beat >= 30) break;
            const int bar = int(beat / 4);
            const int chord = chords[std::size_t(bar)];
            const int step = dice.Below(5) - 2; // -2..2
            degree = std::clamp(degree + step, 4, 14);
            const double inBar = beat - bar * 4;
            if (inBar == 0 || inBar == 2)
                while (!InChord(degree, chord)) degree += step >= 0 ? 1 : -1;
            lead.Note(start + beat, std::min(length, 30 - beat), Degree(style, degree), velocity + dice.Below(12));
            beat += length;
        }
    }
    lead.Note(start + 30, 2, Degree(style, 7 + chords[7]), velocity);
}

} // namespace

int SongCount() { return int(kStyles.size()); }

std::vector<std::uint8_t> Song(int number) {
    const Style& style = kStyles[std::size_t(number) % kStyles.size()];
    Dice dice(style.Seed);

    Track tempo(0);
    const std::uint32_t microsPerBeat = 60000000 / std::uint32_t(style.Bpm);
    tempo.Meta(0, 0x51, {std::uint8_t(microsPerBeat >> 16), std::uint8_t(microsPerBeat >> 8), std::uint8_t(microsPerBeat)});
    tempo.Meta(0, 0x58, {4, 2, 24, 8});

    Track lead(0), chords(1), bass(2), drums(9);
    lead.Program(style.Lead);
    lead.Volume(104);
    lead.Control(10, 56);
    chords.Program(style.Chords);
    chords.Volume(72);
    chords.Control(10, 76);
    bass.Program(style.Bass);
    bass.Volume(100);

    // Form: one bar of count-in chords, verse, bridge, verse again, one closing bar.
    std::vector<int> bars = {style.Verse[0]};
    for (const auto* part : {&style.Verse, &style.Bridge, &style.Verse}) bars.insert(bars.end(), part->begin(), part->end());
    bars.push_back(0);

    Phrase(lead, style, style.Verse, 4, dice, 84);
    Phrase(lead, style, style.Bridge, 36, dice, 92);
    Phrase(lead, style, style.Verse, 68, dice, 88);
    lead.Note(100, 4, Degree(style, 7), 80);

    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const double start = double(bar) * 4;
        const int root = bars[bar];
        const std::array<int, 3> notes = {Degree(style, root - 7), Degree(style, root - 5), Degree(style, root - 3)};
        const bool last = bar + 1 == bars.size();
        switch (style.Groove) {
        case Feel::Straight:
            for (int n : notes) chords.Note(start, last ? 4 : 3.9, n, 60);
            break;
        case Feel::Arpeggio:
            for (int i = 0; i < (last ? 1 : 8); ++i) chords.Note(start + i * 0.5, last ? 4 : 0.5, notes[std::size_t(i % 3)], 58 + (i % 2) * 6);
            break;
        case Feel::Offbeat:
            for (int i = 0; i < 4 && !last; ++i)
                for (int n : notes) chords.Note(start + i + 0.5, 0.4, n, 62);
            if (last)
                for (int n : notes) chords.Note(start, 4, n, 60);
            break;
        }
        const int low = Degree(style, root - 14);
        bass.Note(start, last ? 4 : 1.5, low, 96);
        if (!last) {
            bass.Note(start + 2, 1, low + 7, 84);
            bass.Note(start + 3, 1, style.Groove == Feel::Offbeat ? low + 12 : low, 80);
        }
        // Drums from the first verse on: kick on one and three, snare on two and four,
        // closed hi-hat in eighths; a crash opens each part.
        if (bar == 0 || last) continue;
        if (bar % 8 == 1) drums.Note(start, 2, 49, 90);
        for (int beat = 0; beat < 4; ++beat) {
            drums.Note(start + beat, 0.5, beat % 2 == 0 ? 36 : 38, beat % 2 == 0 ? 100 : 88);
            drums.Note(start + beat, 0.25, 42, 64);
            drums.Note(start + beat + 0.5, 0.25, 42, 48);
        }
    }
    drums.Note(double(bars.size() - 1) * 4, 3, 49, 84);
    drums.Note(double(bars.size() - 1) * 4, 1, 36, 100);
    const std::string title = "Vesrin music area song " + std::to_string(number + 1);
    tempo.Meta(0, 0x03, std::vector<std::uint8_t>(title.begin(), title.end()));
    return MidiFile({&tempo, &lead, &chords, &bass, &drums});
}

} // namespace vesrin::sound
