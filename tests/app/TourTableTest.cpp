// The main window at a tournament table of the real service's table server, offscreen,
// with three vesrin-bot players at the other seats.

#include "ServiceFixture.h"
#include "TableWindowFixture.h"

#include "app/AppRecords.h"
#include "app/TourTable.h"
#include "net/TableServerLink.h"
#include "online/OnlineAccount.h"
#include "table/PictureElement.h"
#include "table/QorCardsButton.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>
#include <random>

namespace vesrin::test {
namespace {

class TourTableWindow : public TableWindowTest {
protected:
    void SetUp() override { StartService(true); }
    // A service with its table server, or with the registry alone.
    void StartService(bool tables) {
        std::mt19937 random(std::random_device{}());
        for (int attempt = 0; attempt < 5 && !(service_ && service_->Started()); ++attempt) {
            const int base = tables ? FreeTableBase(random) : 0;
            ASSERT_TRUE(base != 0 || !tables);
            service_ = std::make_unique<ServiceProcess>(
                std::string(), tables ? QStringList{"--rate-limit", "0", "--tour-port", QString::number(base),
                                                    "--move-clock", "40"}
                                      : QStringList{"--rate-limit", "0"});
        }
        ASSERT_TRUE(service_ && service_->Started());
        addresses_ = AddressesUnder("http://127.0.0.1:" + std::to_string(service_->Port()));
        AccountService accounts(SharedServiceClient(), addresses_);
        for (const char* nick : {"Hana", "Player2", "Player3", "Player4"}) {
            QorUser user;
            user.Nick = nick;
            user.Pw = std::string(nick) + "-pw";
            user.City = "Bergen";
            user.Country1 = "Norway";
            user.Country2 = "1-030";
            user.Sex = 'W';
            user.R01 = user.R02 = user.R03 = "xxx";
            ASSERT_EQ(accounts.Create(user), CreateResult::Created);
        }
        ASSERT_TRUE(accounts.SignIn(account_, "Hana", "Hana-pw"));
    }
    void TearDown() override {
        for (auto& bot : bots_) bot->waitForFinished(30000);
    }

    // The window opens the lobby from the menu and takes seat 1 of the table.
    void SitDown(int table) {
        MakeWindow();
        form->ShowMessage = [this](const QString& text) { messages.push_back(text); };
        form->Tour().Attention = [this](const QString& line1, const QString& line2) {
            messages.push_back(line1 + "|" + line2);
        };
        context->Hooks.GameFinished = [this](const GameState&) {
            ++finished;
            recorded = FinishedGameOf(*context, {});
        };
        // Signed in, the tournament picture of the menu opens the lobby.
        context->Online.Account = account_;
        context->Online.Addresses = addresses_;
        context->State.AccountState = int(AccountState::SignedIn);
        form->ImTRClick();
        TFTour4* lobby = form->Tour().LobbyWindow();
        ASSERT_NE(lobby, nullptr);
        EXPECT_TRUE(lobby->isVisible());
        lobby->ButtonSeat[static_cast<std::size_t>(table - 1)][0]->click();
        ASSERT_EQ(form->Tour().Lobby()->Seat(), (LobbySeat{table, 1}));
    }
    // ... and three bots fill the rest.
    void SitDownWithBots(int table) {
        SitDown(table);
        for (int player = 2; player <= 4; ++player) {
            auto bot = std::make_unique<QProcess>();
            bot->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
            bot->start(QString::fromLocal8Bit(std::getenv("VESRIN_BINARY_DIR")) + "/bin/vesrin-bot",
                       {"tournament", "--service", QStringLiteral("http://127.0.0.1:%1").arg(service_->Port()), "--nick",
                        QStringLiteral("Player%1").arg(player), "--password", QStringLiteral("Player%1-pw").arg(player),
                        "--table", QString::number(table), "--seed", QString::number(player)});
            ASSERT_TRUE(bot->waitForStarted());
            bots_.push_back(std::move(bot));
            // Seats fill in order: each bot sits before the next one looks for a seat.
            ASSERT_TRUE(WaitUntil([&] {
                const ServiceReply reply =
                    SharedServiceClient().Send(PlainAddress(addresses_.Tour), SeatRead(kServiceGameId, table, player));
                return ReadSeat(reply.Body).Nick != "X";
            }));
        }
    }

