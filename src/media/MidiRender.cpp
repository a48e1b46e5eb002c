#include "media/MidiRender.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace vesrin {

namespace {

// The sound fonts Debian installs, smallest first.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                       "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

constexpr int kBlock = 512;
constexpr double kTailSeconds = 1.5;
// Longer than any tune of the program: a file whose end never comes stops here.
constexpr double kMaxSeconds = 15 * 60;

void Le(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

std::vector<std::uint8_t> Wav(const std::vector<float>& interleaved, int sampleRate, double peak) {
    float loudest = 0;
    for (float v : interleaved) loudest = std::max(loudest, std::fabs(v));
    const double scale = loudest > 0 ? peak / loudest : 0;
    const auto dataBytes = std::uint32_t(interleaved.size() * 2);
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    Le(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(std::uint8_t(c));
    Le(out, 16, 4);
    Le(out, 1, 2); // PCM
    Le(out, 2, 2); // stereo
    Le(out, std::uint32_t(sampleRate), 4);
    Le(out, std::uint32_t(sampleRate * 4), 4);
    Le(out, 4, 2);
    Le(out, 16, 2);
    for (char c : std::string("data")) out.push_back(std::uint8_t(c));
    Le(out, dataBytes, 4);
    out.reserve(out.size() + dataBytes);
    for (float v : interleaved) {
        const long sample = std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767.0);
        Le(out, std::uint32_t(std::uint16_t(std::int16_t(sample))), 2);
    }
    return out;
}

} // namespace

std::string GeneralMidiSoundFont() {
    std::error_code error;
    for (const char* path : kSoundFonts)
        if (std::filesystem::is_regular_file(path, error)) return path;
    return {};
}

std::optional<std::vector<std::uint8_t>> RenderMidiToWav(const std::vector<std::uint8_t>& midi,
                                                         const std::string& soundFont, double peak, int sampleRate) {
    if (midi.empty() || soundFont.empty()) return std::nullopt;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings, "synth.gain", 1.0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::optional<std::vector<std::uint8_t>> result;
    if (synth != nullptr && fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        if (player != nullptr &&
            fluid_player_add_mem(player, midi.data(), midi.size()) == FLUID_OK && fluid_player_play(player) == FLUID_OK) {
            std::vector<float> interleaved;
            std::vector<float> left(kBlock), right(kBlock);
            const auto maxBlocks = std::size_t(kMaxSeconds * sampleRate / kBlock);
            auto render = [&] {
                fluid_synth_write_float(synth, kBlock, left.data(), 0, 1, right.data(), 0, 1);
                for (int i = 0; i < kBlock; ++i) {
                    interleaved.push_back(left[std::size_t(i)]);
                    interleaved.push_back(right[std::size_t(i)]);
                }
            };
            std::size_t blocks = 0;
            while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && blocks++ < maxBlocks) render();
            for (int i = 0; i < int(kTailSeconds * sampleRate / kBlock); ++i) render();
            // A file without a single note gives silence: that is no tune.
            const bool audible = std::any_of(interleaved.begin(), interleaved.end(), [](float v) { return v != 0; });
            if (audible && blocks > 1) result = Wav(interleaved, sampleRate, peak);
        }
        if (player != nullptr) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
    }
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

} // namespace vesrin
