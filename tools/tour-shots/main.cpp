// One real program window at a tournament table with three vesrin-bot players, for
// checking the lobby and the tournament table by eye: the window signs in, opens the
// lobby, takes seat 1 of a table and saves the screen; then three bots take the other
// seats, the window plays its seat through its own handlers, and in the second trick,
// with the move clocks running, the screen is saved again.
//
//   vesrin-tour-shots --service URL --bot PATH --out DIR [--table T]
//
// Run it under an X server with a service that runs its table server (take-shots.sh).

#include "app/ProgramContext.h"
#include "app/TForm1.h"
#include "app/TourTable.h"
#include "online/OnlineAccount.h"
#include "autoplay/ShotTool.h"
#include "autoplay/WindowShot.h"
#include "table-shots/SeatClicks.h"
#include "table/QorCardsButton.h"
#include "tournament/TFormTourTop10.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <vector>

namespace vesrin {
namespace {

bool Save(QWidget& window, const QString& file) {
    const QImage picture = window.screen()->grabWindow(0).toImage();
    const bool saved = picture.save(file);
    std::printf("%s %s\n", saved ? "saved" : "cannot save", qPrintable(file));
    std::fflush(stdout);
    return saved;
}

QorUser Player(const std::string& nick, const std::string& city, char sex) {
    QorUser user;
    user.Nick = nick;
    user.Pw = nick + "-pw";
    user.City = city;
    user.Country1 = "Norway";
    user.Country2 = "1-030";
    user.Sex = sex;
    user.EMail = "tour@example.org";
    user.DateR = "13.12.2026";
    user.R01 = user.R02 = user.R03 = "xxx";
    return user;
}

} // namespace
} // namespace vesrin

int main(int argc, char** argv) {
    using namespace vesrin;
    ShotTool tool(argc, argv);
    const std::string service = tool.Value("--service").value_or("http://127.0.0.1:8042");
    const QString bot = tool.Text("--bot", QStringLiteral("vesrin-bot"));
    const QString out = tool.OutFolder();
    const int table = tool.Number("--table", 3);

    const ServiceAddresses addresses = AddressesUnder(service);
    AccountService accounts(SharedServiceClient(), addresses);
    const std::vector<QorUser> players = {Player("Hana", "Bergen", 'W'), Player("Olav", "Oslo", 'M'),
                                          Player("Siri", "Tromso", 'W'), Player("Knut", "Bodo", 'M')};
    for (const QorUser& p : players) accounts.Create(p);
    OnlineAccount account;
    if (!accounts.SignIn(account, players[0].Nick, players[0].Pw)) {
        std::fprintf(stderr, "cannot sign in at %s\n", service.c_str());
        return 2;
    }

    QTemporaryDir programFolder;
    auto context = std::make_unique<ProgramContext>();
    context->Options.WindowSize = 1;
    context->Options.Speed = 6;
    context->Options.SoundOn = false;
    context->Player.Slot = 8;
    context->Places = LibraryPlaces::Beside(programFolder.path());
    context->Sound = std::make_unique<SilentSoundPlayer>();
    context->State.AccountState = 2;

    TForm1 form(*context);
    form.setWindowTitle(QStringLiteral("Vesrin - tournament"));
    context->State.CurrentScreen = Screen::Menu;
    form.ApplyWindowSize();
    form.LayoutMainMenu();
    form.move(0, 0);
    form.show();
    for (int i = 0; i < 100 && !(form.windowHandle() && form.windowHandle()->isExposed()); ++i) WaitShotMs(20);
    form.AskYesNo = [](const QString&) { return true; };
    form.ShowMessage = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };

    form.OpenTournament(account.User, addresses);
    TFTour4* lobby = form.Tour().LobbyWindow();
    if (lobby == nullptr) return 3;
    lobby->move(40, 60);
    WaitShotMs(800);
    lobby->ButtonSeat[static_cast<std::size_t>(table - 1)][0]->click();
    WaitShotMs(1500);
    Save(form, out + QStringLiteral("/tour-lobby.png"));

    // Three bots fill the table; the first deal closes the lobby.
    std::vector<std::unique_ptr<QProcess>> bots;
    for (std::size_t i = 1; i < players.size(); ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(bot, {QStringLiteral("tournament"), QStringLiteral("--service"), QString::fromStdString(service),
                             QStringLiteral("--nick"), QString::fromStdString(players[i].Nick), QStringLiteral("--password"),
                             QString::fromStdString(players[i].Pw), QStringLiteral("--table"), QString::number(table)});
        process->waitForStarted();
        WaitShotMs(1200);
        bots.push_back(std::move(process));
    }

    SeatClicks clicks(form);
    GameState& s = context->State;
    bool saved = false;
    for (int i = 0; i < 3000 && !saved; ++i) {
        WaitShotMs(100);
        if (context->Blocking.Active() || !s.InGame() || !s.TourMode) continue;
        // Into the second trick, waiting on a bot's move with the clocks counting.
        if (s.TrickNo >= 2 && s.Phase >= 1 && s.Phase <= 3 && form.Tour().Clocks().Running() && i % 10 == 0) {
            WaitShotMs(2500);
            saved = Save(form, out + QStringLiteral("/tour-game.png"));
            break;
        }
        if (s.StartState == 1 && s.Button7.Enabled) {
            form.Button7Click();
        } else if (s.Phase == PhaseOf::Passing && s.StartState == 2) {
            if (!clicks.PickPassCard(s) && s.Button7.Enabled) form.Button7Click();
        } else if (s.Phase == LocalSeat && s.StartState == 2) {
            WaitShotMs(1500); // the own clock counts a little first
            clicks.PlayCard(s);
        } else if (s.Button7.Enabled && s.Button7.Visible) {
            form.Button7Click();
        }
    }
    form.QuitClick();
    for (auto& process : bots) process->waitForFinished(20000);
    // The tournament top ten with the standing the game left (the one who left it is
    // booked), its sex sign drawn from the account.
    ClientValues me;
    me.Nick = players[0].Nick;
    TFormTourTop10 top(context->Options, SharedServiceClient(), PlainAddress(addresses.Tour), me, &form);
    top.show();
    for (int i = 0; i < 100 && !(top.windowHandle() && top.windowHandle()->isExposed()); ++i) WaitShotMs(20);
    WaitShotMs(500);
    Save(top, out + QStringLiteral("/tour-top-ten.png"));
    return saved ? 0 : 1;
}
