#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vesrin {

// The General MIDI sound font the tunes are played with; empty when none is installed.
std::string GeneralMidiSoundFont();

// Plays a standard MIDI file through FluidSynth without any sound device and gives the
// result as a 16-bit stereo PCM WAV file: the synthesiser's gain is raised (its default
// is meant for mixing many voices and sounds faint on its own), a short tail lets the
// last notes ring out, and the whole is scaled so that its loudest sample sits at peak
// (0..1), which keeps it both clear of clipping and well above silence. Nothing when
// the sound font or the MIDI data cannot be loaded.
std::optional<std::vector<std::uint8_t>> RenderMidiToWav(const std::vector<std::uint8_t>& midi,
                                                         const std::string& soundFont, double peak = 0.8,
                                                         int sampleRate = 44100);

} // namespace vesrin
