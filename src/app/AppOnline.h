#pragma once

#include "app/ProgramContext.h"
#include "online/AccountWindow.h"
#include "online/StatisticsWindow.h"
#include "records/GameRecords.h"

#include <filesystem>

class QWidget;

namespace vesrin {

// The online side of the program wired into the window: the start text, the start
// count and the silent sign-in of the start-up, the account game from the menu and its
// settlement when the game is closed, the account and statistics windows and the
// options' library downloads. Every request goes through the shared client; none of
// them holds the game up when the service cannot be reached.

// The parent folder of a program folder (its trailing separator ignored).
std::filesystem::path ParentOfProgramFolder(const std::filesystem::path& programFolder);

// The session's addresses for this run: the built-in ones or those under VESRIN_SERVICE.
void PrepareOnlineSession(ProgramContext& context);

// When the main window is made: the start announcement and the download addresses.
void FetchStartText(ProgramContext& context);
// Start-up steps: the remote configuration (with the settings), the announcement, the
// start count and the sign-in with the remembered account. Silent on failure.
void ReadRemoteConfiguration(ProgramContext& context);
void ShowStartAnnouncement(ProgramContext& context, QWidget& window);
void CountProgramStart(ProgramContext& context);
void SignInRememberedAccount(ProgramContext& context);

// The account state the menu and the table show follows the session's account.
void SyncAccountState(ProgramContext& context);

// What the account windows get from the program.
AccountWindowContext AccountWindows(ProgramContext& context);
// The account window from the menu; the menu's account row, icon and star follow.
void OpenAccountWindow(ProgramContext& context, QWidget& window);
// The fifth profile button while signed in: the account window decides; true when an
// account game was booked and may start (profile slot 7).
bool StartAccountGame(ProgramContext& context, QWidget& window);
// The booking of StartAccountGame after the window: only while playing for the account.
// A booking the service refuses three times signs the account out with the attention
// box "Could not connect to server!".
bool BookAccountGame(ProgramContext& context, QWidget& window);
// The figures an account game starts from.
ProfileFigures AccountFigures(const ProgramContext& context);

// The statistics window from the menu.
void OpenWorldStatistics(ProgramContext& context, QWidget& window);

// The options' download of a library (kind 1..9) into the parent folder: the busy
// cursor meanwhile, "WToMenK" when fetched and "WWrongs" when not.
bool DownloadLibraryFile(ProgramContext& context, int kind);
// The file name of a library kind 1..9; empty for another kind.
std::string LibraryFileOfKind(int kind);

// The steps of the end of a game that go to the web service: the account settlement
// (with the repeat question), the statistics post, the account's cycle to the account
// list and leaving the account mode.
class OnlineRecordsSteps : public NoGameRecordsSteps {
public:
    OnlineRecordsSteps(ProgramContext& context, QWidget* window) : context_(context), window_(window) {}

    std::optional<AccountSettlement> SettleAccountGame(std::int32_t gameResult, std::int32_t runningScore) override;
    void SendGameStatistics(const std::array<std::int32_t, 12>& counters) override;
    std::optional<AccountCycleSent> SendAccountCycle(std::int32_t runningScore) override;
    void LeaveAccountMode() override;
    // The world top ten's send dialog after a cycle of local games.
    void ShowSendDialog(std::int32_t runningScore) override;

    // The settlement's question (the text with its line break); empty: a message box.
    std::function<bool(const QString&)> Ask;

private:
    ProgramContext& context_;
    QWidget* window_;
};

} // namespace vesrin
