// A copy's link to a tournament table, with a bare server in place of the table server.

#include "LinkTestSupport.h"

#include "engine/HandQueries.h"
#include "engine/Seats.h"
#include "net/TableFrames.h"
#include "net/TableServerLink.h"

#include <QHostAddress>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

namespace vesrin::test {
namespace {

std::string Frame(const std::string& payload, int seat) { return EncodeFrame(payload, seat).value(); }

// A copy of the program at a tournament table: engine, computer players and the link.
class TourCopy : public EngineObserver {
public:
    TourCopy() : Flow(State, *this, Players, 7), Link(Flow) {
        State.CardFlight = false;
        Link.Hooks.ChatReceived = [this](int seat, const std::string& text) { Chats.emplace_back(seat, text); };
        Link.Hooks.DealArriving = [this](bool first) { FirstDeals += first ? 1 : 0; };
        Link.Hooks.TableFinished = [this] { ++Finished; };
        Link.Hooks.PlayerLeft = [this](int seat) { Left = seat; };
        Link.Hooks.TimeRanOut = [this](int seat) { TimedOut = seat; };
        Link.Hooks.ConnectionLost = [this] { ++Lost; };
        Link.Hooks.ConnectionFailed = [this] { ++Failed; };
    }
    void Announce(std::string_view payload) override { Link.SendFrame(payload); }

    GameState State;
    DecisionListPlayers Players;
    GameFlow Flow;
    TableServerLink Link;
    std::vector<std::pair<int, std::string>> Chats;
    int FirstDeals = 0, Finished = 0, Lost = 0, Failed = 0, Left = 0, TimedOut = 0;
};

class TourLink : public ::testing::Test {
protected:
    // The copy sits at `tourSeat` of `table` and the server has its connection.
    void Open(int tourSeat, int table) {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        copy.Link.Open(QStringLiteral("127.0.0.1"), server.serverPort(), tourSeat, table);
        ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
        table_ = std::make_unique<RawPeer>(server.nextPendingConnection());
        table_->Socket().setParent(nullptr);
        ASSERT_EQ(table_->Take(50), Frame("connect" + std::to_string(tourSeat), tourSeat));
        EXPECT_EQ(copy.Link.TableLinkState(), TableServerLink::Linked);
    }
    void Deal() {
        table_->Send(EncodeDeal(SortedDeal()));
        ASSERT_TRUE(WaitFor([&] { return copy.State.HandCount[4] == 13; }));
    }

