#include "media/MediaStream.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <algorithm>

namespace vesrin {

MediaStream::MediaStream(QObject* parent) : QObject(parent) {}

MediaStream::~MediaStream() { Release(); }

bool MediaStream::OutputAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

bool MediaStream::Open(const QUrl& address) {
    Release();
    address_ = address;
    if (!OutputAvailable()) return false;
    output_ = std::make_unique<QAudioOutput>();
    output_->setVolume(float(volume_));
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    player_->setSource(address);
    return true;
}

void MediaStream::Play(bool fromStart) {
    if (!player_) return;
    if (fromStart || player_->mediaStatus() == QMediaPlayer::EndOfMedia) player_->setPosition(0);
    player_->play();
}

void MediaStream::Stop() {
    if (player_) player_->pause();
}

void MediaStream::SetVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (output_) output_->setVolume(float(volume_));
}

qint64 MediaStream::Length() const { return player_ ? std::max<qint64>(0, player_->duration()) : 0; }

qint64 MediaStream::Position() const { return player_ ? std::max<qint64>(0, player_->position()) : 0; }

bool MediaStream::Playing() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

bool MediaStream::Ended() const {
    if (!player_) return true;
    if (player_->error() != QMediaPlayer::NoError) return true;
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    return status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia;
}

void MediaStream::Release() {
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    player_.reset();
    output_.reset();
}

} // namespace vesrin
