#include "media/Playlist.h"

#include <algorithm>

namespace vesrin {

namespace {

std::string Blanks(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

} // namespace

std::vector<PlaylistSong> ParsePlaylist(std::string_view page, std::string_view folderAddress) {
    std::vector<PlaylistSong> songs;
    while (!page.empty() && songs.size() < kMaxPlaylistSongs) {
        const std::size_t end = page.find('\n');
        std::string_view line = page.substr(0, end);
        page = end == std::string_view::npos ? std::string_view() : page.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        PlaylistSong song;
        song.Url = std::string(folderAddress) + std::string(line);
        const std::size_t tilde = line.find('~');
        std::string_view title = tilde == std::string_view::npos ? std::string_view() : line.substr(tilde + 1);
        if (const std::size_t mp3 = title.find(".mp3"); mp3 != std::string_view::npos) title = title.substr(0, mp3);
        song.Artist = Blanks(line.substr(0, tilde));
        song.Title = Blanks(title);
        songs.push_back(std::move(song));
    }
    return songs;
}

int SteppedVolume(int volume, int clickX) {
    if (clickX > 34) return std::min(100, volume + 5);
    if (clickX <= 25) return std::max(0, volume - 5);
    return volume;
}

} // namespace vesrin
