// The tournament tables of the real service with four vesrin-bot players on 127.0.0.1.

#include "ServiceFixture.h"

#include "net/TableFrames.h"
#include "online/ServiceReplies.h"

#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <csignal>

#include <sys/prctl.h>

namespace vesrin::test {
namespace {

constexpr int kBotWaitMs = 180000;

QString BotBinary() { return QString::fromLocal8Bit(std::getenv("VESRIN_BINARY_DIR")) + "/bin/vesrin-bot"; }

struct BotRun {
    std::unique_ptr<QProcess> Process = std::make_unique<QProcess>();
    std::string Out, Err;
    int Code = -1;
    int Seat = 0;
    std::vector<int> Totals, Results;
};

std::vector<int> NumbersAfter(const std::string& out, const std::string& word) {
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(word + " ", 0) != 0) continue;
        std::istringstream numbers(line.substr(word.size()));
        std::vector<int> values;
        int v = 0;
        while (numbers >> v) values.push_back(v);
        return values;
    }
    return {};
}

class TournamentServerTest : public ::testing::Test {
protected:
    // A service with the tournament tables; the move clock and the seat wait in seconds.
    void StartService(const QString& moveClock = "30", const QString& seatWait = "60", const std::string& db = {}) {
        service_ = ServiceWithTables(base_, {"--move-clock", moveClock, "--seat-wait", seatWait}, db);
        ASSERT_TRUE(service_ != nullptr);
        for (int i = 1; i <= 4; ++i) {
            const std::string nick = "Player" + std::to_string(i);
            ASSERT_EQ(Account(AccountCreate({nick, "secret" + std::to_string(i), "City" + std::to_string(i), "1-015", "",
                                             i % 2 == 0 ? 'W' : 'M', "a@b.c", "11.12.2026"})),
                      "ok");
        }
    }

    std::string Account(const ServiceRequest& r) { return service_->Call("/account", r).Body; }
    std::string Tour(const ServiceRequest& r) { return service_->Call("/tour", r).Body; }

    void StartBot(BotRun& bot, int player, int table, const QStringList& extra = {}) {
        bot.Process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        bot.Process->start(BotBinary(), QStringList{"tournament", "--service",
                                                    QStringLiteral("http://127.0.0.1:%1").arg(service_->Port()), "--nick",
                                                    QStringLiteral("Player%1").arg(player), "--password",
                                                    QStringLiteral("secret%1").arg(player), "--table",
                                                    QString::number(table), "--seed", QString::number(player)} +
                                            extra);
        ASSERT_TRUE(bot.Process->waitForStarted(kBotWaitMs));
    }

    static void Finish(BotRun& bot) {
        // The bot may have ended while the test's event loop ran: waitForFinished() is
        // false for a process that is already over.
        ASSERT_TRUE(bot.Process->state() == QProcess::NotRunning || bot.Process->waitForFinished(kBotWaitMs))
            << "the bot did not end";
        bot.Out = bot.Process->readAllStandardOutput().toStdString();
        bot.Err = bot.Process->readAllStandardError().toStdString();
        bot.Code = bot.Process->exitStatus() == QProcess::NormalExit ? bot.Process->exitCode() : -1;
        const std::vector<int> seat = NumbersAfter(bot.Out, "seat");
        bot.Seat = seat.empty() ? 0 : seat.front();
        bot.Totals = NumbersAfter(bot.Out, "totals");
        bot.Results = NumbersAfter(bot.Out, "results");
    }

    // Four bots at one table; extra[i] are the flags of player i + 1.
    std::vector<BotRun> PlayTable(int table, const std::vector<QStringList>& extra = {}) {
        std::vector<BotRun> bots(4);
        for (int i = 0; i < 4; ++i) StartBot(bots[i], i + 1, table, i < static_cast<int>(extra.size()) ? extra[i] : QStringList{});
        for (BotRun& bot : bots) Finish(bot);
        return bots;
    }

