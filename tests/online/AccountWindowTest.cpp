// The account window, the profile editor and the statistics window against the real
// service, and with the service stopped.

#include "AccountTestSupport.h"
#include "ServiceFixture.h"
#include "UiTestSupport.h"

#include "base/FileBytes.h"
#include "base/SafeFile.h"
#include "online/AccountClub.h"
#include "online/AccountWindow.h"
#include "online/StatisticsWindow.h"
#include "online/UserFile.h"
#include "table/WordText.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace vesrin {
namespace {

class AccountWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        service_ = std::make_unique<test::ServiceProcess>();
        ASSERT_TRUE(service_->Started());
        base_ = "http://127.0.0.1:" + std::to_string(service_->Port());
        session_.Addresses = AddressesUnder(base_);
        session_.ParentFolder = windows_.folder.Path();
        online_.Inform = [this](const QString& text) { messages_.push_back(text); };
        online_.Ask = [this](const QString& text) {
            questions_.push_back(text);
            return true;
        };
        online_.OpenAddress = [this](const QString& text) { opened_.push_back(text); };
    }
    AccountService Accounts() { return AccountService(client_, session_.Addresses); }
    AccountClub Club() { return AccountClub(client_, session_.Addresses); }
    void CreateMember(const std::string& nick) { ASSERT_EQ(Accounts().Create(test::ClubMember(nick)), CreateResult::Created); }
    // A window as the menu opens it, shown so that its texts are set.
    std::unique_ptr<TFAcc1> Open() {
        auto window = std::make_unique<TFAcc1>(windows_.context, online_);
        window->show();
        return window;
    }
    QString Text(Word row) const { return WordText(row, Language::English); }

    test::WindowsFixture windows_;
    std::unique_ptr<test::ServiceProcess> service_;
    std::string base_;
    ServiceClient client_;
    OnlineSession session_;
    AccountWindowContext online_{session_, client_, {}, {}, {}, {}};
    std::vector<QString> messages_;
    std::vector<QString> questions_;
    std::vector<QString> opened_;
};

TEST_F(AccountWindowTest, CreatingAnAccountSignsInAndSaveRemembersIt) {
    auto window = Open();
    EXPECT_EQ(window->StarPicture(), "StarR0");
    EXPECT_FALSE(window->ButtonCreate->isEnabled());
    window->EditNick->setText("Alice");
    window->EditPassword->setText("open1");
    window->EditCity->setText(QString::fromUtf8("Москва"));
    window->EditEMail->setText("a@b");
    EXPECT_EQ(window->FieldLamp(0), 3);
    EXPECT_EQ(window->FieldLamp(1), 3);
    EXPECT_EQ(window->FieldLamp(2), 2) << "a Cyrillic city is acceptable";
    EXPECT_EQ(window->FieldLamp(3), 3);
    ASSERT_TRUE(window->ButtonCreate->isEnabled());
    window->PlayForAccount->setChecked(false);
    window->ButtonCreate->click();
    ASSERT_EQ(messages_, std::vector<QString>{Text(Word::AccCreated)});
    EXPECT_EQ(session_.Account.State, AccountState::SignedIn);
    EXPECT_EQ(window->StarPicture(), "StarY0");
    EXPECT_EQ(window->MembersText(), Text(Word::AccClubMembers) + "1");
    EXPECT_EQ(window->ButtonSignIn->text(), Text(Word::AccSignOut));
    EXPECT_FALSE(window->ButtonCreate->isEnabled());
    EXPECT_EQ(window->ResultText(0), "0");
    EXPECT_EQ(window->ResultText(2), "0,000");

    window->ButtonSave->click();
    const auto remembered = ReadUserFile(windows_.folder.Path());
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->Nick, "Alice");
    EXPECT_EQ(remembered->PwC, EncipherPassword("open1"));
    EXPECT_FALSE(window->ButtonSave->isEnabled());
    EXPECT_TRUE(window->ButtonDelete->isEnabled());

    // The same nick again is refused with its own message.
    OnlineAccount other;
    session_.Account = other;
    auto second = Open();
    second->EditNick->setText("Alice");
    second->EditPassword->setText("other1");
    second->EditCity->setText("Rome");
    second->EditEMail->setText("c@d");
    second->ButtonCreate->click();
    EXPECT_EQ(messages_.back(), Text(Word::AccNickTaken));
    EXPECT_EQ(session_.Account.State, AccountState::SignedOut);
    EXPECT_EQ(session_.Account.User.DateR, "00.00.0000");
    second->ButtonDelete->click();
    EXPECT_FALSE(ReadUserFile(windows_.folder.Path()));
}

