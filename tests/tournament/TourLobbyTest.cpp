#include "ServiceFixture.h"

#include "online/OnlineAccount.h"
#include "tournament/TourLobby.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vesrin {
namespace {

// Records what the lobby asks of the table link; the table server is not part of these
// tests, the registry of the real service is.
struct RecordedLink : TourLinkPort {
    std::vector<std::string> Calls;
    void Open(const std::string& host, int port, int tourSeat, int table) override {
        Calls.push_back("open " + host + ":" + std::to_string(port) + " seat " + std::to_string(tourSeat) + " table " +
                        std::to_string(table));
    }
    void Send(std::string_view payload) override { Calls.push_back("send " + std::string(payload)); }
    void Close() override { Calls.push_back("close"); }
};

QorUser Account(const std::string& nick) {
    QorUser user;
    user.Nick = nick;
    user.Pw = nick + "-secret";
    user.City = "Lyon";
    user.Country1 = "France";
    user.Country2 = "1-015";
    user.Sex = 'W';
    return user;
}

class TourLobbyTest : public ::testing::Test {
protected:
    void Start(const QStringList& extra = {"--rate-limit", "0"}) {
        service_ = std::make_unique<test::ServiceProcess>(std::string(), extra);
        ASSERT_TRUE(service_->Started());
        addresses_ = AddressesUnder("http://127.0.0.1:" + std::to_string(service_->Port()));
        AccountService accounts(client_, addresses_);
        for (const char* nick : {"Ann", "Bob", "Cid", "Me"}) {
            QorUser user = Account(nick);
            user.R01 = user.R02 = user.R03 = "xxx";
            ASSERT_EQ(accounts.Create(user), CreateResult::Created);
        }
    }
    void SetUp() override { Start(); }

    // A player's lobby, opened and refreshed.
    std::unique_ptr<TourLobby> Lobby(const std::string& nick, const std::string& address = "1.2.3.4",
                                     TourLinkPort* link = nullptr) {
        auto lobby = std::make_unique<TourLobby>(client_, PlainAddress(addresses_.Tour), link);
        lobby->Open(Account(nick), address);
        lobby->Refresh();
        return lobby;
    }
    ClientValues SeatInRegistry(int table, int seat) {
        const ServiceReply reply = client_.Send(PlainAddress(addresses_.Tour), SeatRead(kServiceGameId, table, seat));
        EXPECT_TRUE(reply.Connected);
        return ReadSeat(reply.Body);
    }
    static const SeatButton& Button(const TourLobby& lobby, int t, int k) {
        return lobby.Look().Seats[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)];
    }

    std::unique_ptr<test::ServiceProcess> service_;
    ServiceAddresses addresses_;
    ServiceClient client_;
};

TEST_F(TourLobbyTest, OpeningReadsTheStandingTheTablesAndTheServer) {
    RecordedLink link;
    const auto me = Lobby("Me", "1.2.3.4", &link);
    EXPECT_TRUE(me->StandingWasRead());
    EXPECT_EQ(me->Player().Nick, "Me");
    EXPECT_EQ(me->Player().Score, 0);
    EXPECT_EQ(me->Player().Country, "1-015");
    EXPECT_EQ(me->Player().City, "Lyon");
    EXPECT_EQ(me->Player().Sex, 'W');
    EXPECT_EQ(me->Player().IP, "1.2.3.4");
    EXPECT_TRUE(me->Place().has_value());
    EXPECT_TRUE(me->ServerUsable());
    EXPECT_EQ(WelcomeShown(me->Info().Welcome), "Welcome to the Vesrin tournament!");
    EXPECT_EQ(me->Server().Host, "127.0.0.1");
    EXPECT_EQ(me->Server().BasePort, me->Tables()[0].Port - 1);
    EXPECT_EQ(me->Server().PortOf(3), me->Server().BasePort + 3);
    for (int t = 1; t <= 10; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Button(*me, t, 1).Look, SeatLook::TakeSeat);
        EXPECT_TRUE(Button(*me, t, 1).Enabled);
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(Button(*me, t, k).Look, SeatLook::Free);
    }
    EXPECT_TRUE(link.Calls.empty());
}