    // Lets events run until the condition holds (the other seats move over the network).
    bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 60000, bool play = false) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (done()) return true;
            if (play && !context->Blocking.Active()) LocalMove();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            SampleClocks();
        }
        return done();
    }
    // The local player's own steps only: the other seats are people at other programs.
    void LocalMove() {
        GameState& s = State();
        if (!s.InGame() || !s.TourMode || s.Phase == PhaseOf::GameFinished) return;
        const bool own = (s.StartState == 1 && s.Button7.Enabled) || s.Phase == PhaseOf::Passing ||
                         (s.StartState == 2 && s.Phase == LocalSeat) || s.Button7.Enabled;
        if (own) Step();
    }
    void SampleClocks() {
        // The totals before the summing up turns them into results.
        const GameState& s = State();
        if (s.InGame() && s.TourMode && s.Phase != PhaseOf::GameFinished)
            highestTotal = std::max({s.Totals[1], s.Totals[2], s.Totals[3], s.Totals[4]});
        for (int seat = 1; seat <= 4; ++seat)
            if (form->Tour().ImTimer[seat]->isVisible() && form->Tour().Clocks().Shown(seat) > 0) clockSeen = true;
    }

    std::unique_ptr<ServiceProcess> service_;
    ServiceAddresses addresses_;
    OnlineAccount account_;
    std::vector<std::unique_ptr<QProcess>> bots_;
    std::vector<QString> messages;
    std::optional<FinishedGame> recorded;
    bool clockSeen = false;
    int highestTotal = 0;
};

TEST_F(TourTableWindow, AWholeGameAtTableThreeEndsAtFiftyAndGoesIntoTheRecords) {
    SitDownWithBots(3);
    ASSERT_TRUE(WaitUntil([&] { return State().InGame() && State().TourMode; }));
    EXPECT_TRUE(form->Tour().LobbyWindow() == nullptr || !form->Tour().LobbyWindow()->isVisible())
        << "the first deal closes the lobby";
    EXPECT_EQ(State().TourSeat, 1);
    EXPECT_EQ(State().ProfileSlot, 8);
    EXPECT_TRUE(State().Limit50);
    EXPECT_TRUE(State().ShootMoon);
    EXPECT_EQ(State().SeatNames[4], "Hana");
    for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(State().SeatNames[seat].rfind("Player", 0), 0u) << seat;

    ASSERT_TRUE(WaitUntil([&] { return State().Phase == PhaseOf::GameFinished && State().Button8.Enabled; }, 240000, true))
        << "hand " << State().HandNo << " trick " << State().TrickNo << " phase " << State().Phase << " start "
        << State().StartState << " button7 " << State().Button7.Enabled << " link "
        << form->Tour().Link().TableLinkState() << " totals " << State().Totals[1] << "/" << State().Totals[2] << "/"
        << State().Totals[3] << "/" << State().Totals[4] << " blocking " << context->Blocking.Active() << " visible7 "
        << form->Button7->isEnabled();
    EXPECT_TRUE(clockSeen) << "the move clocks showed at the seats";
    EXPECT_GE(highestTotal, 50);
    EXPECT_LT(highestTotal, 50 + 26 + 1) << "the game ends with the hand that reaches 50";
    // Seat 1 may sum up before the server's "e" is in; the end of the table follows.
    EXPECT_TRUE(WaitUntil([&] { return form->Tour().Link().TableLinkState() == TableServerLink::Finished; }, 30000));
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();

    form->Button8Click();
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->Kind, GameKind::Tournament);
    EXPECT_EQ(recorded->GameNo, 1);
    EXPECT_TRUE(recorded->TournamentSeatOne) << "seat 1 counts the tournament game in the statistics";
    EXPECT_NE(recorded->HistoryName.find("Hana"), std::string::npos);
    EXPECT_NE(recorded->HistoryName.find("Player2"), std::string::npos);
    // The result is what the standing gained, as the server computed it.
    const ServiceReply standing = SharedServiceClient().Send(PlainAddress(addresses_.Tour), StandingRead(kServiceGameId, "Hana"));
    const std::optional<Standing> after = ReadStanding(standing.Body);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->Kon, 1);
    EXPECT_EQ(recorded->GameResult, after->Score);
    EXPECT_EQ(recorded->TournamentRating, static_cast<double>(after->Rating));
    EXPECT_FALSE(State().TourMode);
    EXPECT_TRUE(form->MenuShown());
    ASSERT_NE(form->Tour().LobbyWindow(), nullptr) << "the lobby opens again";
    EXPECT_EQ(form->Tour().Lobby()->Player().Kon, 1);
}

TEST_F(TourTableWindow, TheOwnClockRunningOutLosesTheGameOnTime) {
    SitDownWithBots(7);
    ASSERT_TRUE(WaitUntil([&] { return State().InGame() && State().TourMode; }));
    EXPECT_FALSE(State().Limit50) << "table 7 plays to 100";
    // The window does not move: its own clock counts down from 26 seconds.
    ASSERT_TRUE(WaitUntil([&] { return State().Phase == PhaseOf::GameFinished; }, 60000));
    EXPECT_EQ(std::count(sound->Played.begin(), sound->Played.end(), "STimerA"), 18);
    EXPECT_EQ(std::count(sound->Played.begin(), sound->Played.end(), "STimerB"), 7);
    EXPECT_NE(std::find(sound->Played.begin(), sound->Played.end(), "WWrongs"), sound->Played.end());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "You lose!|Your time is up!");
    EXPECT_TRUE(State().Button8.Enabled);
    EXPECT_EQ(State().Button8.Caption, StepCaption::ExitToMenu);
    EXPECT_FALSE(State().Button7.Enabled);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(form->Tour().Clocks().Shown(seat), MoveClocks::kCleared);
}

