#include "ServiceFixture.h"

#include "online/OnlineAccount.h"
#include "table/QorCardsButton.h"
#include "tournament/TFTour4.h"
#include "tournament/TFormTourTop10.h"

#include <QLabel>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace vesrin {
namespace {

QorUser Account(const std::string& nick) {
    QorUser user;
    user.Nick = nick;
    user.Pw = nick + "-secret";
    user.City = "Oslo";
    user.Country1 = "Norway";
    user.Country2 = "1-030";
    user.Sex = 'M';
    user.R01 = user.R02 = user.R03 = "xxx";
    return user;
}

class TourWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        service_ = std::make_unique<test::ServiceProcess>();
        ASSERT_TRUE(service_->Started());
        addresses_ = AddressesUnder("http://127.0.0.1:" + std::to_string(service_->Port()));
        AccountService accounts(client_, addresses_);
        for (const char* nick : {"Ann", "Me"}) ASSERT_EQ(accounts.Create(Account(nick)), CreateResult::Created);
        lobby_ = std::make_unique<TourLobby>(client_, PlainAddress(addresses_.Tour));
    }

    std::unique_ptr<TFTour4> OpenWindow(int language = 0) {
        options_.Language = language;
        TourWindowHooks hooks;
        hooks.PlaySound = [this](std::string_view name) { sounds_.emplace_back(name); };
        hooks.ShowMessage = [this](const QString& text) { messages_ << text; };
        hooks.ShowAttention = [this](const QString& line1, const QString&) { messages_ << line1; };
        auto window = std::make_unique<TFTour4>(options_, *lobby_, hooks);
        window->OpenLobby(Account("Me"), "9.9.9.9");
        window->show();
        return window;
    }
    static QString SeatText(const TFTour4& w, int t, int k) {
        return w.ButtonSeat[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)]->text();
    }
    static TQorCardsButton* Seat(const TFTour4& w, int t, int k) {
        return w.ButtonSeat[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)];
    }
    // Standings as the table server would have left them after some games.
    void AddStanding(const char* nick, const char* country, long long score, long long kon, long long rating) {
        const QString name = QStringLiteral("standings-%1").arg(reinterpret_cast<quintptr>(this));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString((service_->DataDir() / "service.sqlite").string()));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO tour_standing (nick, country, city, score, kon, rating) VALUES (?, ?, ?, ?, ?, ?)"));
            for (const QVariant& v : {QVariant(nick), QVariant(country), QVariant("Oslo"), QVariant(score), QVariant(kon),
                                      QVariant(rating)})
                q.addBindValue(v);
            ASSERT_TRUE(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::unique_ptr<test::ServiceProcess> service_;
    ServiceAddresses addresses_;
    ServiceClient client_;
    Settings options_;
    std::unique_ptr<TourLobby> lobby_;
    std::vector<std::string> sounds_;
    QStringList messages_;
};

TEST_F(TourWindowTest, TheLobbyShowsTablesSeatsCardAndServerState) {
    const auto w = OpenWindow();
    EXPECT_EQ(w->windowTitle(), "Online-Tournament");
    EXPECT_EQ(w->ButtonT[2]->text(), QStringLiteral("Table № 3"));
    EXPECT_EQ(w->ButtonT[2]->geometry(), QRect(5, 220, 85, 30));
    EXPECT_EQ(Seat(*w, 10, 4)->geometry(), QRect(470, 465, 120, 30));
    EXPECT_EQ(w->ButtonTop->geometry(), QRect(655, 500, 280, 45));
    EXPECT_EQ(SeatText(*w, 3, 1), "Take the place of");
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(SeatText(*w, 3, k), "Free");
    EXPECT_TRUE(Seat(*w, 3, 1)->isEnabled());
    EXPECT_FALSE(Seat(*w, 3, 2)->isEnabled());
    EXPECT_EQ(w->LabelWe->text(), "Welcome to the Vesrin tournament!");
    EXPECT_EQ(w->Image3->toolTip(), "Server On");
    EXPECT_EQ(w->ServerBalloonText(), "On");
    EXPECT_EQ(w->RulesText(3), "Shooting the Moon: Yes\nShort Vesrin: Yes");
    EXPECT_EQ(w->RulesText(7), "Shooting the Moon: Yes\nShort Vesrin: No");
    EXPECT_EQ(w->CardLines(), (QStringList{"Nick: Me", "Your score: 0", "Your place: 1", "Rating: 0", "Game: 0",
                                           "City: Oslo"}));
    EXPECT_EQ(w->ButtonUp->text(), "Refresh");
    EXPECT_EQ(w->ButtonOk->text(), "Close");
    EXPECT_EQ(w->ButtonTop->text(), "Top 10");
}

