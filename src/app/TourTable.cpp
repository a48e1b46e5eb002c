// The main window's side of the online tournament: the lobby, the table-server link,
// the move clocks and the end of a tournament game.

#include "app/TourTable.h"

#include "app/ProgramContext.h"
#include "app/TForm1.h"
#include "app/TableView.h"
#include "engine/GameFlow.h"
#include "engine/Seats.h"
#include "net/NetAddresses.h"
#include "net/TableServerLink.h"
#include "records/History.h"
#include "records/WindowWords.h"
#include "table/Attention.h"
#include "table/PictureElement.h"
#include "table/ResourceLibrary.h"
#include "tournament/TFormTourTop10.h"

#include <QElapsedTimer>
#include <QPainter>

namespace vesrin {

namespace {

// The seat clocks in design coordinates: beside each name plate, clear of the hands,
// the score tablets and the table centre.
constexpr int kClockSize = 34;
constexpr std::array<QPoint, 5> kClockSpot = {QPoint(), QPoint(188, 276), QPoint(464, 104), QPoint(536, 276),
                                              QPoint(464, 360)};

} // namespace

// The lobby's view of the link: taking a seat opens it, leaving sends "disA" and closes.
class TourTable::LinkPort : public TourLinkPort {
public:
    explicit LinkPort(TableServerLink& link) : link_(link) {}
    void Open(const std::string& host, int port, int tourSeat, int table) override {
        link_.Open(QString::fromStdString(host), static_cast<quint16>(port), tourSeat, table);
    }
    void Send(std::string_view payload) override { link_.SendFrame(payload); }
    void Close() override { link_.Close(); }

private:
    TableServerLink& link_;
};

TourTable::TourTable(TForm1& window, ProgramContext& context, GameFlow& flow)
    : window_(window), context_(context), flow_(flow),
      link_(std::make_unique<TableServerLink>(flow)), port_(std::make_unique<LinkPort>(*link_)) {
    for (int seat = 1; seat <= 4; ++seat) {
        ImTimer[seat] = new PictureElement(&window, context_.Stores.TableBackground, QStringLiteral("ImTimer%1").arg(seat));
        ImTimer[seat]->hide();
    }
    Attention = [this](const QString& line1, const QString& line2) { ShowAttention(&window_, line1, line2); };
    TimerTimer.setInterval(1000);
    connect(&TimerTimer, &QTimer::timeout, this, &TourTable::TimerTimerTick);
    InstallLinkHooks();
}

TourTable::~TourTable() {
    link_->Hooks = {};
    if (lobbyWindow_) delete lobbyWindow_.data();
}

QString TourTable::Text(Word row) const { return WordText(context_.Options, row); }

void TourTable::OpenLobby(const QorUser& account, const ServiceAddresses& addresses) {
    if (lobbyWindow_) {
        lobbyWindow_->raise();
        return;
    }
    account_ = account;
    addresses_ = addresses;
    if (publicAddress_.empty()) {
        // The lookup asks the service that the address belongs to.
        QString service = QString::fromStdString(PlainAddress(addresses.PublicIp));
        if (service.endsWith(QStringLiteral("/get_ip.php"))) service.chop(11);
        publicAddress_ = AskExternalAddress(service).toStdString();
    }
    lobby_ = std::make_unique<TourLobby>(SharedServiceClient(), PlainAddress(addresses.Tour), port_.get());

    TourWindowHooks hooks;
    hooks.PlaySound = [this](std::string_view name) { window_.View().PlaySound(name, false); };
    hooks.ShowMessage = [this](const QString& text) { window_.ShowMessage(text); };
    hooks.ShowAttention = [this](const QString& line1, const QString& line2) {
        if (Attention) Attention(line1, line2);
    };
    hooks.ShowTopTen = [this] {
        if (!lobby_) return;
        TFormTourTop10 top(context_.Options, SharedServiceClient(), PlainAddress(addresses_.Tour), lobby_->Player(),
                           lobbyWindow_);
        top.exec();
    };
    auto* lobbyWindow = new TFTour4(context_.Options, *lobby_, std::move(hooks), &window_);
    lobbyWindow->setAttribute(Qt::WA_DeleteOnClose);
    lobbyWindow->setWindowModality(Qt::WindowModal);
    lobbyWindow_ = lobbyWindow;
    lobbyWindow->show();
    lobbyWindow->OpenLobby(account_, publicAddress_);
    scoreBefore_ = lobby_->Player().Score;
    konBefore_ = lobby_->Player().Kon;
}

void TourTable::ReopenLobby() {
    if (account_.Nick.empty()) return;
    OpenLobby(account_, addresses_);
}

void TourTable::InstallLinkHooks() {
    TableServerLinkHooks& hooks = link_->Hooks;
    hooks.RunStep = [this](std::function<void()> work) {
        context_.Blocking.RunSocketStep(this, [this, work = std::move(work)] {
            work();
            window_.ShowStepButtons();
        });
    };
    hooks.ConnectionFailed = [this] {
        if (lobbyWindow_) lobbyWindow_->SetConnFailed();
    };
    hooks.DealArriving = [this](bool firstOfGame) { DealArriving(firstOfGame); };
    hooks.ChatReceived = [this](int tourSeat, const std::string& text) {
        window_.View().PlaySound("WToMenK", false);
        window_.AddChatLine(tourSeat, text);
    };
    hooks.TableFinished = [this] {
        window_.HideChatLine();
        GameOverClocks();
        window_.ShowStepButtons();
    };
    const auto nameOf = [this](int tourSeat) {
        const GameState& s = context_.State;
        return FileText(s.SeatNames[LocalSeatOfNetSeat(s.TourSeat, tourSeat)]).trimmed();
    };
    hooks.PlayerLeft = [this, nameOf](int tourSeat) {
        // The server books a broken-off game for the one who broke it off only.
        countedForMe_ = false;
        GameBrokenOff(Text(Word::TourPlayerInterrupted) + QStringLiteral(" ") + nameOf(tourSeat) + QStringLiteral(" ") +
                          Text(Word::TourInterruptedGame),
                      Text(Word::TourYouWon));
    };
    hooks.TimeRanOut = [this, nameOf](int tourSeat) {
        countedForMe_ = false;
        GameBrokenOff(Text(Word::TourPlayerTimeUp) + QStringLiteral(" ") + nameOf(tourSeat) + QStringLiteral(" ") +
                          Text(Word::TourTimeIsUp),
                      Text(Word::TourYouWon));
    };
    hooks.ConnectionLost = [this] { GameBrokenOff(Text(Word::TourLostConnection), QString()); };
}

void TourTable::GameBrokenOff(const QString& line1, const QString& line2) {
    window_.View().PlaySound("WWrongs", false);
    window_.HideChatLine();
    GameOverClocks();
    window_.ShowStepButtons();
    if (Attention) Attention(line1, line2);
}

void TourTable::SeatNamesFromTable() {
    GameState& s = context_.State;
    for (int n = 1; n <= kTourSeats; ++n) {
        const std::string& nick = table_.Seat(n).Nick;
        s.SeatNames[LocalSeatOfNetSeat(link_->TourSeat(), n)] = nick == kFreeNick ? std::string() : nick;
    }
}

void TourTable::DealArriving(bool firstOfGame) {
    GameState& s = context_.State;
    if (lobby_) {
        const LobbySeat seat = lobby_->Seat();
        if (seat.Held()) table_ = lobby_->Tables()[static_cast<std::size_t>(seat.Table - 1)];
        // The seat is the game's now; the lobby closes with the game's first deal.
        lobby_->SeatGoesToGame();
    }
    if (!firstOfGame) return;
    countedForMe_ = true;
    if (lobbyWindow_) lobbyWindow_->close();
    // The names come from the registry: the lobby read the table before it filled, so
    // the seats taken since are read now.
    if (lobby_) {
        lobby_->Refresh();
        const TQorTable_4& now = lobby_->Tables()[static_cast<std::size_t>(link_->TableNumber() - 1)];
        for (int n = 1; n <= kTourSeats; ++n)
            if (now.Seat(n).Nick != kFreeNick) table_.Seats[static_cast<std::size_t>(n - 1)] = now.Seat(n);
    }
    window_.ClearTable();
    window_.Timer1.stop();
    s.Timer1.Running = false;
    s.ShowHandsAtEnd = context_.Options.ShowHandsAtEnd;
    s.CardFlight = context_.Options.CardFlight;
    SeatNamesFromTable();
}

// --- move clocks ---

void TourTable::LayoutClocks() {
    for (int seat = 1; seat <= 4; ++seat) {
        const QPoint spot = kClockSpot[static_cast<std::size_t>(seat)];
        ImTimer[seat]->Place(context_.Scale.Place(spot.x(), spot.y(), kClockSize, kClockSize));
    }
}

void TourTable::HideClocks() {
    for (int seat = 1; seat <= 4; ++seat) ImTimer[seat]->hide();
}

void TourTable::DrawClock(int seat) {
    PictureElement& clock = *ImTimer[seat];
    const int value = clocks_.Shown(seat);
    if (!context_.State.TourMode || !context_.State.InGame()) {
        clock.hide();
        return;
    }
    clock.CopyBackground();
    if (value != MoveClocks::kCleared) {
        QImage ground;
        const bool hurry = value < 8;
        LoadPngFromLibrary(hurry ? QStringLiteral("GTimerR") : QStringLiteral("GTimerY"), QString(), ground,
                           context_.Places);
        QPainter p(&clock.Picture);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!ground.isNull()) p.drawImage(clock.Picture.rect(), ground);
        QFont font = context_.Fonts.Font(TextKind::Serif, context_.Scale.Len(17), true);
        p.setFont(font);
        p.setPen(hurry ? QColor(255, 255, 0) : QColor(255, 0, 0));
        p.drawText(clock.Picture.rect(), Qt::AlignCenter, QString::number(value));
    }
    clock.show();
    clock.raise();
    clock.Refresh();
}

