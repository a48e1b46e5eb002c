// The table-server link of a tournament table: connecting, the frames in and out, and
// what the server's own frames and a lost connection do to the game.

#include "net/TableServerLink.h"

#include "engine/Seats.h"

#include <QTcpSocket>
#include <QTimer>

namespace vesrin {

TableServerLink::TableServerLink(GameFlow& flow, QObject* parent) : QObject(parent), flow_(flow) {}

TableServerLink::~TableServerLink() {
    Hooks = {};
    Close();
}

void TableServerLink::Run(std::function<void()> work) {
    if (Hooks.RunStep)
        Hooks.RunStep(std::move(work));
    else
        work();
}

void TableServerLink::Open(const QString& address, quint16 port, int tourSeat, int tableNumber) {
    Close();
    tourSeat_ = tourSeat >= 1 && tourSeat <= 4 ? tourSeat : 1;
    table_ = tableNumber;
    deals_ = 0;
    connFailed_ = false;
    buffer_.Clear();
    linkState_ = Connecting;
    CS = new QTcpSocket(this);
    connect(CS, &QTcpSocket::connected, this, &TableServerLink::SocketConnected);
    connect(CS, &QTcpSocket::readyRead, this, &TableServerLink::ReadSocket);
    connect(CS, &QTcpSocket::disconnected, this, &TableServerLink::SocketClosed);
    connect(CS, &QTcpSocket::errorOccurred, this, &TableServerLink::SocketError);
    CS->connectToHost(address, port);
}

void TableServerLink::Close() {
    if (!CS) return;
    QTcpSocket* socket = CS;
    CS = nullptr;
    socket->disconnect(this);
    // The last frames ("disA", "o") still go out: the socket goes once it is closed.
    socket->flush();
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(10000, socket, [socket] { socket->abort(); });
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

void TableServerLink::SendFrame(std::string_view text) {
    if (!CS || CS->state() != QAbstractSocket::ConnectedState) return;
    const auto frame = EncodeFrame(text.substr(0, FrameLength - 1), tourSeat_);
    if (frame) CS->write(frame->data(), static_cast<qint64>(frame->size()));
}

void TableServerLink::Flush() {
    if (CS) CS->flush();
}

void TableServerLink::Leave() {
    SendFrame("disA");
    linkState_ = Finished;
    Close();
}

void TableServerLink::SocketConnected() {
    // Moves are a few bytes each and wait for each other: no coalescing delay.
    CS->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (linkState_ != Connecting) return;
    linkState_ = Linked;
    deals_ = 0;
    SendFrame("connect" + std::string(1, static_cast<char>('0' + tourSeat_)));
    if (Hooks.Connected) Hooks.Connected();
}

void TableServerLink::ReadSocket() {
    Run([this] { Drain(); });
}

void TableServerLink::Drain() {
    if (!CS) return;
    const QByteArray bytes = CS->readAll();
    buffer_.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // A frame may close the link ("a", "T"): the loop ends with it.
    while (CS) {
        auto frame = buffer_.Next();
        if (!frame) break;
        HandleFrame(*frame);
        if (Hooks.MessageHandled) Hooks.MessageHandled();
    }
}

void TableServerLink::SocketClosed() {
    Run([this] {
        // The last frames before the close count: the end of the table may come just
        // before the server closes.
        Drain();
        if (!CS) return;
        Close();
        if (linkState_ == Finished) return;
        const GameState& s = flow_.State();
        if (deals_ > 0 && s.InGame()) {
            EndGame();
            if (Hooks.ConnectionLost) Hooks.ConnectionLost();
            return;
        }
        connFailed_ = true;
        linkState_ = Idle;
        if (Hooks.ConnectionFailed) Hooks.ConnectionFailed();
    });
}

void TableServerLink::SocketError() {
    if (!CS) return;
    // A broken connection closes; the close decides what it means.
    if (CS->state() == QAbstractSocket::ConnectedState) return;
    connFailed_ = true;
    Close();
    if (linkState_ == Finished) return;
    linkState_ = Idle;
    if (Hooks.ConnectionFailed) Hooks.ConnectionFailed();
}

void TableServerLink::EndGame() {
    GameState& s = flow_.State();
    linkState_ = Finished;
    s.GameOver = true;
    s.Button7.Enabled = false;
    s.Button8 = {StepCaption::ExitToMenu, true, true};
    s.Phase = PhaseOf::GameFinished;
    Close();
}

void TableServerLink::HandleFrame(const std::string& bytes) {
    const DecodedFrame decoded = DecodeFrame(bytes, FrameSource::Server);
    if (decoded.Status != DecodeStatus::Ok) return;
    const TableFrame& f = decoded.Frame;
    GameState& s = flow_.State();
    switch (f.Kind) {
    case FrameKind::Deal:
        TakeDeal(f.Deal);
        break;
    case FrameKind::Chat:
        if (Hooks.ChatReceived) Hooks.ChatReceived(f.Seat, f.Text);
        break;
    case FrameKind::TableFinished:
        linkState_ = Finished;
        s.Button7.Enabled = true;
        if (Hooks.TableFinished) Hooks.TableFinished();
        break;
    case FrameKind::PlayerLeft:
        if (linkState_ == Finished) break;
        EndGame();
        if (Hooks.PlayerLeft) Hooks.PlayerLeft(f.Seat);
        break;
    case FrameKind::TimeOut:
        EndGame();
        if (Hooks.TimeRanOut) Hooks.TimeRanOut(f.Seat);
        break;
    default:
        break;
    }
    // The moves of the other players, relayed by the server; nothing before a deal.
    if (deals_ == 0 || !s.TourMode) return;
    switch (f.Kind) {
    case FrameKind::Start:
        flow_.ReceiveStart(f.WithPass);
        break;
    case FrameKind::PassChoice:
        if (tourSeat_ == 1) {
            OneBased<int, 3> picks{};
            for (int r = 1; r <= 3; ++r) picks[r] = f.Slots[static_cast<std::size_t>(r - 1)];
            flow_.ReceivePassPicks(LocalSeatOfNetSeat(1, f.Seat), picks);
        } else if (Hooks.PassChoiceSeen) {
            Hooks.PassChoiceSeen(f.Seat);
        }
        break;
    case FrameKind::PassExchange:
        if (tourSeat_ != 1) TakeExchange(f);
        break;
    case FrameKind::CardPlay:
        flow_.ReceiveCard(f.Slots[0]);
        break;
    case FrameKind::Sweep:
        flow_.ReceiveSweep();
        break;
    case FrameKind::HandEnd:
        flow_.ReceiveHandEnd();
        break;
    default:
        break;
    }
}

void TableServerLink::TakeDeal(const DealData& received) {
    if (linkState_ == Finished) return;
    GameState& s = flow_.State();
    // Every tournament table shoots the moon; tables 1 to 5 play the short game.
    DealData deal = received;
    deal.ShootMoon = true;
    deal.Limit50 = table_ <= 5;
    const bool wasTour = s.TourMode;
    const int wasSeat = s.TourSeat;
    s.TourMode = true;
    s.TourSeat = tourSeat_;
    if (!flow_.FillTournamentHands(deal)) {
        s.TourMode = wasTour;
        s.TourSeat = wasSeat;
        return;
    }
    s.ShootMoon = deal.ShootMoon;
    s.Limit50 = deal.Limit50;
    if (Hooks.DealArriving) Hooks.DealArriving(deals_ == 0);
    s.ProfileSlot = 8;
    const bool continueGame = deals_ != 0;
    ++deals_;
    flow_.StartHand(continueGame);
}

void TableServerLink::TakeExchange(const TableFrame& exchange) {
    flow_.ReceiveExchange(ExchangePicksFor(tourSeat_, exchange.Slots));
}

} // namespace vesrin
