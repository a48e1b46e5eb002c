#include "app/AppRadio.h"

#include "app/AppOnline.h"
#include "app/TForm1.h"
#include "base/Cp1251.h"
#include "media/InternetRadio.h"
#include "media/MusicPlayer.h"
#include "media/PlayerButtons.h"
#include "media/RadioPictures.h"
#include "media/TFormRadio.h"
#include "online/ServiceAddresses.h"
#include "online/ServiceClient.h"
#include "table/Attention.h"
#include "table/WordText.h"
#include "words/Language.h"

namespace vesrin {

namespace {

Language LanguageOfProgram(const ProgramContext& context) {
    return LanguageFromIndex(context.Options.Language).value_or(Language::English);
}

RadioPlaces PlacesOf(const ProgramContext& context) {
    RadioPlaces places;
    places.ProgramFolder = context.Files.Program;
    places.ParentFolder = context.Online.ParentFolder;
    places.InstallFolder = context.Places.InstallFolder.toStdString();
    return places;
}

std::optional<std::string> DownloadCatalogue(const ProgramContext& context) {
    const std::string address =
        ServiceAreaAddress(PlainAddress(context.Online.Addresses.Account), kRadioCatalogueDownloadPath);
    if (address.empty()) return std::nullopt;
    ServiceClient client;
    client.SetReadTimeout(ServiceClient::kShortReadTimeoutMs);
    const ServiceReply reply = client.ServiceGet(address);
    if (!reply.Connected) return std::nullopt;
    return reply.Body;
}

void ShowRadioMissing(TForm1& window, const ProgramContext& context) {
    ShowAttention(&window, WordText(Word::MiscCantFind, LanguageOfProgram(context)) +
                               QStringLiteral("QorRadio.rad + QorRadio02.dll"));
}

void TuneOff(TForm1& window, ProgramContext& context) {
    context.Options.MusicOn = false;
    window.BackgroundMusic(false);
}

} // namespace

void InitRadio(TForm1& window, ProgramContext& context) {
    if (!context.Radio) return;
    context.Radio->Changed = [&window] { window.DrawRadioPicture(); };
    context.Radio->Init(PlacesOf(context), context.Options.RadioListFromServer,
                        [&context] { return DownloadCatalogue(context); });
}

void ToggleRadio(TForm1& window, ProgramContext& context) {
    if (!context.Radio) return;
    if (!context.Radio->State().CanUse) {
        ShowRadioMissing(window, context);
        return;
    }
    context.Radio->Toggle();
    if (context.Radio->State().Enabled) TuneOff(window, context);
}

void StartRadioAfterIntro(TForm1& window, ProgramContext& context) {
    if (!context.Radio || !context.Radio->State().CanUse || !context.Radio->State().Enabled) return;
    TuneOff(window, context);
    context.Radio->PlayIfEnabled();
}

void ShowRadioWindow(TForm1& window, ProgramContext& context) {
    if (!context.Radio) return;
    if (!context.Radio->State().CanUse) {
        ShowRadioMissing(window, context);
        return;
    }
    TFormRadio radio(*context.Radio, context.Places, LanguageOfProgram(context),
                     [&window, &context] { ToggleRadio(window, context); }, &window);
    window.ApplyCursorsTo(radio);
    radio.exec();
}

void SaveRadio(ProgramContext& context) {
    if (!context.Radio) return;
    context.Radio->Release();
    context.Radio->Save();
}

} // namespace vesrin

namespace vesrin {

void TForm1::DrawRadioPicture() {
    InternetRadio* radio = context_.Radio.get();
    const bool shown = radio && context_.State.InGame() && context_.Scale.Scale >= 1.6;
    if (!shown) {
        if (ImRadio) ImRadio->hide();
        return;
    }
    if (!ImRadio) {
        ImRadio = new PlayerButton(this);
        ImRadio->setObjectName(QStringLiteral("ImRadio"));
        ImRadio->setFixedSize(kTableRadioWidth, kTableRadioHeight);
        ImRadio->Clicked = [this](int) {
            if (!context_.Blocking.Active()) ToggleRadio(*this, context_);
        };
    }
    const TRadio& state = radio->State();
    ImRadio->SetPicture(TableRadioPicture(LampOf(state)));
    const Language language = LanguageOfProgram(context_);
    QString hint = WordText(Word::MiscRadioCaption, language);
    if (state.CanUse) hint += QStringLiteral(": ") + QString::fromStdString(Cp1251ToUtf8(state.Name));
    ImRadio->setToolTip(hint);
    // In the upper right corner of the table, clear of the hands, the score tablets and
    // the step buttons.
    ImRadio->move(context_.Scale.TableWidth - kTableRadioWidth - 10, 10);
    ImRadio->show();
    ImRadio->raise();
}

} // namespace vesrin
