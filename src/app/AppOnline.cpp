#include "app/AppOnline.h"

#include "app/AppRecords.h"
#include "app/AppWorld.h"
#include "base/Cp1251.h"
#include "base/FileBytes.h"
#include "online/OnlineStatistics.h"
#include "records/RecordsFile.h"
#include "records/WindowWords.h"
#include "table/Attention.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QSaveFile>

#include <array>
#include <cstdlib>

namespace vesrin {

namespace {

ServiceClient& Client() { return SharedServiceClient(); }

std::string Address(const StoredAddress& address) { return PlainAddress(address); }

bool AskYesNo(QWidget* window, const QString& text) {
    return QMessageBox::question(window, window ? window->windowTitle() : QString(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void PlaySound(ProgramContext& context, std::string_view name) {
    if (context.Options.SoundOn && context.Sound) context.Sound->Play(name);
}

} // namespace

std::filesystem::path ParentOfProgramFolder(const std::filesystem::path& programFolder) {
    std::filesystem::path folder = programFolder;
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.parent_path();
}

void PrepareOnlineSession(ProgramContext& context) {
    context.Online.Addresses = StartAddresses(std::getenv(kServiceEnvironmentVariable));
    context.Online.ParentFolder = ParentOfProgramFolder(context.Files.Program);
}

void FetchStartText(ProgramContext& context) {
    ServiceClient shortLived;
    const ServiceReply reply = shortLived.ServiceGet(Address(context.Online.Addresses.StartText));
    context.Online.Start = reply.Connected ? ParseStartText(reply.Body) : StartText{};
}

void ReadRemoteConfiguration(ProgramContext& context) {
    const RemoteConfigOutcome outcome = FetchRemoteConfig(context.Online.Addresses);
    (void)outcome;
}

void ShowStartAnnouncement(ProgramContext& context, QWidget& window) {
    const StartText& start = context.Online.Start;
    if (!start.AnnouncementOn) return;
    const auto line = [](const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); };
    ShowAttention(&window, line(start.Lines[0]), line(start.Lines[1]), line(start.Lines[2]));
}

void CountProgramStart(ProgramContext& context) {
    const std::optional<std::string> bytes = ReadFileBytes(context.Files.Program / kLocalRecordsFileName);
    const std::optional<RecordsFile> records = bytes ? ParseRecordsFile(*bytes) : std::nullopt;
    if (!records) return;
    Settings& o = context.Options;
    CountStart(Client(), Address(context.Online.Addresses.Stats), DistributionLabel(*records), o.InstallReported,
               [&context] {
                   if (context.Hooks.SaveSettings) context.Hooks.SaveSettings(context.Options);
               });
}

void SignInRememberedAccount(ProgramContext& context) {
    AccountService service(Client(), context.Online.Addresses);
    // The menu's fifth row shows the account's games and scores from the start on.
    if (SignInAtStart(service, context.Online.Account, context.Online.ParentFolder))
        service.ReadGame(context.Online.Account);
    SyncAccountState(context);
}

void SyncAccountState(ProgramContext& context) {
    context.State.AccountState = int(context.Online.Account.State);
}

AccountWindowContext AccountWindows(ProgramContext& context) {
    return AccountWindowContext{context.Online, Client(), {}, {}, {}, {}};
}

void OpenAccountWindow(ProgramContext& context, QWidget& window) {
    RecordsWindowContext windows = RecordsWindows(context, &window);
    AccountWindowContext online = AccountWindows(context);
    ShowAccountWindow(&window, windows, online);
    SyncAccountState(context);
}

bool StartAccountGame(ProgramContext& context, QWidget& window) {
    OpenAccountWindow(context, window);
    return BookAccountGame(context, window);
}

bool BookAccountGame(ProgramContext& context, QWidget& window) {
    OnlineAccount& account = context.Online.Account;
    if (account.State != AccountState::PlayingForAccount) return false;
    AccountService service(Client(), context.Online.Addresses);
    const bool booked = service.BookGame(account, [&context](int refusal) {
        PlaySound(context, "WWrongs");
        // The service is given a moment before each new try.
        if (refusal < 3) context.Blocking.Pause(refusal == 1 ? 2000 : 3000);
    });
    if (!booked) {
        ShowAttention(&window, WordText(context.Options, Word::AccCantConnect));
        account.State = AccountState::SignedOut;
    }
    SyncAccountState(context);
    return booked;
}

ProfileFigures AccountFigures(const ProgramContext& context) {
    const OnlineAccount& account = context.Online.Account;
    ProfileFigures figures;
    figures.Name = account.User.Nick;
    figures.Games = int(account.Game.Kon);
    figures.Score = int(account.Game.Score);
    figures.Rating = account.Game.Rating;
    return figures;
}

void OpenWorldStatistics(ProgramContext& context, QWidget& window) {
    RecordsWindowContext windows = RecordsWindows(context, &window);
    StatisticsWindowContext stats{Client(), Address(context.Online.Addresses.Stats),
                                  [&context] {
                                      if (context.Hooks.SaveSettings) context.Hooks.SaveSettings(context.Options);
                                  },
                                  {}};
    ShowWorldStatistics(&window, windows, stats);
}

std::string LibraryFileOfKind(int kind) {
    static constexpr std::array<const char*, 9> kFiles = {"QorCards06A.dll", "QorCards06B.dll", "QorBackG03.dll",
                                                          "QorCalendar01.dll", "QorRadio.rad",   "QorRadio02.dll",
                                                          "QorCVoice3.dll",  "QorCards06C.dll", "QorCGraph1.dll"};
    return kind >= 1 && kind <= 9 ? kFiles[std::size_t(kind - 1)] : std::string();
}

bool DownloadLibraryFile(ProgramContext& context, int kind) {
    const std::string file = LibraryFileOfKind(kind);
    if (file.empty()) return false;
    // The download area sits beside the account path on the same service.
    std::string base = Address(context.Online.Addresses.Account);
    const std::size_t path = base.find('/', base.find("//") == std::string::npos ? 0 : base.find("//") + 2);
    if (path != std::string::npos) base.resize(path);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const ServiceReply reply = Client().ServiceGet(base + "/downloads/progr/cards/" + file);
    bool saved = false;
    if (reply.Connected && !reply.Body.empty()) {
        // A whole file or none: a broken transfer never leaves half a library behind.
        QSaveFile out(QString::fromStdString((context.Online.ParentFolder / file).string()));
        saved = out.open(QIODevice::WriteOnly) &&
                out.write(reply.Body.data(), qint64(reply.Body.size())) == qint64(reply.Body.size()) && out.commit();
    }
    QApplication::restoreOverrideCursor();
    PlaySound(context, saved ? "WToMenK" : "WWrongs");
    return saved;
}

std::optional<AccountSettlement> OnlineRecordsSteps::SettleAccountGame(std::int32_t gameResult, std::int32_t runningScore) {
    OnlineAccount& account = context_.Online.Account;
    AccountService service(Client(), context_.Online.Addresses);
    for (;;) {
        if (service.SettleGame(account, gameResult, runningScore))
            return AccountSettlement{account.Game.Rating, account.Game.KonL == 0};
        const QString question =
            WordText(context_.Options, Word::AccCantConnect) + QLatin1Char('\n') + WordText(context_.Options, Word::AccRepeat);
        if (!(Ask ? Ask(question) : AskYesNo(window_, question))) return std::nullopt;
    }
}

void OnlineRecordsSteps::SendGameStatistics(const std::array<std::int32_t, 12>& counters) {
    std::array<long long, 12> values{};
    for (std::size_t i = 0; i < counters.size(); ++i) values[i] = counters[i];
    Client().Send(Address(context_.Online.Addresses.Stats), GameStatisticsSend(kServiceGameId, values));
}

std::optional<AccountCycleSent> OnlineRecordsSteps::SendAccountCycle(std::int32_t runningScore) {
    AccountClub club(Client(), context_.Online.Addresses);
    const auto sent = club.SendCycle(context_.Online.Account, runningScore);
    if (!sent) return std::nullopt;
    return AccountCycleSent{int(sent->Place), int(sent->Bonus)};
}

void OnlineRecordsSteps::LeaveAccountMode() {
    OnlineAccount& account = context_.Online.Account;
    if (account.State == AccountState::PlayingForAccount) account.State = AccountState::SignedIn;
    SyncAccountState(context_);
}

void OnlineRecordsSteps::ShowSendDialog(std::int32_t runningScore) {
    OpenWorldSendDialog(context_, *window_, runningScore);
}

} // namespace vesrin
