#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vesrin {

// One song of the service's music area.
struct PlaylistSong {
    std::string Url;    // the folder address followed by the line as it stands
    std::string Artist; // before the first "~", underscores as blanks
    std::string Title;  // after it, cut before ".mp3", underscores as blanks
    bool operator==(const PlaylistSong&) const = default;
};

// The player keeps at most this many songs; later lines are ignored.
inline constexpr std::size_t kMaxPlaylistSongs = 1000;
// A playlist with fewer songs than this gives no player at all.
inline constexpr std::size_t kMinPlaylistSongs = 5;

// Reads the playlist page (UTF-8, one song file name a line, "artist~title.mp3").
// Line ends may be LF or CR LF; blank lines name no song and are skipped. The bytes are
// kept as they come: the text is only split, never decoded, so a damaged page cannot
// make the reader fail.
std::vector<PlaylistSong> ParsePlaylist(std::string_view page, std::string_view folderAddress);

// The volume button: a click right of x = 34 raises the volume by 5 up to 100, a click at
// x <= 25 lowers it by 5 down to 0, a click between them changes nothing.
int SteppedVolume(int volume, int clickX);

} // namespace vesrin
