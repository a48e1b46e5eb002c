#pragma once

#include "ServiceFixture.h"
#include "media/Playlist.h"

#include <string>
#include <vector>

namespace vesrin::test {

// The address of the music area of a service started by the test.
inline std::string MusicFolderOf(const ServiceProcess& service) {
    return "http://127.0.0.1:" + std::to_string(service.Port()) + "/musik/";
}

// The songs the service offers in its playlist page.
inline std::vector<PlaylistSong> ServiceSongs(ServiceProcess& service) {
    const HttpReply page = service.Get("/musik/_playlist.html");
    if (page.Status != 200) return {};
    return ParsePlaylist(page.Body, MusicFolderOf(service));
}

// Generous for a loaded machine: the first data of a stream may take a while.
inline constexpr int kStreamWaitMs = 30000;

} // namespace vesrin::test
