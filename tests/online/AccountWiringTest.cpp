// The account and the statistics as the program uses them: the start-up, the booking
// from the menu, the settlement and the statistics when a game is closed, the cycle sent
// to the account list, the start text and the library download; against the real
// service, and with the service stopped.

#include "AccountTestSupport.h"
#include "ServiceFixture.h"
#include "UiTestSupport.h"

#include "app/AppOnline.h"
#include "base/FileBytes.h"
#include "base/SafeFile.h"
#include "online/AccountClub.h"
#include "records/History.h"
#include "records/InstallContent.h"
#include "records/Roster.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace vesrin {
namespace {

// A program in a folder of its own under a shared parent, talking to a fresh service.
class AccountWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        service_ = std::make_unique<test::ServiceProcess>();
        ASSERT_TRUE(service_->Started());
        base_ = "http://127.0.0.1:" + std::to_string(service_->Port());
        context_ = MakeContext("GameOne");
    }
    std::unique_ptr<ProgramContext> MakeContext(const std::string& folder) {
        auto context = std::make_unique<ProgramContext>();
        context->Files.Program = parent_.Path() / folder / "";
        std::filesystem::create_directories(context->Files.Program);
        test::WriteBytes(context->Files.Program / kLocalRecordsFileName, InstallationRecordsContent());
        test::WriteBytes(context->Files.Program / kNetRecordsFileName, InstallationRecordsContent());
        context->Blocking.InstantPauses = true;
        context->Options.SoundOn = false;
        PrepareOnlineSession(*context);
        context->Online.Addresses = AddressesUnder(base_);
        return context;
    }
    // Creates the account and signs the program's session in, playing for it.
    void SignIn(const std::string& nick, bool playForAccount = true) {
        AccountService accounts(client_, context_->Online.Addresses);
        ASSERT_EQ(accounts.Create(test::ClubMember(nick)), CreateResult::Created);
        ASSERT_TRUE(accounts.SignIn(context_->Online.Account, nick, "secret1", playForAccount));
        SyncAccountState(*context_);
    }
    void SaveGame(const QorGame& game) {
        AccountService accounts(client_, context_->Online.Addresses);
        ASSERT_TRUE(accounts.SaveGame(context_->Online.Account, game));
    }
    QorGame Stored() {
        AccountService accounts(client_, context_->Online.Addresses);
        OnlineAccount copy = context_->Online.Account;
        EXPECT_TRUE(accounts.ReadGame(copy));
        return copy.Game;
    }
    FinishedGame Finished(GameKind kind, std::int32_t result, std::int32_t runningScore) {
        FinishedGame game;
        game.Kind = kind;
        game.ProgramFolder = context_->Files.Program;
        game.ProfileSlot = kind == GameKind::Account ? 7 : 6;
        game.Name = "Mr.X";
        game.Name.resize(20, ' ');
        game.EncodedPassword = EncodePassword("abc");
        game.GameNo = 1;
        game.GameResult = result;
        game.RunningScore = runningScore;
        game.Stamp = HistoryStamp{12, 30, "13.12.2026"};
        return game;
    }
    test::Words Statistics() {
        const ServiceReply reply = client_.Send(base_ + "/stat", StatisticsRead(kServiceGameId));
        const auto records = test::OwnedRecords(reply.Body, 1);
        return records.empty() ? test::Words{} : test::LeadingFields(records[0], 16);
    }

    test::TempFolder parent_;
    std::unique_ptr<test::ServiceProcess> service_;
    std::string base_;
    std::unique_ptr<ProgramContext> context_;
    ServiceClient client_;
    QWidget window_;
};

