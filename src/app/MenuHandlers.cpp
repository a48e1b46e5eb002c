// The main window's start picture, main menu and menu items: what each button, icon and
// pop-up item does. The table side of the window is in TForm1.cpp.

#include "app/AppOnline.h"
#include "app/AppOptionsHost.h"
#include "app/AppRadio.h"
#include "app/AppRecords.h"
#include "app/MainMenu.h"
#include "app/MenuChatNews.h"
#include "app/SideWindows.h"
#include "app/StartPicture.h"
#include "app/AppWorld.h"
#include "app/SupportWindows.h"
#include "app/TForm1.h"
#include "records/HistoryWindow.h"
#include "records/PasswordWindow.h"
#include "records/TopTenWindow.h"
#include "settings/OptionsDialog.h"
#include "settings/SpeedDialog.h"
#include "table/Attention.h"
#include "table/WordText.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace vesrin {

namespace {

Language LanguageOf(const Settings& options) {
    return LanguageFromIndex(options.Language).value_or(Language::English);
}

} // namespace

OptionsHost& TForm1::Host() { return *host_; }

void TForm1::ConnectMenus() {
    // The window starts with the design's client area; the window size is applied when
    // the start picture is left.
    setFixedSize(DesignWidth, DesignHeight);
    move(0, 0);
    Image1 = new StartPicture(this);
    Image1->Leave = [this] { LeaveStartPicture(); };

    for (int slot = 1; slot <= 5; ++slot)
        connect(Menu->ProfileButtons[std::size_t(slot - 1)], &QPushButton::clicked, this,
                [this, slot] { ProfileButtonClick(slot); });
    connect(Menu->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Menu->Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Menu->Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Menu->Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Menu->BHistory, &QPushButton::clicked, this, &TForm1::BHistoryClick);
    connect(Menu->BMode, &QPushButton::clicked, this, &TForm1::BModeClick);
    Menu->ImHp->Click = [this] { ImHpClick(); };
    Menu->ImTR->Click = [this] { ImTRClick(); };
    Menu->ImageAdvL1->Click = [this] { ImageAdvL1Click(); };
    Menu->ImageAdvR1->Click = [this] { ImageAdvR1Click(); };
    Menu->ImageAdvL2->Click = [this] { ImageAdvL2Click(); };
    Menu->ImageAdvL3->Click = [this] { ImageAdvL3Click(); };
    Menu->ImageAdvR3->Click = [this] { ImageAdvR3Click(); };
    Menu->ImAc->Click = [this] { ImAcClick(); };
    ChatNews = new MenuChatNews(*this, *Menu, context_);
    connect(&Menu->Calendar->TimerCal, &QTimer::timeout, ChatNews, &MenuChatNews::PeriodicStep);
    Menu->ImageAdvR2->Click = [this] { ImageAdvR2Click(); };

    // The pop-up menu: the game's items first, then the speed and the side windows.
    PopupMenu1->addAction(GenCount);
    PopupMenu1->addAction(ChangeName);
    PopupMenu1->addSeparator();
    MOptions = PopupMenu1->addAction(QString());
    MSpeed = PopupMenu1->addAction(QString());
    MRadio = PopupMenu1->addAction(QString());
    MChat = PopupMenu1->addAction(QString());
    PopupMenu1->addSeparator();
    Help = PopupMenu1->addAction(QString());
    About = PopupMenu1->addAction(QString());
    MLinks = PopupMenu1->addAction(QString());
    connect(GenCount, &QAction::triggered, this, &TForm1::GenCountClick);
    connect(ChangeName, &QAction::triggered, this, &TForm1::ChangeNameClick);
    connect(MSpeed, &QAction::triggered, this, &TForm1::MSpeedClick);
    connect(MOptions, &QAction::triggered, this, &TForm1::MOptionsClick);
    connect(MRadio, &QAction::triggered, this, &TForm1::MRadioClick);
    connect(MChat, &QAction::triggered, this, &TForm1::MChatClick);
    connect(Help, &QAction::triggered, this, &TForm1::HelpClick);
    connect(About, &QAction::triggered, this, &TForm1::AboutClick);
    connect(MLinks, &QAction::triggered, this, &TForm1::MLinksClick);
    // The radio and the chat are enabled once the start picture is left.
    MRadio->setEnabled(false);
    MChat->setEnabled(false);

    OpenUrl = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    Inform = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    ShowSideWindow = [](QDialog& window) { window.exec(); };
    RetranslateMainWindow();
}