TEST_F(AccountWindowTest, SignInFailsWithAWrongPasswordAndSignOutForgetsTheBalance) {
    CreateMember("Bob");
    auto window = Open();
    window->EditNick->setText("Bob");
    window->EditPassword->setText("wrong1");
    window->ButtonSignIn->click();
    EXPECT_EQ(messages_, std::vector<QString>{Text(Word::AccLoginFailed)});
    EXPECT_EQ(windows_.sounds.back(), "WWrongs");
    EXPECT_EQ(session_.Account.State, AccountState::SignedOut);

    window->EditPassword->setText("secret1");
    window->PlayForAccount->setChecked(true);
    window->ButtonSignIn->click();
    EXPECT_EQ(session_.Account.State, AccountState::PlayingForAccount);
    EXPECT_EQ(window->StarPicture(), "StarG0");
    EXPECT_EQ(window->EditCity->text(), "Paris");
    EXPECT_EQ(window->PointsText(), "0 " + Text(Word::EndQors));
    window->PlayForAccount->click();
    EXPECT_EQ(session_.Account.State, AccountState::SignedIn);

    window->ButtonSignIn->click();
    EXPECT_EQ(session_.Account.State, AccountState::SignedOut);
    EXPECT_EQ(window->StarPicture(), "StarR0");
    EXPECT_EQ(window->PointsText(), "");
    EXPECT_EQ(window->ResultText(0), "");
}

TEST_F(AccountWindowTest, TheWholeBalanceMayBeTransferredAndOnePointMoreMayNot) {
    CreateMember("Alice");
    CreateMember("Bob");
    ASSERT_TRUE(Accounts().SignIn(session_.Account, "Alice", "secret1"));
    // A first place in the account list earns 25 points.
    const auto sent = Club().SendCycle(session_.Account, 90);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Place, 1);
    EXPECT_EQ(sent->Bonus, 25);
    EXPECT_EQ(session_.Account.User.R04, 25);

    auto window = Open();
    window->ShowPage(TFAcc1::PagePoints);
    EXPECT_EQ(window->PointsText(), "25 " + Text(Word::EndQors));
    struct Case {
        const char* name;
        QString receiver;
        int amount;
        QString message;
        long long balance;
    };
    const Case cases[] = {
        {"one point too many", "Bob", 26, Text(Word::AccNotEnoughQors), 25},
        {"nothing", "Bob", 0, Text(Word::AccEmptyTransfer), 25},
        {"no such member", "Nobody", 25, Text(Word::AccNoSuchMember), 25},
        {"the whole balance", "Bob", 25, Text(Word::AccTransferDone), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->EditReceiver->setText(c.receiver);
        window->SpinAmount->setValue(c.amount);
        window->ButtonTransfer->click();
        EXPECT_EQ(messages_.back(), c.message);
        EXPECT_EQ(session_.Account.User.R04, c.balance);
    }
    ASSERT_FALSE(questions_.empty());
    EXPECT_EQ(questions_.back(), Text(Word::AccTransferAsk) + " \"Bob\" 25 " + Text(Word::EndQors) + "?");
    EXPECT_EQ(window->PointsText(), "0 " + Text(Word::EndQors));
    OnlineAccount bob;
    bob.User.Nick = "Bob";
    ASSERT_TRUE(Club().ReadPoints(bob));
    EXPECT_EQ(bob.User.R04, 25);
}