    QTcpServer server;
    TourCopy copy;
    std::unique_ptr<RawPeer> table_;
};

TEST_F(TourLink, EachSeatGetsItsBlockAndTheTablesRules) {
    struct Case {
        int TourSeat;
        int Table;
        bool Limit50;
    };
    for (const Case c : {Case{1, 3, true}, Case{2, 7, false}, Case{3, 5, true}, Case{4, 6, false}}) {
        SCOPED_TRACE(c.TourSeat);
        TourCopy copy;
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        copy.Link.Open(QStringLiteral("127.0.0.1"), server.serverPort(), c.TourSeat, c.Table);
        ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
        RawPeer table(server.nextPendingConnection());
        table.Socket().setParent(nullptr);
        table.Take(50);
        const DealData deal = SortedDeal();
        table.Send(EncodeDeal(deal));
        const GameState& s = copy.State;
        ASSERT_TRUE(WaitFor([&] { return s.HandCount[4] == 13; }));
        EXPECT_TRUE(s.TourMode);
        EXPECT_EQ(s.TourSeat, c.TourSeat);
        EXPECT_EQ(s.ProfileSlot, 8);
        EXPECT_TRUE(s.ShootMoon);
        EXPECT_EQ(s.Limit50, c.Limit50);
        EXPECT_EQ(copy.FirstDeals, 1);
        // TourSeat n holds deck block 5 - n, and every other player sits where the
        // seating table shows him.
        for (int tourSeat = 1; tourSeat <= 4; ++tourSeat) {
            const int seat = LocalSeatOfNetSeat(c.TourSeat, tourSeat);
            for (int i = 1; i <= 13; ++i) EXPECT_TRUE(HoldsCard(s, seat, deal.Deck[(4 - tourSeat) * 13 + i]));
        }
        // Only TourSeat 1 may begin.
        EXPECT_EQ(s.Button7.Enabled, c.TourSeat == 1);
    }
}

TEST_F(TourLink, FollowsTheRelayedMovesAndTwoFramesInOneRead) {
    Open(3, 8);
    Deal();
    GameState& s = copy.State;
    // The first hand passes. TourSeat 1 starts; the other two choices are only marked.
    table_->Send(Frame("h1000000", 1));
    ASSERT_TRUE(WaitFor([&] { return s.StartState == 2; }));
    for (int slot : {1, 2, 3}) copy.Flow.BottomHandClick(slot, MouseButton::Left);
    copy.Flow.Button7Click();
    EXPECT_EQ(table_->Take(50), Frame("h3010203", 3));
    EXPECT_EQ(s.Phase, PhaseOf::WaitingForExchange);
    // The exchange in table order from TourSeat 1: groups of 1, 3, 2, 4.
    table_->Send(Frame("h4040506010203070809101112", 1));
    ASSERT_TRUE(WaitFor([&] { return s.Phase >= 1 && s.Phase <= 4; }));
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(s.HandCount[seat], 13);

    // One trick: the cards of the other players come relayed, those of two players in a
    // row in one read; the copy plays its own.
    const int handBefore = s.HandCount[1] + s.HandCount[2] + s.HandCount[3];
    std::string pending;
    GameState probe = s;
    EngineObserver silent;
    DecisionListPlayers players;
    GameFlow ahead(probe, silent, players, 1);
    for (int pos = 1; pos <= 4; ++pos) {
        const int seat = probe.Phase;
        if (seat == 4) {
            if (!pending.empty()) table_->Send(pending);
            pending.clear();
            ASSERT_TRUE(WaitFor([&] { return s.Phase == 4; }));
            const int slot = LegalSlot(s, 4);
            ahead.PlayCard(4, slot, false);
            copy.Flow.BottomHandClick(slot, MouseButton::Left);
            EXPECT_EQ(table_->Take(50), Frame("h9" + std::string(slot < 10 ? "0" : "") + std::to_string(slot), 3));
            continue;
        }
        const int slot = LegalSlot(probe, seat);
        pending += Frame("h9" + std::string(slot < 10 ? "0" : "") + std::to_string(slot), NetSeatOfLocalSeat(3, seat));
        ahead.PlayCard(seat, slot, false);
    }
    if (!pending.empty()) table_->Send(pending);
    ASSERT_TRUE(WaitFor([&] { return s.Phase == PhaseOf::TrickFull; }));
    EXPECT_EQ(s.HandCount[1] + s.HandCount[2] + s.HandCount[3], handBefore - 3);
    EXPECT_FALSE(s.Button7.Enabled) << "only TourSeat 1 sweeps";
    table_->Send(Frame("ha00", 1));
    ASSERT_TRUE(WaitFor([&] { return s.TrickNo == 2 && s.Phase == probe.Leader; }));
}

TEST_F(TourLink, TheServersOwnFramesEndTheTable) {
    struct Case {
        const char* Name;
        std::string Frame;
        int Left, TimedOut;
    };
    const Case cases[] = {
        {"a player left", PlayerLeftFrame(2), 2, 0},
        {"a clock ran out", TimeOutFrame(4), 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TourCopy copy;
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        copy.Link.Open(QStringLiteral("127.0.0.1"), server.serverPort(), 1, 2);
        ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
        RawPeer table(server.nextPendingConnection());
        table.Socket().setParent(nullptr);
        table.Take(50);
        table.Send(EncodeDeal(SortedDeal()) + Frame("sHi", 2) + c.Frame);
        ASSERT_TRUE(WaitFor([&] { return copy.Left + copy.TimedOut != 0; }));
        EXPECT_EQ(copy.Left, c.Left);
        EXPECT_EQ(copy.TimedOut, c.TimedOut);
        EXPECT_EQ(copy.Chats, (std::vector<std::pair<int, std::string>>{{2, "Hi"}}));
        const GameState& s = copy.State;
        EXPECT_TRUE(s.GameOver);
        EXPECT_EQ(s.Phase, PhaseOf::GameFinished);
        EXPECT_FALSE(s.Button7.Enabled);
        EXPECT_TRUE(s.Button8.Enabled);
        EXPECT_EQ(copy.Link.TableLinkState(), TableServerLink::Finished);
        EXPECT_FALSE(copy.Link.IsOpen());
        EXPECT_TRUE(table.WaitClosed());
        EXPECT_EQ(copy.Lost, 0) << "the end was the server's, not a lost connection";
    }
}

TEST_F(TourLink, AfterTheEndOfTheTableALeaverChangesNothingButAClockStill) {
    Open(2, 4);
    Deal();
    table_->Send(TableFinishedFrame());
    ASSERT_TRUE(WaitFor([&] { return copy.Finished == 1; }));
    EXPECT_EQ(copy.Link.TableLinkState(), TableServerLink::Finished);
    EXPECT_TRUE(copy.State.Button7.Enabled) << "the summing up may begin";
    table_->Send(PlayerLeftFrame(3) + TimeOutFrame(1));
    ASSERT_TRUE(WaitFor([&] { return copy.TimedOut == 1; }));
    EXPECT_EQ(copy.Left, 0);
}

TEST_F(TourLink, ALostServerEndsARunningGameAndFailsAWaitingSeat) {
    Open(4, 9);
    // Before any deal the lobby handles the failure.
    table_->Socket().disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return copy.Failed == 1; }));
    EXPECT_TRUE(copy.Link.ConnFailed());
    EXPECT_EQ(copy.Lost, 0);

    TourCopy playing;
    playing.Link.Open(QStringLiteral("127.0.0.1"), server.serverPort(), 4, 9);
    ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
    RawPeer table(server.nextPendingConnection());
    table.Socket().setParent(nullptr);
    table.Take(50);
    table.Send(EncodeDeal(SortedDeal()));
    ASSERT_TRUE(WaitFor([&] { return playing.State.HandCount[4] == 13; }));
    table.Socket().disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return playing.Lost == 1; }));
    EXPECT_TRUE(playing.State.GameOver);
    EXPECT_TRUE(playing.State.Button8.Enabled);
    EXPECT_EQ(playing.Failed, 0);

    // Nobody listening: the connection fails.
    TourCopy refused;
    const quint16 port = server.serverPort();
    server.close();
    refused.Link.Open(QStringLiteral("127.0.0.1"), port, 1, 1);
    ASSERT_TRUE(WaitFor([&] { return refused.Failed == 1; }));
}

TEST_F(TourLink, SendsChatLeavingAndTheClockInFrames) {
    Open(2, 1);
    copy.Link.SendChat("Hello");
    EXPECT_EQ(table_->Take(50), Frame("sHello", 2));
    copy.Link.SendTimeOut();
    EXPECT_EQ(table_->Take(50), Frame("TOut", 2));
    copy.Link.Leave();
    EXPECT_EQ(table_->Take(50), Frame("disA", 2));
    EXPECT_TRUE(table_->WaitClosed());
    EXPECT_EQ(copy.Failed + copy.Lost, 0) << "leaving is no failure";
}

} // namespace
} // namespace vesrin::test
