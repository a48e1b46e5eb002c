#include "media/MusicPlayer.h"

#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>

namespace vesrin {

MusicPlayer::MusicPlayer(std::function<int(int max)> random, QObject* parent)
    : QObject(parent), random_(std::move(random)) {
    if (!random_) random_ = [](int max) { return int(QRandomGenerator::global()->bounded(max)) + 1; };
    endCheck_.setInterval(kEndCheckMs);
    connect(&endCheck_, &QTimer::timeout, this, &MusicPlayer::CheckSongEnd);
}

bool MusicPlayer::Load(std::string_view page, std::string_view folderAddress) {
    endCheck_.stop();
    stream_.Release();
    pl_ = TMyMediaPL{};
    pl_.Songs = ParsePlaylist(page, folderAddress);
    pl_.Max = int(pl_.Songs.size());
    pl_.Create = pl_.Songs.size() >= kMinPlaylistSongs;
    if (!pl_.Create) return false;
    pl_.N = Draw();
    OpenSong();
    endCheck_.start();
    return true;
}

int MusicPlayer::Draw() { return std::clamp(random_(pl_.Max), 1, pl_.Max); }

void MusicPlayer::OpenSong() {
    const PlaylistSong& song = pl_.Songs[std::size_t(pl_.N - 1)];
    stream_.SetVolume(pl_.Volume / 100.0);
    stream_.Open(QUrl(QString::fromUtf8(song.Url)));
}

void MusicPlayer::PlayPause() {
    if (!pl_.Create) return;
    if (pl_.Play) {
        stream_.Stop();
        pl_.Play = false;
    } else {
        stream_.Play();
        pl_.Play = true;
    }
    if (Changed) Changed();
}

void MusicPlayer::NextSong() {
    if (!pl_.Create) return;
    stream_.Stop();
    pl_.N = Draw();
    OpenSong();
    stream_.Play();
    const PlaylistSong& song = pl_.Songs[std::size_t(pl_.N - 1)];
    hint_ = QString::fromUtf8(song.Artist) + QStringLiteral("  :  ") + QString::fromUtf8(song.Title);
    pl_.Play = true;
    if (Changed) Changed();
}

void MusicPlayer::ChangeVolume(int clickX) {
    if (!pl_.Create) return;
    pl_.Volume = SteppedVolume(pl_.Volume, clickX);
    stream_.SetVolume(pl_.Volume / 100.0);
    if (Changed) Changed();
}

void MusicPlayer::CheckSongEnd() {
    if (pl_.Create && pl_.Play && stream_.Ended()) NextSong();
}

std::string ServiceAreaAddress(std::string_view serviceAddress, std::string_view path) {
    const QUrl service(QString::fromUtf8(serviceAddress.data(), qsizetype(serviceAddress.size())));
    if (!service.isValid() || service.host().isEmpty()) return {};
    const QUrl area(QString::fromUtf8(path.data(), qsizetype(path.size())));
    return service.resolved(area).toString(QUrl::FullyEncoded).toStdString();
}

std::string MusicFolderAddress(std::string_view serviceAddress) { return ServiceAreaAddress(serviceAddress, "/musik/"); }

} // namespace vesrin