void TForm1::ShowStartPicture() {
    // The start-up has begun (from the first paint or called by itself): a paint that
    // comes later, e.g. inside a web request's wait, does not start it again.
    startUpPending_ = false;
    const Settings& o = context_.Options;
    const Language language = LanguageOf(o);
    Image1->Compose(WordText(Word::TitleCaps, language), WordText(Word::VersionDate, language),
                    context_.Fonts.Name(TextKind::Decor));
    Image1->setGeometry(0, 0, DesignWidth, DesignHeight);
    Image1->show();
    Image1->raise();
    Image1->setFocus();
    // The player sees the picture now, not when the rest of the start-up is done.
    if (isVisible()) Image1->repaint();
}

void TForm1::LeaveStartPicture() {
    GameState& s = context_.State;
    if (s.CurrentScreen != Screen::Intro || !Image1->Composed() || context_.Blocking.Active()) return;
    Timer1.stop();
    ApplyWindowSize();
    s.CurrentScreen = Screen::Menu;
    StartRadioAfterIntro(*this, context_);
    MRadio->setEnabled(true);
    MChat->setEnabled(true);
    LayoutMainMenu();
    s.Timer1 = {true, 20};
    SetHeartbeat();
}

void TForm1::EndProgram(int exitCode) {
    context_.ExitCode = exitCode;
    close();
}

void TForm1::RetranslateMainWindow() {
    const Language language = LanguageOf(context_.Options);
    setWindowTitle(WordText(Word::TitleMixed, language));
    Menu->SetTexts();
    if (context_.State.CurrentScreen != Screen::Intro) Menu->PaintCaptions();
    GenCount->setText(WordText(Word::MenuGeneralScore, language));
    Quit->setText(WordText(Word::MenuExitToMenu, language));
    ChangeName->setText(WordText(Word::MenuChangeName, language));
    MSpeed->setText(WordText(Word::OptSpeed, language));
    MOptions->setText(WordText(Word::MainOptions, language));
    Help->setText(WordText(Word::MenuHelp, language));
    About->setText(WordText(Word::MenuAbout, language));
    MLinks->setText(WordText(Word::MenuLinks, language));
    MRadio->setText(WordText(Word::MiscRadio, language));
    MChat->setText(WordText(Word::ChatMenu, language));
}

void TForm1::ApplyButtonLook() {
    for (TQorCardsButton* button : findChildren<TQorCardsButton*>()) {
        button->Nata = context_.Options.NewButtons;
        button->update();
    }
    Menu->SetRankingPanelStyle();
}

void TForm1::ProfileButtonClick(int slot) {
    if (!MenuShown() || context_.Blocking.Active()) return;
    // Signed in, the fifth row is the account's: the account window decides whether an
    // account game is played.
    if (slot == 5 && context_.State.AccountState >= 2 && !context_.Options.NetMode) {
        PlayEffect("WOpenFo");
        const bool booked = StartAccountGame(context_, *this);
        LayoutMainMenu();
        if (booked) StartGame(7);
        return;
    }
    // An empty roster slot does nothing at all.
    const auto line = ReadRosterLine(RecordsFilePath(context_.Files.Program, context_.Options.NetMode), slot);
    if (!line || IsEmptySlot(*line)) return;
    PlayEffect("WOpenFo");
    const std::unique_ptr<PasswordNetworkHook> network = NetworkPart();
    if (!LoginPlayer(context_, *this, slot, network.get())) return;
    // A joiner's game may have begun already with a deal that came at once.
    if (!context_.State.InGame()) StartGame(context_.Player.Slot);
}