TEST_F(AccountWindowTest, PagesShowTheResultsTheTopTenAndTheLeadersContacts) {
    CreateMember("Leader");
    OnlineAccount leader;
    ASSERT_TRUE(Accounts().SignIn(leader, "Leader", "secret1"));
    QorGame best;
    best.Kon = 40;
    best.Rating = 7.25;
    ASSERT_TRUE(Accounts().SaveGame(leader, best));
    InfoValues info;
    info[0] = "Ann";
    info[2] = "Plays_every_day";
    info[5] = "http://example.org/ann";
    ASSERT_TRUE(Club().SaveInfo(leader, info));

    CreateMember("Alice");
    ASSERT_TRUE(Accounts().SignIn(session_.Account, "Alice", "secret1"));
    QorGame mine;
    mine.Kon = 12;
    mine.Rating = -1.5;
    mine.Sessions = 0;
    mine.KonL = 12;
    mine.Score = 31;
    mine.Best = 0;
    ASSERT_TRUE(Accounts().SaveGame(session_.Account, mine));

    auto window = Open();
    EXPECT_EQ(window->ResultText(0), "12");
    EXPECT_EQ(window->ResultText(2), "-1,500");
    EXPECT_EQ(window->ResultText(3), "2");
    EXPECT_EQ(window->ResultText(5), "12");
    EXPECT_EQ(window->ResultText(6), "31");
    ASSERT_NE(window->TopTable->item(0, 1), nullptr);
    EXPECT_EQ(window->TopTable->item(0, 1)->text(), "Leader");
    EXPECT_EQ(window->TopTable->item(0, 2)->text(), "France");
    EXPECT_EQ(window->TopTable->item(0, 4)->text(), "7,250");
    EXPECT_EQ(window->TopTable->item(1, 1)->text(), "Alice");
    EXPECT_EQ(window->LeaderText(0), "Ann");
    EXPECT_EQ(window->LeaderText(2), "Plays_every_day");

    window->LeaderRowClick(2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Plays_every_day");
    EXPECT_EQ(messages_.back(), Text(Word::AccCopied));
    window->LeaderRowClick(5);
    EXPECT_EQ(opened_, std::vector<QString>{"http://example.org/ann"});
    window->LeaderRowClick(1); // empty: nothing happens
    EXPECT_EQ(opened_.size(), 1u);
}

QString JpegFile(const std::filesystem::path& folder) {
    QImage picture(40, 50, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QString path = QString::fromStdString((folder / "me.jpg").string());
    picture.save(path, "JPEG");
    return path;
}

TEST_F(AccountWindowTest, TheProfileEditorSavesTheContactsAndUploadsThePhoto) {
    CreateMember("Alice");
    ASSERT_TRUE(Accounts().SignIn(session_.Account, "Alice", "secret1"));
    const QString jpeg = JpegFile(windows_.folder.Path());
    std::vector<QString> chosen = {QString::fromStdString((windows_.folder.Path() / "Vesrin.clb").string()), jpeg};
    online_.ChooseJpeg = [&chosen] {
        const QString next = chosen.front();
        chosen.erase(chosen.begin());
        return next;
    };
    TFAcc2 editor(windows_.context, online_);
    editor.show();
    editor.Fields[0]->setText("Alice");
    editor.Fields[2]->setText("I$like~cards");
    editor.Fields[3]->setText("+420-123 50%");
    editor.Fields[13]->setText("yt/alice");
    editor.ButtonUpdate->click();
    EXPECT_FALSE(editor.ButtonUpdate->isEnabled());
    const auto info = Club().ReadInfo("Alice");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)[0], "Alice");
    EXPECT_EQ((*info)[2], "I like cards") << "\"$\" and \"~\" become blanks";
    EXPECT_EQ((*info)[3], "+420-123 50%") << "a sign and a percent come back as they were";
    EXPECT_EQ((*info)[13], "yt/alice");
    EXPECT_EQ(session_.Account.User.Info[13], "yt/alice");

    editor.ButtonPhoto->click(); // not a JPEG
    EXPECT_EQ(messages_.back(), Text(Word::AccPhotoFormat));
    EXPECT_TRUE(editor.ButtonPhoto->isEnabled());
    editor.ButtonPhoto->click();
    EXPECT_FALSE(editor.ButtonPhoto->isEnabled());
    EXPECT_FALSE(editor.Photo().isNull());
    const auto file = ReadFileBytes(jpeg.toStdString());
    ASSERT_TRUE(file);
    EXPECT_EQ(Accounts().AvatarGet("Alice"), *file);

    auto window = Open();
    EXPECT_FALSE(window->OwnPhoto().isNull());
}

