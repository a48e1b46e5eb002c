#include "ServiceFixture.h"
#include "UiTestSupport.h"

#include "base/Cp1251.h"
#include "base/FileBytes.h"
#include "online/PassportWindow.h"
#include "online/ServiceReplies.h"
#include "online/SendWindow.h"
#include "online/ViewerWindow.h"
#include "records/Roster.h"
#include "settings/SettingsFile.h"
#include "words/WordTable.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vesrin {
namespace {

std::string Cp(const char* utf8) { return *Utf8ToCp1251(utf8); }

// Types the characters one key press each, as a keyboard of any layout would.
void Type(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

// The world windows on a real service with a fresh database (or on a port where nothing
// answers), over a program folder with installed records files.
class WorldWindows : public ::testing::Test, public test::WindowsFixture {
protected:
    void SetUp() override {
        settings.TopTenNick = "Anna";
        settings.TopTenCity = "Paris";
        settings.TopTenCountry = "1-015";
        settings.TopTenSex = 'W';
    }
    void StartService() {
        service_ = std::make_unique<test::ServiceProcess>();
        ASSERT_TRUE(service_->Started());
        addresses_ = AddressesUnder("http://127.0.0.1:" + std::to_string(service_->Port()));
    }
    void StoppedService() { addresses_ = AddressesUnder("http://127.0.0.1:" + std::to_string(test::ClosedPort())); }
    WorldWindowContext& World() {
        if (!world_) {
            world_ = std::make_unique<WorldWindowContext>(WorldWindowContext{
                context, client_, addresses_,
                [this](QWidget*, const QString& line) { attentions.push_back(line); }, ListKind::WindowsCycle});
        }
        return *world_;
    }
    // An entry of a world list as the send dialog writes it.
    void SendEntry(int gid, const std::string& nick, long long score, const std::string& country = "1-015",
                   const std::string& sex = "W") {
        WorldResultValues v;
        v.Gid = gid;
        v.Nick = nick;
        v.City = "Paris";
        v.Country = country;
        v.Score = score;
        v.R7 = sex;
        const auto place = NumberAfterLastDollar(service_->Call("/worldtop", WorldResultSend(v)).Body);
        ASSERT_TRUE(place && *place >= 1) << nick;
    }
    void AccountWithRating(const std::string& nick, double rating) {
        AccountCreateValues a;
        a.Nick = nick;
        a.Pw = "secret1";
        a.City = "Oslo";
        a.Country1 = "Norway";
        a.Country2 = "1-035";
        a.Sex = 'M';
        ASSERT_TRUE(HasMarker(service_->Call("/account", AccountCreate(a)).Body, kMarkerOk));
        GameValues g;
        g.Kon = 5;
        g.Rating = rating;
        ASSERT_TRUE(HasMarker(service_->Call("/account", GameSave(nick, "secret1", g)).Body, kMarkerOk));
    }
    // The tournament server keeps its ranking in the service's database.
    void TournamentStanding(const QString& nick, long long score, long long games, long long rating) {
        const QString name = QStringLiteral("standing-%1").arg(nick);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString((service_->DataDir() / "service.sqlite").string()));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            q.prepare(QStringLiteral(
                "INSERT INTO tour_standing (nick, country, city, score, kon, rating) VALUES (?, '2-020', 'Tokyo', ?, ?, ?)"));
            q.addBindValue(nick);
            q.addBindValue(score);
            q.addBindValue(games);
            q.addBindValue(rating);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }
    static QStringList Nicks(const WorldListBlock& block) {
        QStringList nicks;
        for (const WorldRow* row : block.PlayerRows()) nicks << row->Nick;
        return nicks;
    }

    std::unique_ptr<test::ServiceProcess> service_;
    ServiceClient client_;
    ServiceAddresses addresses_;
    std::unique_ptr<WorldWindowContext> world_;
    std::vector<QString> attentions;
};

TEST_F(WorldWindows, PassportTakesOnlyTheCharactersOfTheNameRule) {
    StoppedService();
    TFormServerInfo window(World());
    window.show();
    EXPECT_EQ(window.Edit1->text(), "Anna");
    window.Edit1->clear();
    Type(window.Edit1, QString::fromUtf8("Iv an#&=_4Ж2"));
    EXPECT_EQ(window.Edit1->text(), QString::fromUtf8("Ivan_4Ж2")) << "blank, #, & and = refused";
    EXPECT_EQ(settings.TopTenNick, Cp("Ivan_4Ж2")) << "stored at once while nick and city pass";
    QTest::keyClick(window.Edit1, Qt::Key_Backspace);
    EXPECT_EQ(settings.TopTenNick, Cp("Ivan_4Ж"));
    window.Edit1->setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(window.Edit1->text().size(), 12);
    window.Edit2->setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(window.Edit2->text().size(), 15);
}

TEST_F(WorldWindows, PassportContinentAndCountryMakeTheCode) {
    StoppedService();
    TFormServerInfo window(World());
    window.show();
    EXPECT_EQ(window.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(window.ComboBox2->currentText(), "France");
    window.ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(settings.TopTenCountry, "4-000");
    EXPECT_EQ(ParseSettings(FormatSettings(settings)).TopTenCountry, "4-000")
        << "a continent with its unknown country survives the settings file";
    ASSERT_EQ(window.ComboBox2->count(), 15) << "Unknown and the fourteen countries of South America";
    window.ComboBox2->setCurrentIndex(10);
    EXPECT_EQ(window.ComboBox2->currentText(), "Peru");
    EXPECT_EQ(settings.TopTenCountry, "4-010");
    EXPECT_FALSE(window.ComboBox2->itemIcon(10).isNull()) << "each country has its flag";
    window.ComboBox3->setCurrentIndex(0);
    EXPECT_EQ(settings.TopTenSex, 'M');

    settings.Language = 1; // Russian names
    TFormServerInfo russian(World());
    russian.show();
    EXPECT_EQ(russian.ComboBox2->currentText(), QString::fromUtf8("Перу"));
    EXPECT_EQ(russian.ComboBox1->currentText(), QString::fromUtf8("Южная Америка"));
}

TEST_F(WorldWindows, PassportDoesNotCloseWhileNickOrCityFails) {
    StoppedService();
    TFormServerInfo window(World());
    window.show();
    window.Edit2->setText(QStringLiteral("P"));
    window.Edit1->setText(QStringLiteral("Boris"));
    EXPECT_EQ(settings.TopTenNick, "Anna") << "nothing stored while the city fails";
    window.ButtonOk->click();
    EXPECT_TRUE(window.isVisible()) << "closing refused";
    EXPECT_EQ(window.OpenBalloonText(), QString::fromUtf8(WordOf(Word::WorldCityRule, Language::English).data()));
    window.Edit1->setText(QStringLiteral("B"));
    window.reject();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.OpenBalloonText(), QString::fromUtf8(WordOf(Word::WorldNickRule, Language::English).data()))
        << "the nick is named first";
    window.Edit1->setText(QStringLiteral("Boris"));
    window.Edit2->setText(QStringLiteral("Prague"));
    window.ButtonOk->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(settings.TopTenNick, "Boris");
    EXPECT_EQ(settings.TopTenCity, "Prague");
}

TEST_F(WorldWindows, CyrillicNickMaySendOnOpeningButNotAfterThePassport) {
    StoppedService();
    settings.TopTenNick = Cp("Иван");
    TFormServerWrite window(World(), 300);
    window.show();
    EXPECT_TRUE(window.Button1->isEnabled());
    EXPECT_EQ(window.NickText(), QString::fromUtf8("Иван"));
    test::ModalScript script({[](QWidget& passport) { static_cast<QDialog&>(passport).accept(); }});
    window.Button2Click();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(window.Button1->isEnabled());

    settings.TopTenNick = "Ivan";
    test::ModalScript again({[](QWidget& passport) { static_cast<QDialog&>(passport).accept(); }});
    window.Button2Click();
    EXPECT_TRUE(window.Button1->isEnabled()) << "a Latin nick may be sent after the passport";
}

TEST_F(WorldWindows, SendShowsThePlaceAndTheViewerListsIt) {
    StartService();
    SendEntry(42, "Boris", 500, "2-020", "M");
    TFormServerWrite window(World(), 310);
    window.show();
    EXPECT_EQ(window.ScoreText(), "310");
    EXPECT_TRUE(window.PlaceText().isEmpty());
    window.Button1->click();
    ASSERT_TRUE(window.Sent()) << (attentions.empty() ? QString() : attentions[0]).toStdString();
    EXPECT_EQ(window.PlaceText(), "Your place: 2");
    EXPECT_FALSE(window.Button1->isEnabled()) << "a dialog sends once";
    test::ModalScript script({[](QWidget& passport) { static_cast<QDialog&>(passport).accept(); }});
    window.Button2Click();
    EXPECT_FALSE(window.Button1->isEnabled());

    TFormServerRead viewer(World(), ListKind::WindowsCycle);
    viewer.show();
    EXPECT_EQ(viewer.Title(), "WINDOWS. SCORE. GAMES IN CYCLE");
    EXPECT_EQ(Nicks(viewer.TopBlock()), QStringList({"Boris", "Anna"}));
    const WorldRow& anna = *viewer.TopBlock().PlayerRows()[1];
    EXPECT_EQ(anna.Place, "2.");
    EXPECT_EQ(anna.Value, "310");
    EXPECT_EQ(anna.Where, "Paris");
    EXPECT_FALSE(anna.Flag.isNull());
    EXPECT_FALSE(anna.Face.isNull());
    EXPECT_EQ(viewer.PlaceLine(), "Number of games: 2");
    EXPECT_TRUE(Nicks(viewer.NearBlock()).contains("Anna")) << "the players around the player's entry";
}

TEST_F(WorldWindows, FailedSendShowsTheAttentionAndKeepsEverything) {
    StoppedService();
    const auto before = ReadFileBytes(LocalFile());
    const Settings kept = settings;
    TFormServerWrite window(World(), 310);
    window.show();
    window.Button1->click();
    ASSERT_EQ(attentions.size(), 1u);
    EXPECT_EQ(attentions[0], "Unable to write the result of the game!");
    EXPECT_FALSE(window.Sent());
    EXPECT_TRUE(window.Button1->isEnabled()) << "the player may try again";
    EXPECT_EQ(settings, kept);
    EXPECT_EQ(ReadFileBytes(LocalFile()), before);
}

TEST_F(WorldWindows, EachOfTheSevenListsIsReadWithEntries) {
    StartService();
    SendEntry(342, "AccCycle", 420);
    SendEntry(42, "Anna", 310);
    SendEntry(142, "Droid", 280, "3-034", "M");
    AccountWithRating("Rated", 2.5);
    AccountWithRating("Better", 3);
    TournamentStanding(QStringLiteral("TourAce"), 90, 12, 7);
    TournamentStanding(QStringLiteral("TourPro"), 40, 30, 9);
    WriteRecords(LocalFile(), {MakeRosterLine("Local", 4.25, 7, 33, EncodePassword("pw"))}, {MakeTopTenLine("LocalBest", 250)});
    WriteRecords(NetFile(), {}, {MakeTopTenLine("NetBest", 199)});

    TFormServerRead viewer(World(), ListKind::WindowsCycle);
    viewer.show();
    struct Case {
        ListKind kind;
        const char* title;
        QString first;
        QString value;
    };
    const Case cases[] = {
        {ListKind::AccountRating, "ACCOUNT. RATING. ALL GAMES", "Better", "3,000"},
        {ListKind::AccountCycle, "ACCOUNT. SCORE. GAMES IN CYCLE", "AccCycle", "420"},
        {ListKind::WindowsCycle, "WINDOWS. SCORE. GAMES IN CYCLE", "Anna", "310"},
        {ListKind::AndroidCycle, "ANDROID. SCORE. GAMES IN CYCLE", "Droid", "280"},
        {ListKind::Tournament, "WINDOWS. ONLINE TOURNAMENT", "TourAce", "90"},
        {ListKind::LocalGames, "WINDOWS. LOCAL GAMES WITH PC", "Local", "4,250"},
        {ListKind::NetGames, "WINDOWS. NET GAMES", "NetBest", "199"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        sounds.clear();
        viewer.Tabs[std::size_t(static_cast<int>(c.kind) - 1)]->click();
        EXPECT_EQ(viewer.Kind(), c.kind);
        EXPECT_EQ(sounds, std::vector<std::string>{"WOpenFo"});
        EXPECT_EQ(viewer.Title(), c.title);
        EXPECT_TRUE(viewer.TopBlock().Message().isEmpty()) << viewer.TopBlock().Message().toStdString();
        const auto rows = viewer.TopBlock().PlayerRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0]->Nick, c.first);
        EXPECT_EQ(rows[0]->Value, c.value);
        EXPECT_EQ(rows[0]->Place, "1.");
        EXPECT_EQ(viewer.NearShown(), IsCycleList(c.kind));
        EXPECT_EQ(viewer.PlaceLine().isEmpty(), !IsCycleList(c.kind));
    }
    // The account list shows the ratings with three decimals, the city and the country.
    viewer.SelectKind(ListKind::AccountRating);
    ASSERT_EQ(viewer.TopBlock().PlayerRows().size(), 2u);
    EXPECT_EQ(viewer.TopBlock().PlayerRows()[1]->Value, "2,500");
    EXPECT_EQ(viewer.TopBlock().PlayerRows()[1]->Where, "Oslo, Norway");
    // The tournament ranking in its three orders.
    viewer.SelectKind(ListKind::Tournament);
    const std::pair<int, QString> orders[] = {{1, "TourPro"}, {2, "TourPro"}, {0, "TourAce"}};
    for (const auto& [button, first] : orders) {
        viewer.OrderButtons[std::size_t(button)]->click();
        EXPECT_EQ(viewer.TopBlock().PlayerRows()[0]->Nick, first);
    }
    EXPECT_EQ(World().LastViewerKind, ListKind::Tournament);
}