void TForm1::Button6Click() {
    if (!MenuShown() || context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    const std::unique_ptr<PasswordNetworkHook> network = NetworkPart();
    if (!LoginPlayer(context_, *this, 6, network.get())) return;
    if (!context_.State.InGame()) StartGame(6);
}

void TForm1::Button9Click() {
    if (!MenuShown()) return;
    PlayEffect("WOpenFo");
    // The purple design shows the local lists in the world lists' viewer.
    if (context_.Options.AuxDesignPurple) {
        OpenWorldViewer(context_, *this, context_.Options.NetMode ? ListKind::NetGames : ListKind::LocalGames);
        return;
    }
    RecordsWindowContext windows = RecordsWindows(context_, this);
    ShowLocalTopTen(this, windows);
}

void TForm1::Button10Click() {
    if (!MenuShown()) return;
    MOptionsClick();
}

// The options dialog, from the main menu's button and from the pop-up menu at the table.
void TForm1::MOptionsClick() {
    if (context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(DesignWidth, DesignHeight);
    const bool listFromServer = context_.Options.RadioListFromServer;
    ShowOptionsDialog(context_.Options, Host(), context_.Places, available, this);
    // A changed way of reading the station list sets the radio up again; so does a
    // download of its files while it was unavailable from disk.
    const bool unavailable = context_.Radio && !context_.Radio->State().CanUse;
    if (listFromServer != context_.Options.RadioListFromServer || (unavailable && !listFromServer)) {
        // What was changed in this run is kept before the files are read again.
        if (context_.Radio) {
            context_.Radio->Release();
            context_.Radio->Save();
        }
        InitRadio(*this, context_);
        if (context_.Radio) context_.Radio->PlayIfEnabled();
    }
}

void TForm1::Button11Click() { close(); }

void TForm1::BHistoryClick() {
    if (!MenuShown()) return;
    PlayEffect("WOpenFo");
    RecordsWindowContext windows = RecordsWindows(context_, this);
    ShowHistoryViewer(this, windows, context_.History);
}

void TForm1::BModeClick() {
    if (!MenuShown()) return;
    PlayEffect("WOpenFo");
    Settings& o = context_.Options;
    o.RankingKind = o.RankingKind == 2 ? 1 : 2;
    Menu->FillClubList();
}

void TForm1::GenCountClick() {
    if (!context_.State.InGame() || context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    ShowRunningGameCounts(context_, *this);
}

void TForm1::ChangeNameClick() {
    if (!context_.State.InGame() || context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    if (ChangePlayerName(context_, *this)) view_->DrawNamePlate(LocalSeat, NamePlateStyle::Yellow);
}

void TForm1::MSpeedClick() {
    if (context_.Blocking.Active()) return;
    ShowSpeedDialog(context_.Options, Host(), context_.Places, this);
}

void TForm1::HelpClick() {
    if (context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    // The help page is written in English only.
    if (LanguageOf(context_.Options) != Language::English && Inform)
        Inform(WordText(Word::HelpNotInLanguage, LanguageOf(context_.Options)));
    const std::filesystem::path page =
        FindHelpPage(QCoreApplication::applicationDirPath().toStdString());
    if (page.empty()) {
        const Language language = LanguageOf(context_.Options);
        ShowAttention(this, WordText(Word::FileCantFind, language) + QStringLiteral(" Vesrin.html"));
        return;
    }
    if (OpenUrl) OpenUrl(HelpAddress(page, context_.State.HelpContext));
}

void TForm1::AboutClick() {
    if (context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    ShowAboutBox(context_.Options, this);
}

void TForm1::MRadioClick() {
    if (context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    ShowRadioWindow(*this, context_);
}

void TForm1::MChatClick() {
    if (context_.Blocking.Active()) return;
    ChatNews->OpenChat();
}

void TForm1::ImHpClick() { HelpClick(); }

void TForm1::ImageAdvL1Click() {
    if (!MenuShown() || context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    OtherGamesWindow window(context_.Options, this);
    ApplyCursorsTo(window);
    ShowSideWindow(window);
}

void TForm1::ImageAdvL2Click() {
    if (!MenuShown() || context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    OtherEditionWindow window(context_.Options, this);
    ApplyCursorsTo(window);
    ShowSideWindow(window);
}

void TForm1::ImageAdvL3Click() {
    if (!MenuShown() || context_.Blocking.Active()) return;
    const QString address = Menu->StoreAddress();
    if (!address.isEmpty() && OpenUrl) OpenUrl(QUrl(address));
}

namespace {

SupportFacts FactsOf(const ProgramContext& context) {
    SupportFacts facts;
    facts.ProgramFolder = context.Files.Program;
    facts.SettingsFile = context.Files.SettingsFile;
    facts.HelpPage = FindHelpPage(QCoreApplication::applicationDirPath().toStdString());
    return facts;
}

} // namespace

void TForm1::ImageAdvR1Click() {
    if (!MenuShown() || context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    SupportWindow window(context_.Options, FactsOf(context_), this);
    ApplyCursorsTo(window);
    ShowSideWindow(window);
}

void TForm1::MLinksClick() {
    if (context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    LinksWindow window(context_.Options, FactsOf(context_), this);
    ApplyCursorsTo(window);
    ShowSideWindow(window);
}

void TForm1::ImAcClick() {
    if (!MenuShown() || context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    OpenAccountWindow(context_, *this);
    // The fifth row, the icon's lamp and its balloon follow the account.
    LayoutMainMenu();
}

void TForm1::ImageAdvR3Click() {
    if (!MenuShown() || context_.Blocking.Active()) return;
    PlayEffect("WOpenFo");
    OpenWorldStatistics(context_, *this);
}

void TForm1::ImageAdvR2Click() {
    if (!MenuShown() || context_.Blocking.Active()) return;
    OpenWorldTopTenFromMenu(context_, *this);
}

void TForm1::ImTRClick() {
    if (!MenuShown()) return;
    PlayEffect("WOpenFo");
    if (context_.State.AccountState >= 2) {
        OpenTournament(context_.Online.Account.User, context_.Online.Addresses);
        return;
    }
    ShowAttention(this, WordText(Word::TourLogInToAccount, LanguageOf(context_.Options)));
}

} // namespace vesrin