int TourTable::Mover() const {
    const GameState& s = context_.State;
    if (!s.InGame() || s.GameOver || !s.TourMode) return 0;
    if (s.StartState == 2 && s.Phase >= 1 && s.Phase <= 4) return s.Phase;
    // Everybody chooses the pass at once; this copy counts its own choice.
    if (s.StartState == 2 && s.Phase == PhaseOf::Passing) return LocalSeat;
    // Every other step (the start, the exchange, the sweep, the next hand) is the one of
    // the player at tournament seat 1, who drives the table.
    return LocalSeatOfNetSeat(s.TourSeat, 1);
}

void TourTable::StartClocks() {
    const GameState& s = context_.State;
    LayoutClocks();
    clocks_.Restart(LocalSeatOfNetSeat(s.TourSeat, 1));
    for (int seat = 1; seat <= 4; ++seat) DrawClock(seat);
    TimerTimer.start();
}

void TourTable::RestartClock(int seconds) {
    clocks_.Restart(Mover(), seconds);
    for (int seat = 1; seat <= 4; ++seat) DrawClock(seat);
    TimerTimer.start();
}

void TourTable::StopClock() {
    clocks_.Stop();
    TimerTimer.stop();
}

void TourTable::MoveMade() {
    // The own card is on its way: the next seat's clock starts with the next tick.
    clocks_.Restart(0);
    for (int seat = 1; seat <= 4; ++seat) DrawClock(seat);
}