TEST_F(AccountWindowTest, WithTheServiceStoppedTheWindowSaysNoConnectAndKeepsWhatItHas) {
    CreateMember("Alice");
    ASSERT_TRUE(Accounts().SignIn(session_.Account, "Alice", "secret1"));
    service_.reset();
    auto window = Open();
    const QString noConnect = Text(Word::AccNoConnect);
    EXPECT_EQ(window->ResultText(0), noConnect);
    EXPECT_EQ(window->PointsText(), noConnect);
    EXPECT_EQ(window->MembersText(), Text(Word::AccClubMembers) + noConnect);
    EXPECT_EQ(window->TopTable->item(0, 1)->text(), noConnect);
    EXPECT_EQ(session_.Account.State, AccountState::SignedIn) << "what was signed in stays so";

    session_.Account.User.R04 = 10;
    window->EditReceiver->setText("Bob");
    window->SpinAmount->setValue(5);
    window->ButtonTransfer->click();
    EXPECT_EQ(messages_.back(), Text(Word::AccNoConnectMark));

    window->ButtonSignIn->click(); // sign out
    window->ButtonSignIn->click(); // and in again, which fails
    EXPECT_EQ(messages_.back(), Text(Word::AccLoginFailed));
    EXPECT_EQ(session_.Account.State, AccountState::SignedOut);
    window->EditNick->setText("Carol");
    window->EditPassword->setText("secret1");
    window->EditCity->setText("Oslo");
    window->EditEMail->setText("c@d");
    window->ButtonCreate->click();
    EXPECT_EQ(messages_.back(), Text(Word::AccCantCreate));
}

class StatisticsWindowTest : public AccountWindowTest {
protected:
    StatisticsWindowContext Stats() {
        return StatisticsWindowContext{client_, base_ + "/stat", [this] { ++saves_; },
                                       [this](const QString& caption, const QString& prompt) -> std::optional<QString> {
                                           EXPECT_EQ(caption, prompt);
                                           if (names_.empty()) return std::nullopt;
                                           const QString next = names_.front();
                                           names_.erase(names_.begin());
                                           return next;
                                       }};
    }
    int saves_ = 0;
    std::vector<QString> names_;
};

TEST_F(StatisticsWindowTest, CountersOfAGameAndALikeUnderANewName) {
    std::array<long long, 12> counters{};
    counters[0] = 1;
    counters[3] = 12;
    ASSERT_TRUE(client_.Send(base_ + "/stat", GameStatisticsSend(kServiceGameId, counters)).Connected);
    windows_.settings.StatsVoted = false;
    windows_.settings.TopTenNick = "Incognito";
    StatisticsWindowContext stats = Stats();
    TFStat window(windows_.context, stats);
    window.show();
    EXPECT_EQ(window.LabelText(0), Text(Word::StatStarts) + ":");
    EXPECT_EQ(window.ValueText(4), "1");
    EXPECT_EQ(window.ValueText(7), "12");
    EXPECT_EQ(window.ValueText(2), "0");
    ASSERT_TRUE(window.LikeButton()->isEnabled());

    // A name of one character is asked again; then the like counts under the new name.
    names_ = {"A", "Alice"};
    window.LikeButton()->click();
    EXPECT_TRUE(names_.empty());
    EXPECT_EQ(windows_.settings.TopTenNick, "Alice");
    EXPECT_TRUE(windows_.settings.StatsVoted);
    EXPECT_EQ(saves_, 1);
    EXPECT_FALSE(window.LikeButton()->isEnabled());
    EXPECT_EQ(window.ValueText(2), "1");
    EXPECT_EQ(window.ValueText(3), "Alice");

    TFStat again(windows_.context, stats);
    again.show();
    EXPECT_EQ(again.ValueText(2), "1");
    EXPECT_EQ(again.ValueText(3), "Alice");
    EXPECT_FALSE(again.LikeButton()->isEnabled());
}

TEST_F(StatisticsWindowTest, WithTheServiceStoppedTheFirstValueSaysNoConnectAndTheLikeStays) {
    service_.reset();
    windows_.settings.StatsVoted = false;
    windows_.settings.TopTenNick = "Alice";
    StatisticsWindowContext stats = Stats();
    TFStat window(windows_.context, stats);
    window.show();
    EXPECT_EQ(window.ValueText(0), Text(Word::AccNoConnect));
    EXPECT_EQ(window.ValueText(1), "");
    window.LikeButton()->click();
    EXPECT_TRUE(window.LikeButton()->isEnabled());
    EXPECT_FALSE(windows_.settings.StatsVoted);
    EXPECT_EQ(saves_, 0);
}

} // namespace
} // namespace vesrin