TEST_F(TourWindowTest, ASeatedPlayerCannotCloseTheLobbyUntilHeLogsOff) {
    const auto w = OpenWindow();
    Seat(*w, 5, 1)->click();
    ASSERT_TRUE(lobby_->Seat().Held());
    EXPECT_EQ(SeatText(*w, 5, 1), "Log off");
    EXPECT_TRUE(Seat(*w, 5, 1)->isEnabled());
    EXPECT_EQ(SeatText(*w, 5, 2), "Take the place of");
    EXPECT_FALSE(Seat(*w, 5, 2)->isEnabled());
    EXPECT_FALSE(Seat(*w, 1, 1)->isEnabled());
    for (auto* b : {w->ButtonUp, w->ButtonOk, w->ButtonTop}) EXPECT_FALSE(b->isEnabled());
    w->close();
    EXPECT_TRUE(w->isVisible()) << "the window refuses to close while the player holds a seat";

    // Another player sees the seat with the nick and the rating.
    TourLobby annLobby(client_, PlainAddress(addresses_.Tour));
    annLobby.Open(Account("Ann"), "8.8.8.8");
    annLobby.Refresh();
    ASSERT_EQ(annLobby.TakeSeat(5, 2), TakeSeatResult::Seated);
    w->ButtonUpClick();
    EXPECT_EQ(SeatText(*w, 5, 2), "Ann : 0");
    EXPECT_FALSE(Seat(*w, 5, 2)->isEnabled());

    Seat(*w, 5, 1)->click();
    EXPECT_FALSE(lobby_->Seat().Held());
    EXPECT_EQ(SeatText(*w, 5, 1), "Take the place of");
    EXPECT_EQ(SeatText(*w, 5, 2), "Free") << "leaving seat 1 cleared Ann's seat too";
    EXPECT_TRUE(w->ButtonOk->isEnabled());
    w->close();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TourWindowTest, ARefusedSeatPlaysTheWrongSound) {
    const auto w = OpenWindow();
    TourLobby annLobby(client_, PlainAddress(addresses_.Tour));
    annLobby.Open(Account("Ann"), "8.8.8.8");
    annLobby.Refresh();
    ASSERT_EQ(annLobby.TakeSeat(2, 1), TakeSeatResult::Seated);
    // The window has not refreshed since: seat 1 of table 2 still looks free.
    Seat(*w, 2, 1)->click();
    EXPECT_EQ(sounds_, std::vector<std::string>{"WWrongs"});
    EXPECT_FALSE(lobby_->Seat().Held());
}

TEST_F(TourWindowTest, ALostConnectionIsReportedByTheOneSecondTimer) {
    const auto w = OpenWindow();
    Seat(*w, 4, 1)->click();
    ASSERT_TRUE(lobby_->Seat().Held());
    w->ConnTimerTimer();
    EXPECT_TRUE(messages_.isEmpty()) << "nothing happens without an error";
    w->SetConnFailed();
    w->ConnTimerTimer();
    EXPECT_FALSE(w->ConnFailed());
    EXPECT_EQ(messages_, QStringList{"Server connection error!"});
    EXPECT_FALSE(lobby_->Seat().Held());
    EXPECT_EQ(SeatText(*w, 4, 1), "Take the place of");
    EXPECT_TRUE(w->ButtonOk->isEnabled());
}

