#pragma once

#include "media/MediaStream.h"
#include "media/Playlist.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <string_view>
#include <vector>

namespace vesrin {

// The playlist record of the music player.
struct TMyMediaPL {
    bool Create = false; // loaded with enough songs: the player exists only then
    std::vector<PlaylistSong> Songs;
    bool Play = false;
    int Volume = 50; // 0..100 in steps of 5
    int Max = 0;
    int N = 0; // the current song, 1..Max
};

// The music player of the table: songs of the service's music area in random order,
// one stream at a time. The buttons call PlayPause, NextSong and ChangeVolume; a timer
// checks every half second whether the song has ended and moves on.
class MusicPlayer : public QObject {
    Q_OBJECT
public:
    // random(max) gives a number 1..max; the default draws from the system's generator.
    explicit MusicPlayer(std::function<int(int max)> random = {}, QObject* parent = nullptr);

    // LoadPlaylist, from the playlist page onwards: reads the page, picks the first song
    // and opens its stream (it does not play yet) and starts the end check. False, and no
    // player, when the page holds too few songs.
    bool Load(std::string_view page, std::string_view folderAddress);

    void PlayPause();
    void NextSong();
    // A click on the volume button at x.
    void ChangeVolume(int clickX);
    void CheckSongEnd();

    const TMyMediaPL& State() const { return pl_; }
    const MediaStream& Stream() const { return stream_; }
    // The play button's hint: artist, "  :  " and title of the song NextSong started.
    const QString& SongHint() const { return hint_; }

    static constexpr int kEndCheckMs = 500;
    // The buttons redraw.
    std::function<void()> Changed;

private:
    int Draw();
    void OpenSong();

    std::function<int(int)> random_;
    TMyMediaPL pl_;
    MediaStream stream_;
    QTimer endCheck_;
    QString hint_;
};

// The address of the music area on the host of the game web service, from any address
// of that service: "http://host:port/musik/".
std::string MusicFolderAddress(std::string_view serviceAddress);
// Any path on the host of the game web service ("/downloads/..."), from any address of
// that service; empty when the address names no host.
std::string ServiceAreaAddress(std::string_view serviceAddress, std::string_view path);

} // namespace vesrin
