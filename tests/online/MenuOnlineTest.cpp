// The main menu's online parts against the real service: the world statistics panel of
// the large window, the account's star and lamp, and the store icon of the start text.

#include "ProgramFixture.h"
#include "ServiceFixture.h"

#include "AccountTestSupport.h"

#include "app/AppOnline.h"
#include "online/AccountWindow.h"
#include "records/AuxWindowDesign.h"
#include "online/ServiceClient.h"
#include "online/WorldStatistics.h"
#include "settings/SettingsFile.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace vesrin::test {
namespace {

class MenuOnlineTest : public ProgramTest {
protected:
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started());
        serviceBase = "http://127.0.0.1:" + std::to_string(service_->Port());
        // The program finds the service as a player's would: its start text, start
        // count and sign-in go there from the start.
        savedService_ = qgetenv(kServiceEnvironmentVariable);
        qputenv(kServiceEnvironmentVariable, QByteArray::fromStdString(serviceBase));
    }
    void TearDown() override { qputenv(kServiceEnvironmentVariable, savedService_); }
    void UseWindowSize(int size) {
        Settings options;
        options.WindowSize = size;
        WriteBytes(SettingsFile(), FormatSettings(options));
    }
    // One finished game's counters as the program posts them.
    void PostGame(const std::array<long long, 12>& counters) {
        const ServiceReply reply =
            client_.Send(PlainAddress(context->Online.Addresses.Stats), GameStatisticsSend(kServiceGameId, counters));
        ASSERT_TRUE(reply.Connected);
    }
    QString PanelHint() const { return form->Menu->ImClock2->toolTip(); }
    // The account window from the menu's icon, with one click in it before it closes.
    void InAccountWindow(const std::function<void(TFAcc1&)>& click) {
        ModalScript script({[click](QWidget& window) {
            auto* account = qobject_cast<TFAcc1*>(&window);
            ASSERT_NE(account, nullptr);
            click(*account);
            account->accept();
        }});
        form->ImAcClick();
        ASSERT_TRUE(script.Done());
        EXPECT_EQ(script.Unexpected(), 0);
    }
    // A program made again (the window goes before the state it uses).
    void RemakeProgram() {
        form.reset();
        context.reset();
        MakeProgram();
    }

    std::unique_ptr<ServiceProcess> service_;
    ServiceClient client_;
    QByteArray savedService_;
};

StatsPanelFigure Places(const char (&text)[5], bool point = false) {
    StatsPanelFigure figure;
    std::copy(text, text + 4, figure.Places.begin());
    figure.Point = point;
    return figure;
}

TEST_F(MenuOnlineTest, TheLargeMenuShowsTheWorldStatisticsAndNoConnectWithoutTheService) {
    UseWindowSize(5);
    MakeProgram();
    ASSERT_EQ(context->Scale.WindowSize, 5);
    ASSERT_TRUE(Menu().ImClock2->isVisible());
    EXPECT_TRUE(Menu().StatsRead()) << "the layout read the statistics";
    EXPECT_FALSE(PanelHint().endsWith(QStringLiteral("NO CONNECT"))) << PanelHint().toStdString();

    // R1 1500 games with the PC, R2 3 cycles, R3 40 points won, R4 12 lost, R5 2 network
    // games, R6 1 tournament game.
    PostGame({1500, 3, 40, 12, 2, 1, 0, 0, 0, 0, 0, 0});
    struct Case {
        int variant;
        StatsPanelFigure figure;
        QString hint;
    };
    const Case cases[] = {
        {1, Places("7692", true), QStringLiteral("Dynamic IQ for Windows (percent)")},
        {2, Places("  1K"), QStringLiteral("Games played with PC")},
        {3, Places("  02"), QStringLiteral("Games played Net")},
        {4, Places("  01"), QStringLiteral("Games played Online")},
        {5, Places("  03"), QStringLiteral("Cycles played with PC")},
        {6, Places("  40"), QStringLiteral("Winning people (game with PC)")},
        {7, Places("  12"), QStringLiteral("Loss of people (game with PC)")},
    };
    std::vector<QImage> pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        Menu().DrawStatsPanel(c.variant);
        EXPECT_TRUE(Menu().StatsRead());
        EXPECT_EQ(Menu().StatsFigure(), c.figure);
        EXPECT_EQ(PanelHint(), c.hint);
        pictures.push_back(Menu().ImClock2->Picture());
    }
    EXPECT_NE(pictures[1], pictures[2]) << "another figure, another picture";

    // The service stops: the panel falls back to "00" and says so; the menu goes on.
    service_.reset();
    Menu().DrawStatsPanel(3);
    EXPECT_FALSE(Menu().StatsRead());
    EXPECT_EQ(Menu().StatsFigure(), Places("  00"));
    EXPECT_EQ(PanelHint(), QStringLiteral("Games played Net: NO CONNECT"));
    EXPECT_FALSE(Menu().ImClock2->Picture().isNull());
    form->LayoutMainMenu();
    EXPECT_TRUE(form->MenuShown());
    EXPECT_FALSE(Menu().StatsRead());
}

