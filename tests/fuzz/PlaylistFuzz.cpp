// The playlist page of the music area: any bytes give at most a thousand songs, each
// address made of the folder and one line, and no name longer than its line.

#include "FuzzCheck.h"
#include "media/Playlist.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const std::string_view folder = "http://127.0.0.1:8042/musik/";
    const auto songs = vesrin::ParsePlaylist(page, folder);
    VESRIN_FUZZ_CHECK(songs.size() <= vesrin::kMaxPlaylistSongs);
    for (const auto& song : songs) {
        VESRIN_FUZZ_CHECK(song.Url.size() > folder.size() && song.Url.size() <= folder.size() + size);
        VESRIN_FUZZ_CHECK(song.Artist.size() + song.Title.size() <= song.Url.size() - folder.size());
        VESRIN_FUZZ_CHECK(song.Url.find('\n') == std::string::npos);
    }
    return 0;
}