void TourTable::GameOverClocks() {
    clocks_.Clear();
    TimerTimer.stop();
    for (int seat = 1; seat <= 4; ++seat) DrawClock(seat);
}

void TourTable::TimerTimerTick() {
    // A second that falls due inside a flight or a pause is counted once it is over.
    if (context_.Blocking.Active()) return;
    const MoveClocks::Second second = clocks_.Tick(Mover(), LocalSeat);
    for (int seat = 1; seat <= 4; ++seat) DrawClock(seat);
    if (!second.Sound.empty()) window_.View().PlaySound(second.Sound, false);
    if (second.OwnTimeUp) OwnTimeUp();
}

void TourTable::OwnTimeUp() {
    BlockingSteps::Scope scope(context_.Blocking);
    link_->SendTimeOut();
    GameState& s = context_.State;
    s.GameOver = true;
    s.Button7.Enabled = false;
    s.Button8 = {StepCaption::ExitToMenu, true, true};
    s.Phase = PhaseOf::GameFinished;
    link_->Close();
    GameBrokenOff(Text(Word::TourYouLose), Text(Word::TourYourTimeIsUp));
}

void TourTable::LeaveGame() {
    if (link_->IsOpen()) link_->Leave();
    GameOverClocks();
}

std::optional<TournamentGameResult> TourTable::GameResult() {
    const GameState& s = context_.State;
    TournamentGameResult result;
    std::vector<std::string> names;
    for (int seat = 1; seat <= 4; ++seat) names.push_back(s.SeatNames[seat]);
    result.HistoryName = HistoryTableName(names, GameKind::Tournament);
    if (!lobby_) return std::nullopt;
    // The table server books the game in the standing before it ends the table, but the
    // player at seat 1 may sum up and leave before that; a standing read too early still
    // holds the figures of before, and the game would be taken as won by 0 and counted
    // into the next one. So a game the server books for this player is waited for (one
    // more game in the standing), for a while.
    std::optional<Standing> after = lobby_->ReadStanding();
    if (countedForMe_ && after && after->Kon <= konBefore_) {
        // The end of the game may still wait in the link to be sent.
        link_->Flush();
        QElapsedTimer waited;
        waited.start();
        while (after && after->Kon <= konBefore_ && waited.elapsed() < kStandingWaitMs) {
            context_.Blocking.Pause(kStandingPollMs);
            after = lobby_->ReadStanding();
        }
    }
    if (!after) return std::nullopt;
    if (countedForMe_ && after->Kon <= konBefore_) {
        // Still not booked: the table's own summing up, which the server's referee
        // repeats, gives the result; the standing stays as it was read.
        result.Result = s.GameScore;
        result.Rating = static_cast<double>(after->Rating);
        return result;
    }
    result.Result = static_cast<int>(after->Score - scoreBefore_);
    result.Rating = static_cast<double>(after->Rating);
    scoreBefore_ = after->Score;
    konBefore_ = after->Kon;
    return result;
}

} // namespace vesrin
