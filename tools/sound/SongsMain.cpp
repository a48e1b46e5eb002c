// vesrin-songs midi NUMBER OUT.mid   writes song NUMBER (0-based) of the music area
// vesrin-songs render IN.mid OUT.wav plays a MIDI file through FluidSynth into a WAV file
//
// The service's music area is made at build time: the songs are composed here as MIDI,
// rendered with the General MIDI sound font and encoded to MP3 by the build.

#include "Songs.h"
#include "media/MidiRender.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool Write(const char* path, const std::vector<std::uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "midi") == 0) {
        const int number = std::atoi(argv[2]);
        if (number < 0 || number >= vesrin::sound::SongCount()) {
            std::fprintf(stderr, "no song %s\n", argv[2]);
            return 2;
        }
        return Write(argv[3], vesrin::sound::Song(number)) ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "render") == 0) {
        std::ifstream in(argv[2], std::ios::binary);
        const std::vector<std::uint8_t> midi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string font = vesrin::GeneralMidiSoundFont();
        if (font.empty()) {
            std::fprintf(stderr, "no General MIDI sound font (timgm6mb-soundfont)\n");
            return 1;
        }
        const auto wav = vesrin::RenderMidiToWav(midi, font);
        if (!wav) {
            std::fprintf(stderr, "cannot render %s\n", argv[2]);
            return 1;
        }
        return Write(argv[3], *wav) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: vesrin-songs midi NUMBER OUT.mid | render IN.mid OUT.wav\n");
    return 2;
}
