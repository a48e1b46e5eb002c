// The account from the main menu: the fifth row and the account icon while signed in,
// and a whole account game from the fifth button to "Exit to menu", against the real
// service.

#include "AccountTestSupport.h"
#include "ProgramFixture.h"
#include "ServiceFixture.h"

#include "app/AppOnline.h"
#include "online/AccountWindow.h"

#include <QCheckBox>
#include <QTest>

namespace vesrin::test {
namespace {

class AccountMenuTest : public ProgramTest {
protected:
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started());
        MakeProgram();
        context->Online.Addresses = AddressesUnder("http://127.0.0.1:" + std::to_string(service_->Port()));
        AccountService accounts(client_, context->Online.Addresses);
        ASSERT_EQ(accounts.Create(ClubMember("Alice")), CreateResult::Created);
        ASSERT_TRUE(accounts.SignIn(context->Online.Account, "Alice", "secret1"));
        QorGame start;
        start.Kon = 9;
        start.Rating = 5.0;
        start.KonL = 4;
        start.Score = 33;
        ASSERT_TRUE(accounts.SaveGame(context->Online.Account, start));
        ASSERT_TRUE(accounts.ReadGame(context->Online.Account));
        SyncAccountState(*context);
        form->LayoutMainMenu();
    }
    QorGame Stored() {
        AccountService accounts(client_, context->Online.Addresses);
        OnlineAccount copy = context->Online.Account;
        EXPECT_TRUE(accounts.ReadGame(copy));
        return copy.Game;
    }

    std::unique_ptr<ServiceProcess> service_;
    ServiceClient client_;
};

TEST_F(AccountMenuTest, TheFifthButtonPlaysAnAccountGameThatIsSettledAtTheEnd) {
    // The fifth row is the account's: its games within the cycle and its cycle score.
    const QString row = Menu().ProfileButtons[4]->text();
    EXPECT_TRUE(row.startsWith(QStringLiteral("Alice   "))) << row.toStdString();
    EXPECT_TRUE(row.contains(QStringLiteral("    9    "))) << row.toStdString();
    EXPECT_TRUE(row.endsWith(QStringLiteral(" 33"))) << row.toStdString();

    // The account window opens; the player ticks "Play global rating" and closes it.
    ModalScript script({[](QWidget& window) {
        auto* account = qobject_cast<TFAcc1*>(&window);
        ASSERT_NE(account, nullptr);
        account->PlayForAccount->click();
        account->accept();
    }});
    QTest::mouseClick(Menu().ProfileButtons[4], Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(script.Unexpected(), 0);
    ASSERT_TRUE(State().InGame());
    EXPECT_EQ(State().AccountState, 3);
    EXPECT_EQ(State().ProfileSlot, 7);
    EXPECT_EQ(State().SeatNames[4], "Alice");
    EXPECT_EQ(State().GameNo, 10);
    EXPECT_EQ(State().BaseScore, 33);
    EXPECT_NEAR(Stored().Rating, -15.405, 1e-9) << "booked as a provisional loss";

    PlayToTheEnd();
    const int result = State().GameScore;
    form->Button8Click();
    ASSERT_TRUE(form->MenuShown());
    EXPECT_EQ(State().AccountState, 2);
    const QorGame settled = Stored();
    EXPECT_EQ(settled.Kon, 10);
    EXPECT_EQ(settled.KonL, 5);
    EXPECT_EQ(settled.Score, State().RunningScore);
    EXPECT_NEAR(settled.Rating, (10 * (-15.405 - 0.5) + 200 + result) / 10 + 0.5, 1e-9);
    EXPECT_TRUE(std::filesystem::exists(files.folder / "History" / "Vesrin_I0001.hst"));
}

TEST_F(AccountMenuTest, LeavingTheWindowWithoutTheBoxPlaysNoAccountGame) {
    ModalScript script({[](QWidget& window) { qobject_cast<QDialog*>(&window)->accept(); }});
    QTest::mouseClick(Menu().ProfileButtons[4], Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(State().InGame());
    EXPECT_EQ(State().AccountState, 2);
    EXPECT_EQ(Stored().Kon, 9) << "nothing booked";
}

} // namespace
} // namespace vesrin::test