    // Score, games and rating of a player's standing.
    std::vector<long long> Standing(int player) {
        const auto fields = RecordFields(RecordAfterDollar(Tour(StandingRead(42, "Player" + std::to_string(player)))));
        std::vector<long long> values;
        for (std::size_t i = 1; i <= 3 && i < fields.size(); ++i) values.push_back(std::stoll(fields[i]));
        return values;
    }

    std::vector<std::string> SeatNicks(int table) {
        const auto records = OwnedRecords(Tour(TableListRead(42)), 10);
        if (records.size() != 10) return {};
        const auto fields = RecordFields(records[static_cast<std::size_t>(10 - table)]);
        std::vector<std::string> nicks;
        for (int seat = 1; seat <= 4; ++seat) nicks.push_back(fields.at(7 + 8 * static_cast<std::size_t>(seat - 1)));
        return nicks;
    }

    // Connects to a table and sends "connect" with the seat, as the program does.
    bool SayConnect(QTcpSocket& socket, int table, int seat) {
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(base_ + table));
        if (!socket.waitForConnected(20000)) return false;
        const std::string frame = EncodeFrame("connect" + std::to_string(seat), seat).value();
        socket.write(frame.data(), static_cast<qint64>(frame.size()));
        return socket.waitForBytesWritten(20000);
    }

    std::unique_ptr<ServiceProcess> service_;
    int base_ = 0;
};

long long ExpectedRating(long long score, long long games) {
    return std::clamp(static_cast<long long>(std::llround(static_cast<double>(score) / (10.0 * games))), -99LL, 99LL);
}

// The whole games run once on SQLite and once on PostgreSQL.
class TournamentGames : public TournamentServerTest, public ::testing::WithParamInterface<Backend> {};

