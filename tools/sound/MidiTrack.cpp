#include "MidiTrack.h"

namespace vesrin::sound {

std::vector<std::uint8_t> MidiFile(std::initializer_list<Track*> tracks) {
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    Track::Be32(file, 6);
    file.insert(file.end(), {0, 1, 0, std::uint8_t(tracks.size()), std::uint8_t(Ticks >> 8), std::uint8_t(Ticks & 0xFF)});
    for (Track* t : tracks) {
        const std::vector<std::uint8_t> chunk = t->Chunk();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

} // namespace vesrin::sound