TEST_F(AccountWiringTest, AnAccountGameIsBookedFromTheMenuAndSettledWhenTheGameIsClosed) {
    SignIn("Alice");
    QorGame start;
    start.Kon = 9;
    start.Rating = 5.0;
    start.KonL = 4;
    start.Score = 33;
    SaveGame(start);

    ASSERT_TRUE(BookAccountGame(*context_, window_));
    EXPECT_EQ(context_->State.AccountState, 3);
    const QorGame booked = Stored();
    EXPECT_EQ(booked.Kon, 10);
    EXPECT_NEAR(booked.Rating, -15.405, 1e-9) << "provisional until the game is settled";
    const ProfileFigures figures = AccountFigures(*context_);
    EXPECT_EQ(figures.Name, "Alice");
    EXPECT_EQ(figures.Games, 9);
    EXPECT_EQ(figures.Score, 33);
    EXPECT_DOUBLE_EQ(figures.Rating, 5.0);

    OnlineRecordsSteps steps(*context_, &window_);
    const GameRecordsResult result = FinishGameRecords(Finished(GameKind::Account, 10, 45), steps);
    EXPECT_NEAR(result.NewRating, 5.595, 1e-9);
    EXPECT_FALSE(result.EndsCycle);
    EXPECT_EQ(result.History.Status, HistoryWriteStatus::Ok);
    const QorGame settled = Stored();
    EXPECT_NEAR(settled.Rating, 5.595, 1e-9);
    EXPECT_EQ(settled.KonL, 5);
    EXPECT_EQ(settled.Score, 45);
    EXPECT_EQ(context_->State.AccountState, 2) << "the game over, the account stays signed in";
    EXPECT_EQ(context_->Online.Account.State, AccountState::SignedIn);
    const test::Words counters = Statistics();
    ASSERT_EQ(counters.size(), 16u);
    EXPECT_EQ(counters[4], "1") << "an account game counts as a game with the computer";
    EXPECT_EQ(counters[6], "10");
}

TEST_F(AccountWiringTest, TheTwentiethGameClosesTheCycleAndEarnsThePointsOfTheFirstPlace) {
    SignIn("Alice");
    QorGame start;
    start.Kon = 19;
    start.KonL = 19;
    start.Score = 70;
    SaveGame(start);
    ASSERT_TRUE(BookAccountGame(*context_, window_));

    OnlineRecordsSteps steps(*context_, &window_);
    const GameRecordsResult result = FinishGameRecords(Finished(GameKind::Account, -3, 80), steps);
    EXPECT_TRUE(result.EndsCycle);
    const QorGame closed = Stored();
    EXPECT_EQ(closed.Sessions, 1);
    EXPECT_EQ(closed.KonL, 0);

    const ServiceReply list = client_.Send(base_ + "/worldtop", WorldTopTenRead(kAccountListGid));
    const auto records = test::OwnedRecords(list.Body, 10);
    ASSERT_EQ(records.size(), 1u);
    const test::Words entry = test::LeadingFields(records[0], 5);
    EXPECT_EQ(entry[0], "1");
    EXPECT_EQ(entry[2], "80");
    EXPECT_EQ(entry[3], "Alice");
    EXPECT_EQ(context_->Online.Account.User.R04, 25) << "the service grants the first place's points";
    const test::Words counters = Statistics();
    ASSERT_EQ(counters.size(), 16u);
    EXPECT_EQ(counters[5], "1") << "the cycle is counted";
    EXPECT_EQ(counters[7], "3");
}

TEST_F(AccountWiringTest, AGameAndTheStartAreCountedAndTheRememberedAccountSignsInFromASibling) {
    // The installation content carries the counting distribution label.
    context_->Options.InstallReported = false;
    int saves = 0;
    context_->Hooks.SaveSettings = [&saves](const Settings&) { ++saves; };
    CountProgramStart(*context_);
    EXPECT_TRUE(context_->Options.InstallReported);
    EXPECT_EQ(saves, 1);
    CountProgramStart(*context_);

    // The cycle's end would open the world list's send dialog, a modal window of its own.
    struct WithoutSendDialog : OnlineRecordsSteps {
        using OnlineRecordsSteps::OnlineRecordsSteps;
        void ShowSendDialog(std::int32_t) override {}
    } steps(*context_, &window_);
    FinishedGame local = Finished(GameKind::Local, -12, 20);
    local.GameNo = 20;
    FinishGameRecords(local, steps);
    const test::Words counters = Statistics();
    ASSERT_EQ(counters.size(), 16u);
    EXPECT_EQ(counters[0], "2") << "two starts";
    EXPECT_EQ(counters[1], "1") << "one installation";
    EXPECT_EQ(counters[4], "1");
    EXPECT_EQ(counters[5], "1");
    EXPECT_EQ(counters[6], "0");
    EXPECT_EQ(counters[7], "12");

    SignIn("Alice", false);
    QorGame played;
    played.Kon = 27;
    played.Score = 31;
    SaveGame(played);
    ASSERT_TRUE(SaveAccountToUserFile(context_->Online.Account, context_->Online.ParentFolder));
    auto sibling = MakeContext("GameTwo");
    EXPECT_EQ(sibling->Online.ParentFolder, context_->Online.ParentFolder);
    SignInRememberedAccount(*sibling);
    EXPECT_EQ(sibling->State.AccountState, 2);
    EXPECT_EQ(sibling->Online.Account.User.Nick, "Alice");
    EXPECT_EQ(sibling->Online.Account.User.City, "Paris");
    EXPECT_EQ(sibling->Online.Account.Game.Kon, 27) << "the menu's account row has its figures";
    EXPECT_EQ(sibling->Online.Account.Game.Score, 31);
}