TEST_P(TournamentGames, AWholeGameEndsAtTheTablesLimitAndCountsForTheStandings) {
    struct Case {
        const char* Name;
        int Table;
        int Limit;
        bool Illegal; // player 2 also sends a forbidden card and a card out of turn
    };
    const Case cases[] = {
        {"table 3 ends at 50", 3, 50, false},
        {"table 7 ends at 100", 7, 100, false},
        {"forbidden and out-of-turn cards are ignored", 5, 50, true},
    };
    std::string db;
    if (GetParam() == Backend::Postgres) {
        db = FreshPostgresDatabase();
        if (db.empty()) GTEST_SKIP() << "no PostgreSQL server installed";
    }
    StartService("30", "60", db);
    std::vector<long long> score(5, 0);
    std::vector<long long> games(5, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<BotRun> bots = PlayTable(c.Table, {{}, c.Illegal ? QStringList{"--send-illegal"} : QStringList{}});
        std::vector<int> seats;
        for (const BotRun& bot : bots) {
            EXPECT_EQ(bot.Code, 0) << bot.Out << bot.Err;
            seats.push_back(bot.Seat);
        }
        std::sort(seats.begin(), seats.end());
        EXPECT_EQ(seats, (std::vector<int>{1, 2, 3, 4})) << "every seat once";
        if (::testing::Test::HasFailure()) return;

        // All four copies saw the same game, and it ended at this table's limit.
        for (const BotRun& bot : bots) {
            EXPECT_EQ(bot.Totals, bots[0].Totals);
            EXPECT_EQ(bot.Results, bots[0].Results);
        }
        ASSERT_EQ(bots[0].Totals.size(), 4u);
        const int highest = *std::max_element(bots[0].Totals.begin(), bots[0].Totals.end());
        EXPECT_GE(highest, c.Limit);
        EXPECT_LT(highest, c.Limit + 26);

        // The server's own results went into the standings: one more game each and the
        // result of the player's seat.
        for (int player = 1; player <= 4; ++player) {
            const BotRun& bot = bots[static_cast<std::size_t>(player - 1)];
            score[player] += bots[0].Results[static_cast<std::size_t>(bot.Seat - 1)];
            games[player] += 1;
            EXPECT_EQ(Standing(player), (std::vector<long long>{score[player], games[player],
                                                                ExpectedRating(score[player], games[player])}))
                << "Player" << player;
        }
        // The finished table is free again.
        EXPECT_EQ(SeatNicks(c.Table), (std::vector<std::string>{"X", "X", "X", "X"}));
    }

    // The tournament top ten by score lists the four players in the order of their score.
    const auto top = OwnedRecords(Tour(TourTopTenRead('s', 42)), 10);
    ASSERT_EQ(top.size(), 4u);
    long long previous = 1LL << 40;
    for (const std::string& record : top) {
        const auto fields = RecordFields(record);
        const int player = fields.at(4).back() - '0';
        EXPECT_EQ(std::stoll(fields.at(3)), score[static_cast<std::size_t>(player)]);
        EXPECT_EQ(fields.at(7), player % 2 == 0 ? "W" : "M") << "the sex sign of the player's account";
        EXPECT_LE(std::stoll(fields.at(3)), previous);
        previous = std::stoll(fields.at(3));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, TournamentGames, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

TEST_F(TournamentServerTest, APlayerWhoLeavesMidHandEndsTheGameForTheOthers) {
    struct Case {
        const char* Name;
        QString Flag; // how player 3 goes after five tricks
        int Table;
    };
    const Case cases[] = {
        {"the connection closes", "--drop-after", 4},
        {"the player says disA", "--leave-after", 8},
    };
    StartService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<BotRun> bots = PlayTable(c.Table, {{}, {}, {c.Flag, "5"}});
        const int leaver = bots[2].Seat;
        ASSERT_NE(leaver, 0) << bots[2].Out << bots[2].Err;
        EXPECT_EQ(bots[2].Code, 3);
        for (int i : {0, 1, 3}) {
            EXPECT_EQ(bots[static_cast<std::size_t>(i)].Code, 3) << bots[static_cast<std::size_t>(i)].Err;
            EXPECT_NE(bots[static_cast<std::size_t>(i)].Err.find("(seat " + std::to_string(leaver) + ") interrupted the game!"),
                      std::string::npos)
                << bots[static_cast<std::size_t>(i)].Err;
            EXPECT_TRUE(bots[static_cast<std::size_t>(i)].Results.empty()) << "no game was summed up";
        }
        // The seats are free, and only the leaver's standing changed.
        EXPECT_EQ(SeatNicks(c.Table), (std::vector<std::string>{"X", "X", "X", "X"}));
    }
    // The leaver scores as if he had reached the limit alone: -150 at table 4, -300 at 8.
    EXPECT_EQ(Standing(3), (std::vector<long long>{-450, 2, ExpectedRating(-450, 2)}));
    for (int player : {1, 2, 4}) EXPECT_EQ(Standing(player), (std::vector<long long>{0, 0, 0}));
}

TEST_F(TournamentServerTest, APlayerWhoStopsMovingGetsTheServersTimeOut) {
    StartService("5");
    std::vector<BotRun> bots = PlayTable(9, {{"--stop-after", "3"}});
    const int stopper = bots[0].Seat;
    ASSERT_NE(stopper, 0);
    EXPECT_EQ(bots[0].Code, 3) << "the server closes the stopped player's connection";
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(bots[static_cast<std::size_t>(i)].Code, 3);
        EXPECT_NE(bots[static_cast<std::size_t>(i)].Err.find("(seat " + std::to_string(stopper) + ") time is up!"),
                  std::string::npos)
            << bots[static_cast<std::size_t>(i)].Err;
    }
    EXPECT_EQ(Standing(1), (std::vector<long long>{-300, 1, -30}));
    EXPECT_EQ(SeatNicks(9), (std::vector<std::string>{"X", "X", "X", "X"}));
}