TEST_F(WorldWindows, StoppedServiceShowsNoConnectInEveryOnlineBlock) {
    StoppedService();
    const auto local = ReadFileBytes(LocalFile());
    TFormServerRead viewer(World(), ListKind::WindowsCycle);
    viewer.show();
    EXPECT_EQ(viewer.TopBlock().Message(), "No Connect");
    EXPECT_EQ(viewer.NearBlock().Message(), "No Connect");
    EXPECT_EQ(viewer.PlaceLine(), "Number of games: No Connect");
    for (ListKind kind : {ListKind::AccountRating, ListKind::AccountCycle, ListKind::AndroidCycle, ListKind::Tournament}) {
        viewer.SelectKind(kind);
        EXPECT_EQ(viewer.TopBlock().Message(), "No Connect");
    }
    viewer.SelectKind(ListKind::LocalGames);
    EXPECT_TRUE(viewer.TopBlock().Message().isEmpty()) << "the local lists need no service";
    EXPECT_FALSE(viewer.TopBlock().PlayerRows().empty());
    EXPECT_EQ(ReadFileBytes(LocalFile()), local);
    EXPECT_EQ(client_.ReadTimeout(), ServiceClient::kShortReadTimeoutMs) << "the list reads shorten the time-out";
}

TEST_F(WorldWindows, RefreshButtonAppearsAfterALoadAndReloadsOnce) {
    StartService();
    TFormServerRead viewer(World(), ListKind::WindowsCycle);
    viewer.show();
    EXPECT_TRUE(viewer.RefreshButton->isHidden());
    EXPECT_EQ(viewer.Timer1.interval(), 10000);
    EXPECT_TRUE(viewer.Timer1.isActive());
    EXPECT_TRUE(viewer.TopBlock().PlayerRows().empty());
    SendEntry(42, "Late", 100);
    viewer.Timer1.setInterval(0);
    viewer.Timer1.start();
    QTRY_VERIFY_WITH_TIMEOUT(!viewer.RefreshButton->isHidden(), 20000);
    viewer.Timer1.setInterval(10000);
    viewer.RefreshButton->click();
    EXPECT_TRUE(viewer.RefreshButton->isHidden());
    EXPECT_EQ(Nicks(viewer.TopBlock()), QStringList({"Late"}));
}