TEST_F(AccountWiringTest, TheStartTextAnnouncesAndTheOptionsDownloadALibrary) {
    ASSERT_EQ(service_->Admin({"announce", "Y", "New", "version", "soon"}), 0);
    FetchStartText(*context_);
    const StartText& start = context_->Online.Start;
    EXPECT_TRUE(start.AnnouncementOn);
    EXPECT_EQ(start.Lines[0], "New");
    EXPECT_EQ(start.Lines[2], "soon");
    EXPECT_NE(start.DownloadLink.find("/downloads/"), std::string::npos);

    const std::filesystem::path area = service_->DataDir() / "downloads" / "progr" / "cards";
    std::filesystem::create_directories(area);
    test::WriteBytes(area / "QorCards06A.dll", std::string(70000, 'x'));
    ASSERT_TRUE(DownloadLibraryFile(*context_, 1));
    EXPECT_EQ(ReadFileBytes(context_->Online.ParentFolder / "QorCards06A.dll"), std::string(70000, 'x'));
    EXPECT_FALSE(DownloadLibraryFile(*context_, 2)) << "the service has no such file";
    EXPECT_FALSE(std::filesystem::exists(context_->Online.ParentFolder / "QorCards06B.dll"));
    EXPECT_EQ(LibraryFileOfKind(9), "QorCGraph1.dll");
    EXPECT_EQ(LibraryFileOfKind(10), "");
}

TEST_F(AccountWiringTest, WithTheServiceStoppedTheGameGoesOnAndNothingLocalIsLost) {
    SignIn("Alice");
    ASSERT_TRUE(BookAccountGame(*context_, window_));
    service_.reset();

    // The settlement asks whether to repeat; the player gives up and the game is still
    // recorded here with the rating it started from.
    OnlineRecordsSteps steps(*context_, &window_);
    int asked = 0;
    steps.Ask = [&asked](const QString& text) {
        EXPECT_TRUE(text.contains(QLatin1Char('\n')));
        return ++asked < 2;
    };
    FinishedGame game = Finished(GameKind::Account, 10, 45);
    game.StartRating = 1.5;
    const GameRecordsResult result = FinishGameRecords(game, steps);
    EXPECT_EQ(asked, 2) << "asked again after the first repeat failed too";
    EXPECT_DOUBLE_EQ(result.NewRating, 1.5);
    EXPECT_EQ(result.History.Status, HistoryWriteStatus::Ok);
    EXPECT_EQ(context_->State.AccountState, 2);

    const GameRecordsResult local = FinishGameRecords(Finished(GameKind::Local, 5, 5), steps);
    EXPECT_EQ(local.RosterStatus, RecordsWriteStatus::Ok) << "the roster is written without the service";

    FetchStartText(*context_);
    EXPECT_FALSE(context_->Online.Start.AnnouncementOn);
    EXPECT_FALSE(DownloadLibraryFile(*context_, 1));
    context_->Options.InstallReported = false;
    CountProgramStart(*context_);
    EXPECT_FALSE(context_->Options.InstallReported) << "reported again at the next start";

    // A booking that cannot reach the service signs the account out after the attention box.
    context_->Online.Account.State = AccountState::PlayingForAccount;
    test::ModalScript script({[](QWidget& box) { box.close(); }});
    EXPECT_FALSE(BookAccountGame(*context_, window_));
    EXPECT_EQ(context_->State.AccountState, 1);
    EXPECT_TRUE(script.Done());
}

} // namespace
} // namespace vesrin
