#include "app/Music.h"

#include "app/TForm1.h"
#include "media/PlayerButtons.h"
#include "online/ServiceAddresses.h"
#include "online/ServiceClient.h"
#include "resources/BuiltInResources.h"
#include "table/WordText.h"
#include "words/Language.h"

#include <QFile>

#include <cstdlib>

namespace vesrin {

void TForm1::MakeMusicParts() {
    TimerMusic.setInterval(1000);
    connect(&TimerMusic, &QTimer::timeout, this, &TForm1::TimerMusicTimer);
    if (context_.Music) playerButtons_ = std::make_unique<PlayerButtons>(*this, *context_.Music);
}

void TForm1::DrawPlayerButtons() {
    if (!playerButtons_) return;
    playerButtons_->Draw(context_.Scale.Scale, context_.Scale.TableHeight,
                         context_.State.CurrentScreen == Screen::Intro);
}

void TForm1::BackgroundMusic(bool play) {
    if (!context_.Tune) return;
    if (play && context_.Options.MusicOn)
        context_.Tune->Play();
    else if (!play)
        context_.Tune->Stop();
}

void TForm1::TimerMusicTimer() {
    const Screen screen = context_.State.CurrentScreen;
    if (context_.Tune && context_.Options.MusicOn && screen != Screen::Table && context_.Tune->Stopped())
        BackgroundMusic(true);
}

void LoadPlaylist(TForm1& window, ProgramContext& context) {
    if (!context.Music) return;
    const ServiceAddresses addresses = StartAddresses(std::getenv(kServiceEnvironmentVariable));
    const std::string folder = MusicFolderAddress(PlainAddress(addresses.Account));
    if (folder.empty()) return;
    ServiceClient client;
    client.SetReadTimeout(ServiceClient::kShortReadTimeoutMs);
    const ServiceReply reply = client.ServiceGet(folder + "_playlist.html");
    if (!reply.Connected) return;
    context.Music->Load(reply.Body, folder);
    window.DrawPlayerButtons();
}

void PrepareBackgroundMusic(TForm1& window, ProgramContext& context) {
    if (!context.Tune) return;
    QFile resource(BuiltInResourcePath(QStringLiteral("MidiSong")));
    const QByteArray midi = resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
    if (context.Tune->Prepare(midi) == BackgroundTune::Prepared::CannotWrite) {
        const Language language = LanguageFromIndex(context.Options.Language).value_or(Language::English);
        window.Inform(WordText(Word::FileCantCreateMusic, language));
        return;
    }
    window.BackgroundMusic(true);
    window.TimerMusic.start();
}

} // namespace vesrin