TEST_F(MenuOnlineTest, ReturningToTheMenuShowsTheCountersOfTheGameJustPosted) {
    UseWindowSize(4);
    MakeProgram();
    ASSERT_TRUE(Menu().ImClock2->isVisible());
    PostGame({120, 6, 300, 100, 9, 8, 0, 0, 0, 0, 0, 0});
    form->LayoutMainMenu();
    ASSERT_TRUE(Menu().StatsRead());
    // Whichever statistic this minute shows, it is the service's figure of now.
    QorStat expected;
    expected.StatX = {120, 6, 300, 100, 9, 8, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Menu().StatsFigure(), StatsPanelFigureOf(expected, Menu().StatsVariant()));
}

TEST_F(MenuOnlineTest, TheSmallMenuHasNoStatisticsPanelAndAsksNothing) {
    UseWindowSize(1);
    MakeProgram();
    ASSERT_EQ(context->Scale.WindowSize, 1);
    EXPECT_FALSE(Menu().ImClock2->isVisible());
    EXPECT_EQ(Menu().StatsVariant(), 0) << "no panel was drawn";
    form->LayoutMainMenu();
    EXPECT_EQ(Menu().StatsVariant(), 0);
}

// The colour at the middle of the account icon's lamp, against the lamp's own.
QColor LampColour(const QImage& icon) { return icon.pixelColor(24 + 12, 12); }
QColor LampColour(const char* name) { return BuiltInPicture(QString::fromLatin1(name)).pixelColor(12, 12); }

TEST_F(MenuOnlineTest, TheFifthRowCarriesTheAccountStarAndTheIconItsLamp) {
    MakeProgram();
    const TQorCardsButton& row = *Menu().ProfileButtons[4];
    EXPECT_TRUE(row.Glyph.isNull()) << "signed out, the fifth row is a local player's";
    EXPECT_EQ(LampColour(Menu().ImAc->Picture()), LampColour("LampR24"));

    AccountService accounts(client_, context->Online.Addresses);
    ASSERT_EQ(accounts.Create(ClubMember("Stella")), CreateResult::Created);
    ASSERT_TRUE(accounts.SignIn(context->Online.Account, "Stella", "secret1"));
    SyncAccountState(*context);
    form->LayoutMainMenu();
    EXPECT_EQ(row.Glyph, BuiltInPicture(QStringLiteral("StarY0")));
    EXPECT_EQ(LampColour(Menu().ImAc->Picture()), LampColour("LampY24"));

    // The account window from the icon: "Play global rating" turns star and lamp green.
    InAccountWindow([](TFAcc1& window) { window.PlayForAccount->click(); });
    ASSERT_EQ(State().AccountState, 3);
    EXPECT_EQ(row.Glyph, BuiltInPicture(QStringLiteral("StarG0")));
    EXPECT_EQ(LampColour(Menu().ImAc->Picture()), LampColour("LampG24"));

    // Network mode: the fifth row is the network club's again, the lamp stays.
    context->Options.NetMode = true;
    form->Host().ApplyNetMode();
    EXPECT_TRUE(row.Glyph.isNull());
    EXPECT_EQ(LampColour(Menu().ImAc->Picture()), LampColour("LampG24"));
    context->Options.NetMode = false;
    form->Host().ApplyNetMode();

    // Signing out takes the star away and lights the red lamp.
    InAccountWindow([](TFAcc1& window) { window.ButtonSignIn->click(); });
    ASSERT_EQ(State().AccountState, 1);
    EXPECT_TRUE(row.Glyph.isNull());
    EXPECT_EQ(LampColour(Menu().ImAc->Picture()), LampColour("LampR24"));
}

TEST_F(MenuOnlineTest, TheStoreIconFollowsTheStartTextAndTheWindowSize) {
    const std::string store = "https://store.example.org/apps/vesrin";
    struct Case {
        const char* name;
        int size;
        std::string link;
        bool shown;
    };
    const Case cases[] = {
        {"no address in the start text", 5, "", false},
        {"an address in the large window", 5, store, true},
        {"an address, but the small window has no room", 1, store, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(service_->Admin({"store-link", QString::fromStdString(c.link)}), 0);
        UseWindowSize(c.size);
        RemakeProgram();
        EXPECT_EQ(Menu().ImageAdvL3->isVisible(), c.shown);
        EXPECT_EQ(Menu().StoreAddress().toStdString(), c.link);
        if (!c.shown) continue;
        EXPECT_EQ(Menu().ImageAdvL3->geometry(), QRect(5, 217, 48, 48));
        EXPECT_EQ(Menu().ImageAdvL3->toolTip(), QStringLiteral("\"Vesrin\" on Google Play!"));
        opened.clear();
        QTest::mouseClick(Menu().ImageAdvL3, Qt::LeftButton);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl(QString::fromStdString(store)));
    }
}

TEST_F(MenuOnlineTest, TheStoreIconStaysHiddenWithoutTheServiceOrAWebAddress) {
    ASSERT_EQ(service_->Admin({"store-link", "file:///etc/passwd"}), 0);
    UseWindowSize(5);
    MakeProgram();
    EXPECT_FALSE(Menu().ImageAdvL3->isVisible()) << "only a web page is offered";
    opened.clear();
    form->ImageAdvL3Click();
    EXPECT_TRUE(opened.empty());

    service_.reset();
    RemakeProgram();
    EXPECT_FALSE(Menu().ImageAdvL3->isVisible());
    EXPECT_TRUE(form->MenuShown());
}

} // namespace
} // namespace vesrin::test
