#pragma once

#include <cstdint>
#include <vector>

namespace vesrin::sound {

// How many songs the service's music area gets.
int SongCount();

// Song number 0..SongCount()-1 of the music area as a standard MIDI file: our own pieces
// of about a minute, each in its own key, tempo, groove and instruments.
std::vector<std::uint8_t> Song(int number);

} // namespace vesrin::sound