TEST_F(TournamentServerTest, ABotThatCannotPlaySaysWhy) {
    StartService();
    // Table 6 is full in the registry.
    for (int player = 1; player <= 4; ++player) {
        const ClientValues me{"Player" + std::to_string(player), 0, 0, 0, "1-015", "City", 'M', "127.0.0.1"};
        ASSERT_EQ(Tour(SeatWrite(42, 6, player, SeatAction::Take, me, "secret" + std::to_string(player))), "ok");
    }
    struct Case {
        const char* Name;
        QString Service;
        QString Password;
        int Table;
        int Code;
    };
    const QString here = QStringLiteral("http://127.0.0.1:%1").arg(service_->Port());
    const Case cases[] = {
        {"no service", QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort()), "secret1", 1, 1},
        {"no free seat", here, "secret1", 6, 2},
        {"a wrong password", here, "wrong", 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QProcess bot;
        bot.start(BotBinary(), {"tournament", "--service", c.Service, "--nick", "Player1", "--password", c.Password,
                                "--table", QString::number(c.Table)});
        ASSERT_TRUE(bot.waitForFinished(kBotWaitMs));
        EXPECT_EQ(bot.exitCode(), c.Code) << bot.readAllStandardError().toStdString();
    }
}

TEST_F(TournamentServerTest, PlayersWhoseTableDoesNotFillAreLetGo) {
    StartService("30", "1");
    const ClientValues one{"Player1", 0, 0, 0, "1-015", "City1", 'M', "127.0.0.1"};
    ASSERT_EQ(Tour(SeatWrite(42, 5, 1, SeatAction::Take, one, "secret1")), "ok");
    QTcpSocket socket;
    ASSERT_TRUE(SayConnect(socket, 5, 1));
    // After the seat wait of one second the server closes the connection and frees the seat.
    EXPECT_TRUE(socket.waitForDisconnected(60000));
    EXPECT_EQ(SeatNicks(5), (std::vector<std::string>{"X", "X", "X", "X"}));

    // A seat whose player never connects is freed too.
    ASSERT_EQ(Tour(SeatWrite(42, 4, 1, SeatAction::Take, one, "secret1")), "ok");
    for (int i = 0; i < 1200 && SeatNicks(4)[0] != "X"; ++i) QThread::msleep(50);
    EXPECT_EQ(SeatNicks(4), (std::vector<std::string>{"X", "X", "X", "X"}));
}

TEST_F(TournamentServerTest, OnlyTheSeatsHolderSitsDownAtTheTable) {
    StartService();
    // Nobody holds seat 1 of table 2: a connection that claims it is closed at once.
    QTcpSocket socket;
    ASSERT_TRUE(SayConnect(socket, 2, 1));
    EXPECT_TRUE(socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(20000));

    // Seats fill in order; a player sits at one place only and leaves only his own seat.
    ClientValues one{"Player1", 0, 0, 0, "1-015", "City1", 'M', "127.0.0.1"};
    ClientValues two{"Player2", 0, 0, 0, "1-015", "City2", 'M', "127.0.0.1"};
    const ClientValues free;
    EXPECT_FALSE(HasMarker(Tour(SeatWrite(42, 2, 2, SeatAction::Take, two, "secret2")), "ok")) << "seat 1 is free";
    EXPECT_EQ(Tour(SeatWrite(42, 2, 1, SeatAction::Take, one, "secret1")), "ok");
    EXPECT_FALSE(HasMarker(Tour(SeatWrite(42, 6, 1, SeatAction::Take, one, "secret1")), "ok")) << "a second place";
    EXPECT_EQ(Tour(SeatWrite(42, 2, 2, SeatAction::Take, two, "secret2")), "ok");
    EXPECT_TRUE(HasMarker(Tour(SeatWrite(42, 2, 1, SeatAction::Leave, free, "secret2")), "no")) << "another's seat";
    EXPECT_EQ(Tour(SeatWrite(42, 2, 2, SeatAction::Leave, free, "secret2")), "ok");
    EXPECT_EQ(SeatNicks(2), (std::vector<std::string>{"Player1", "X", "X", "X"}));

    // A seated player whose connection closes before the table fills gives his seat back.
    QTcpSocket seated;
    ASSERT_TRUE(SayConnect(seated, 2, 1));
    seated.disconnectFromHost();
    // The server frees only a seat it gave: a refused connection would leave it taken.
    for (int i = 0; i < 600 && SeatNicks(2)[0] != "X"; ++i) QThread::msleep(50);
    EXPECT_EQ(SeatNicks(2), (std::vector<std::string>{"X", "X", "X", "X"}));
}

} // namespace
} // namespace vesrin::test