TEST_F(TourLobbyTest, SeatsFillInOrderAndTheTakerConnectsToHisTable) {
    RecordedLink link;
    auto me = Lobby("Me", "1.2.3.4", &link);
    ASSERT_EQ(me->TakeSeat(3, 1), TakeSeatResult::Seated);
    EXPECT_EQ(me->Seat(), (LobbySeat{3, 1}));
    ASSERT_EQ(link.Calls, std::vector<std::string>{"open 127.0.0.1:" + std::to_string(me->Server().PortOf(3)) +
                                                   " seat 1 table 3"});
    const ClientValues mine = SeatInRegistry(3, 1);
    EXPECT_EQ(mine.Nick, "Me");
    EXPECT_EQ(mine.City, "Lyon");
    EXPECT_EQ(mine.IP, "1.2.3.4");

    me->Refresh();
    EXPECT_EQ(Button(*me, 3, 1).Look, SeatLook::LogOff);
    EXPECT_TRUE(Button(*me, 3, 1).Enabled);
    EXPECT_EQ(Button(*me, 3, 2).Look, SeatLook::TakeSeat);
    EXPECT_FALSE(Button(*me, 3, 2).Enabled) << "a seated player takes no second seat";
    EXPECT_FALSE(me->Look().NavigationEnabled);

    auto ann = Lobby("Ann", "5.5.5.5");
    EXPECT_EQ(Button(*ann, 3, 1).Look, SeatLook::Player);
    EXPECT_EQ(Button(*ann, 3, 1).Nick, "Me");
    EXPECT_FALSE(Button(*ann, 3, 1).Enabled);
    EXPECT_TRUE(Button(*ann, 3, 2).Enabled);
    EXPECT_FALSE(Button(*ann, 3, 3).Enabled);
    EXPECT_EQ(ann->TakeSeat(3, 2), TakeSeatResult::Seated);
}

TEST_F(TourLobbyTest, ATakenSeatIsRefused) {
    auto me = Lobby("Me");
    auto ann = Lobby("Ann", "5.5.5.5");
    ASSERT_EQ(me->TakeSeat(6, 1), TakeSeatResult::Seated);
    // Ann's lobby still shows seat 1 free; the service says it is taken.
    EXPECT_EQ(ann->TakeSeat(6, 1), TakeSeatResult::Refused);
    EXPECT_FALSE(ann->Seat().Held());
    EXPECT_EQ(SeatInRegistry(6, 1).Nick, "Me");
}

TEST_F(TourLobbyTest, LeavingSeatOneClearsTheSeatsAfterIt) {
    RecordedLink link;
    auto me = Lobby("Me", "1.1.1.1", &link);
    auto ann = Lobby("Ann", "2.2.2.2");
    auto bob = Lobby("Bob", "3.3.3.3");
    ASSERT_EQ(me->TakeSeat(2, 1), TakeSeatResult::Seated);
    ASSERT_EQ(ann->TakeSeat(2, 2), TakeSeatResult::Seated);
    ASSERT_EQ(bob->TakeSeat(2, 3), TakeSeatResult::Seated);
    me->Refresh();
    ASSERT_EQ(Button(*me, 2, 1).Look, SeatLook::LogOff);

    ASSERT_TRUE(me->Leave(2, 1));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const ClientValues seat = SeatInRegistry(2, k);
        EXPECT_EQ(seat.Nick, "X");
        EXPECT_EQ(seat.Sex, 'X');
    }
    EXPECT_FALSE(me->Seat().Held());
    EXPECT_EQ(link.Calls, (std::vector<std::string>{"open 127.0.0.1:" + std::to_string(me->Server().PortOf(2)) +
                                                        " seat 1 table 2",
                                                    "send disA", "close"}));

    // Bob's lobby sees that seat 1 of his table is free: he holds no seat any more.
    bob->Refresh();
    EXPECT_FALSE(bob->Seat().Held());
    EXPECT_TRUE(Button(*bob, 2, 1).Enabled);
}