TEST_F(TourWindowTest, AServiceThatIsGoneShowsNoConnectAndServerOff) {
    const auto w = OpenWindow();
    service_.reset();
    w->ButtonUpClick();
    EXPECT_EQ(w->LabelWe->text(), "No Connect");
    EXPECT_EQ(w->Image3->toolTip(), "Server Off");
    EXPECT_EQ(w->ServerBalloonText(), "Off");
    for (int t = 1; t <= 10; ++t)
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(SeatText(*w, t, k), "Server Off");
            EXPECT_FALSE(Seat(*w, t, k)->isEnabled());
        }
    EXPECT_TRUE(w->ButtonOk->isEnabled());
}

TEST_F(TourWindowTest, TheLobbySpeaksTheLanguageOfTheSettings) {
    const auto w = OpenWindow(1);
    EXPECT_EQ(SeatText(*w, 1, 1), QStringLiteral("Занять место"));
    EXPECT_EQ(SeatText(*w, 1, 2), QStringLiteral("Свободно"));
    EXPECT_EQ(w->ButtonT[0]->text(), QStringLiteral("Стол № 1"));
    EXPECT_EQ(w->ButtonUp->text(), QStringLiteral("Обновить"));
    EXPECT_EQ(w->RulesText(1), QStringLiteral("Выстрел в луну: Да\nКороткий Весрин: Да"));
}

TEST_F(TourWindowTest, TheTopTenListsTheBestForEachOrderAndThePlayersPlace) {
    AddStanding("Ann", "1-030", 120, 4, 1620);
    AddStanding("Bob", "2-003", 80, 9, 1700);
    AddStanding("Me", "1-030", 100, 2, 1550);
    ClientValues me;
    me.Nick = "Me";
    me.Score = 100;
    me.Kon = 2;
    me.Rating = 1550;
    TFormTourTop10 top(options_, client_, PlainAddress(addresses_.Tour), me);
    EXPECT_EQ(top.windowTitle(), "Tournament Top 10");
    EXPECT_EQ(top.RadioKey[0]->text(), "Score");
    EXPECT_EQ(top.RadioKey[1]->text(), "Rating");
    EXPECT_EQ(top.RadioKey[2]->text(), "Games");
    ASSERT_TRUE(top.ListRead());
    EXPECT_EQ(top.RowText(1), "1. Ann Oslo 120");
    EXPECT_EQ(top.RowText(2), "2. Me Oslo 100");
    EXPECT_EQ(top.RowText(3), "3. Bob Oslo 80");
    EXPECT_EQ(top.RowText(4), "");
    EXPECT_EQ(top.OwnPlace(), 2);
    EXPECT_TRUE(top.MedalShown());
    EXPECT_EQ(top.OwnPlaceText(), "Your place: 2");
    EXPECT_FALSE(CountryFlag(top.Entries()[0].Country).isNull());

    top.RadioKey[1]->setChecked(true);
    EXPECT_EQ(top.Key(), 'r');
    EXPECT_EQ(top.RowText(1), "1. Bob Oslo 1700");
    EXPECT_EQ(top.OwnPlace(), 3);
    top.RadioKey[2]->setChecked(true);
    EXPECT_EQ(top.RowText(1), "1. Bob Oslo 9");
    EXPECT_EQ(top.OwnPlace(), 3);

    service_.reset();
    top.ShowKey('s');
    EXPECT_FALSE(top.ListRead());
    EXPECT_EQ(top.RowText(1), "");
    EXPECT_EQ(top.OwnPlaceText(), "Your place: No Connect");
    EXPECT_FALSE(top.MedalShown());
}

} // namespace
} // namespace vesrin
