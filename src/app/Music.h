#pragma once

namespace vesrin {

class TForm1;
struct ProgramContext;

// LoadPlaylist: the playlist page of the service's music area is fetched (a failure
// leaves the player away) and the player with its first song made ready.
void LoadPlaylist(TForm1& window, ProgramContext& context);

// PrepareBackgroundMusic: the built-in tune is written to the temporary folder and
// opened (a file that cannot be written is reported), then started when the music
// option is on. A first rendering of the tune is left to the tune's worker at its first
// play, so the start never waits for it.
void PrepareBackgroundMusic(TForm1& window, ProgramContext& context);

} // namespace vesrin