TEST_F(WorldWindows, MenuEntryOpensTheLastCycleListOrSaysTheListsArePaused) {
    StoppedService();
    addresses_.TopTenOn = false;
    OpenTopTenFromMenu(nullptr, World());
    EXPECT_EQ(sounds, std::vector<std::string>{"WOpenFo"});
    ASSERT_EQ(attentions.size(), 1u);
    EXPECT_EQ(attentions[0], "World Top Ten Tournament is temporarily unavailable!");

    addresses_.TopTenOn = true;
    const std::pair<ListKind, ListKind> cases[] = {{ListKind::LocalGames, ListKind::WindowsCycle},
                                                   {ListKind::AndroidCycle, ListKind::AndroidCycle}};
    for (const auto& [last, opened] : cases) {
        World().LastViewerKind = last;
        ListKind shown = ListKind::AccountRating;
        test::ModalScript script({[&shown](QWidget& viewer) {
            shown = static_cast<TFormServerRead&>(viewer).Kind();
            static_cast<QDialog&>(viewer).accept();
        }});
        OpenTopTenFromMenu(nullptr, World());
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(shown, opened);
    }
}

TEST_F(WorldWindows, SendDialogOpensThePassportWhileTheNickIsTheDefault) {
    StoppedService();
    settings.TopTenNick = "Incognito";
    bool passportSeen = false;
    bool sendEnabled = false;
    QString nickShown;
    // The passport may open before the send dialog was seen: each action looks at what it got.
    const test::ModalScript::Action handle = [&](QWidget& window) {
        if (auto* passport = qobject_cast<TFormServerInfo*>(&window)) {
            passportSeen = true;
            passport->Edit1->setText(QStringLiteral("Newbie"));
            passport->accept();
        } else if (auto* send = qobject_cast<TFormServerWrite*>(&window); send && passportSeen) {
            sendEnabled = send->Button1->isEnabled();
            nickShown = send->NickText();
            send->accept();
        }
    };
    test::ModalScript script({handle, handle, handle});
    ShowSendDialog(nullptr, World(), 250);
    EXPECT_TRUE(passportSeen);
    EXPECT_EQ(script.Unexpected(), 0);
    EXPECT_EQ(settings.TopTenNick, "Newbie");
    EXPECT_EQ(nickShown, "Newbie");
    EXPECT_TRUE(sendEnabled);
}

} // namespace
} // namespace vesrin