TEST_F(TourTableWindow, ATableServerThatDoesNotAnswerFreesTheSeatWithAMessage) {
    service_.reset();
    StartService(false); // the registry answers, no table listens
    SitDown(5);
    TFTour4* lobby = form->Tour().LobbyWindow();
    ASSERT_TRUE(WaitUntil([&] { return !messages.empty(); }, 20000));
    EXPECT_EQ(messages.front(), "Server connection error!");
    EXPECT_FALSE(form->Tour().Lobby()->Seat().Held());
    const ServiceReply reply = SharedServiceClient().Send(PlainAddress(addresses_.Tour), SeatRead(kServiceGameId, 5, 1));
    EXPECT_EQ(ReadSeat(reply.Body).Nick, "X");
    EXPECT_EQ(ReadSeat(reply.Body).Sex, 'M');
    ASSERT_EQ(form->Tour().LobbyWindow(), lobby);
    EXPECT_TRUE(lobby->ButtonOk->isEnabled()) << "the lobby may close again";
    EXPECT_FALSE(State().InGame());
}

TEST_F(TourTableWindow, ExitToMenuBeforeTheTableEndsBooksTheGameTheServerCounts) {
    SitDownWithBots(2); // a table that plays to 50
    ASSERT_TRUE(WaitUntil([&] { return State().InGame() && State().TourMode; }));
    // The player at seat 1 sums the game up and leaves for the menu at once, without
    // waiting for the server to end the table. The server is held up from the sweep of
    // each hand's last trick until the hand is accounted: at the end of the game the end
    // of the hand reaches it only while the program already asks for the standing.
    const auto service = static_cast<pid_t>(service_->ProcessId());
    struct Resume {
        pid_t Pid;
        ~Resume() { ::kill(Pid, SIGCONT); }
    } resume{service};
    bool held = false;
    QElapsedTimer clock;
    clock.start();
    while (State().Phase != PhaseOf::LimitReached && clock.elapsed() < 240000) {
        if (!context->Blocking.Active()) LocalMove();
        if (!held && State().TrickNo == 14) held = ::kill(service, SIGSTOP) == 0;
        if (held && State().Phase == PhaseOf::HandAccounted) held = ::kill(service, SIGCONT) != 0;
        if (State().Phase == PhaseOf::LimitReached) break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(State().Phase, PhaseOf::LimitReached);
    ASSERT_TRUE(held) << "the server has not seen the end of the last hand";
    QTimer::singleShot(500, [service] { ::kill(service, SIGCONT); });
    ASSERT_NE(form->Tour().Link().TableLinkState(), TableServerLink::Finished);
    Step();
    ASSERT_EQ(State().Phase, PhaseOf::GameFinished);
    const int ownSumUp = State().GameScore;
    form->Button8Click();

    ASSERT_TRUE(recorded.has_value());
    const ServiceReply standing = SharedServiceClient().Send(PlainAddress(addresses_.Tour), StandingRead(kServiceGameId, "Hana"));
    const std::optional<Standing> after = ReadStanding(standing.Body);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->Kon, 1) << "the game was counted once";
    EXPECT_EQ(recorded->GameResult, after->Score) << "the result the standing gained, not 0";
    EXPECT_EQ(recorded->GameResult, ownSumUp) << "the server's referee sums up as the table did";
    EXPECT_EQ(recorded->TournamentRating, static_cast<double>(after->Rating));
    ASSERT_NE(form->Tour().Lobby(), nullptr);
    EXPECT_EQ(form->Tour().Lobby()->Player().Kon, 1) << "the lobby reads the standing with the game";
    EXPECT_EQ(form->Tour().Lobby()->Player().Score, after->Score);

    // The tournament top ten draws the player's flag and sex sign from the account.
    const ServiceReply top = SharedServiceClient().Send(PlainAddress(addresses_.Tour), TourTopTenRead('k', kServiceGameId));
    const TourTopTen entries = ReadTourTopTen(top.Body);
    const auto hana = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.Nick == "Hana"; });
    ASSERT_NE(hana, entries.end());
    EXPECT_EQ(hana->Country, "1-030");
    EXPECT_EQ(hana->R07, "W");
}

} // namespace
} // namespace vesrin::test