TEST_F(TourLobbyTest, LeavingALaterSeatKeepsTheSeatsBeforeIt) {
    auto ann = Lobby("Ann", "2.2.2.2");
    auto me = Lobby("Me", "1.1.1.1");
    ASSERT_EQ(ann->TakeSeat(8, 1), TakeSeatResult::Seated);
    ASSERT_EQ(me->TakeSeat(8, 2), TakeSeatResult::Seated);
    ASSERT_TRUE(me->Leave(8, 2));
    EXPECT_EQ(SeatInRegistry(8, 1).Nick, "Ann");
    EXPECT_EQ(SeatInRegistry(8, 2).Nick, "X");
    // Someone else's seat cannot be left with my password.
    EXPECT_FALSE(me->Leave(8, 1));
    EXPECT_EQ(SeatInRegistry(8, 1).Nick, "Ann");
}

TEST_F(TourLobbyTest, ALostConnectionClearsThePlayersSeatAndTheLaterOnes) {
    RecordedLink link;
    auto ann = Lobby("Ann", "2.2.2.2");
    auto me = Lobby("Me", "1.1.1.1", &link);
    auto bob = Lobby("Bob", "3.3.3.3");
    ASSERT_EQ(ann->TakeSeat(4, 1), TakeSeatResult::Seated);
    ASSERT_EQ(me->TakeSeat(4, 2), TakeSeatResult::Seated);
    ASSERT_EQ(bob->TakeSeat(4, 3), TakeSeatResult::Seated);

    me->ConnectionFailed();
    EXPECT_FALSE(me->Seat().Held());
    EXPECT_EQ(SeatInRegistry(4, 1).Nick, "Ann");
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const ClientValues seat = SeatInRegistry(4, k);
        EXPECT_EQ(seat.Nick, "X");
        EXPECT_EQ(seat.Sex, 'M') << "this path writes the free seat with the sex M";
    }
    EXPECT_EQ(link.Calls.back(), "close");
}

TEST_F(TourLobbyTest, OneAddressTakesOneSeatOfATableUnlessTheServerIsThisMachine) {
    // On 127.0.0.1 several copies of one machine may sit together.
    auto ann = Lobby("Ann", "7.7.7.7");
    auto me = Lobby("Me", "7.7.7.7");
    ASSERT_EQ(ann->TakeSeat(1, 1), TakeSeatResult::Seated);
    EXPECT_EQ(me->TakeSeat(1, 2), TakeSeatResult::Seated);

    Start({"--rate-limit", "0", "--tour-host", "10.20.30.40"});
    auto ann2 = Lobby("Ann", "7.7.7.7");
    auto me2 = Lobby("Me", "7.7.7.7");
    auto bob2 = Lobby("Bob", "8.8.8.8");
    ASSERT_EQ(me2->Server().Host, "10.20.30.40");
    ASSERT_EQ(ann2->TakeSeat(1, 1), TakeSeatResult::Seated);
    EXPECT_EQ(me2->TakeSeat(1, 2), TakeSeatResult::SameAddress);
    EXPECT_EQ(SeatInRegistry(1, 2).Nick, "X");
    EXPECT_EQ(bob2->TakeSeat(1, 2), TakeSeatResult::Seated);
}

TEST_F(TourLobbyTest, AServiceThatIsGoneShowsTheServerOffAndForgetsTheSeat) {
    RecordedLink link;
    auto me = Lobby("Me", "1.1.1.1", &link);
    ASSERT_EQ(me->TakeSeat(9, 1), TakeSeatResult::Seated);
    service_.reset();
    me->Refresh();
    EXPECT_FALSE(me->TablesRead());
    EXPECT_FALSE(me->InfoRead());
    EXPECT_FALSE(me->ServerUsable());
    EXPECT_FALSE(me->Seat().Held());
    EXPECT_EQ(Button(*me, 9, 1).Look, SeatLook::ServerOff);
    EXPECT_TRUE(me->Look().NavigationEnabled) << "the lobby never blocks on a failure";
    EXPECT_EQ(link.Calls.back(), "close");
    EXPECT_EQ(me->TakeSeat(9, 1), TakeSeatResult::Refused);

    TourLobby fresh(client_, PlainAddress(addresses_.Tour));
    fresh.Open(Account("Me"), "1.1.1.1");
    EXPECT_FALSE(fresh.StandingWasRead());
    EXPECT_FALSE(fresh.Place().has_value());
}

} // namespace
} // namespace vesrin
