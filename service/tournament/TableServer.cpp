// The tournament tables on their ports: seating the connections, the deal, relaying what
// the referee accepts, the move clock and the end of a table.

#include "tournament/TableServer.h"

#include "net/TableFrames.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <sodium.h>

#include <algorithm>
#include <cstdio>

namespace vesrin::service {

namespace {

bool SameAddress(const QHostAddress& peer, const std::string& recorded) {
    const QHostAddress seat(QString::fromStdString(recorded));
    if (seat.isNull()) return false;
    return peer.isEqual(seat, QHostAddress::ConvertV4MappedToIPv4 | QHostAddress::ConvertLocalHost);
}

void Log(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

std::array<int, 52> ShuffledDeck() {
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i + 1;
    // Fisher-Yates with an unbiased bounded draw for every position.
    for (std::uint32_t i = 51; i > 0; --i) {
        const std::uint32_t j = randombytes_uniform(i + 1);
        std::swap(deck[i], deck[j]);
    }
    return deck;
}

TourTable::TourTable(int number, Storage& storage, const TableServerOptions& options, QObject* parent)
    : QObject(parent), number_(number), storage_(storage), options_(options) {
    moveClock_.setSingleShot(true);
    seatWait_.setSingleShot(true);
    connect(&moveClock_, &QTimer::timeout, this, &TourTable::ClockRanOut);
    connect(&seatWait_, &QTimer::timeout, this, &TourTable::SeatWaitOver);
}

TourTable::~TourTable() {
    for (auto& conn : conns_) conn->Socket->disconnect(this);
}

bool TourTable::Listen(QString* error) {
    listener_ = new QTcpServer(this);
    connect(listener_, &QTcpServer::newConnection, this, &TourTable::NewConnection);
    const auto port = static_cast<quint16>(options_.BasePort + number_);
    if (listener_->listen(options_.Listen, port)) return true;
    *error = QStringLiteral("cannot listen on %1:%2 for table %3: %4")
                 .arg(options_.Listen.toString())
                 .arg(port)
                 .arg(number_)
                 .arg(listener_->errorString());
    return false;
}

TourTable::Conn* TourTable::Find(QTcpSocket* socket) {
    for (auto& conn : conns_)
        if (conn->Socket == socket) return conn.get();
    return nullptr;
}

void TourTable::NewConnection() {
    while (listener_->hasPendingConnections()) {
        QTcpSocket* socket = listener_->nextPendingConnection();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto conn = std::make_unique<Conn>(socket);
        conns_.push_back(std::move(conn));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Closed(socket); });
        connect(socket, &QTcpSocket::errorOccurred, socket, [socket] { socket->abort(); });
        // A connection that never names its seat does not stay.
        QTimer::singleShot(options_.SeatWaitMs, socket, [this, socket] {
            Conn* conn = Find(socket);
            if (conn && conn->Seat == 0 && !conn->Retired) socket->abort();
        });
    }
}

void TourTable::Read(QTcpSocket* socket) {
    Conn* conn = Find(socket);
    if (!conn) return;
    const QByteArray bytes = socket->readAll();
    // Frames are 50 characters; a peer that sends megabytes without one is cut off.
    conn->Buffer.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    while (auto frame = conn->Buffer.Next()) {
        Frame(*conn, *frame);
        // The frame may have ended the table and closed this connection.
        conn = Find(socket);
        if (!conn) return;
    }
}

void TourTable::Closed(QTcpSocket* socket) {
    Conn* conn = Find(socket);
    if (!conn) return;
    const int seat = conn->Seat;
    const std::string nick = conn->Nick;
    const bool retired = conn->Retired;
    conns_.erase(std::find_if(conns_.begin(), conns_.end(), [socket](const auto& c) { return c->Socket == socket; }));
    socket->deleteLater();
    if (retired || seat == 0) return;
    seats_[static_cast<std::size_t>(seat - 1)] = nullptr;
    if (game_) {
        End(Ending::Left, seat);
        return;
    }
    // Before the game a closed connection gives its seat back.
    FreeSeat(seat, nick);
}

void TourTable::Drop(Conn& conn) {
    conn.Socket->disconnect(this);
    if (conn.Seat != 0) seats_[static_cast<std::size_t>(conn.Seat - 1)] = nullptr;
    QTcpSocket* socket = conn.Socket;
    conns_.erase(std::find_if(conns_.begin(), conns_.end(), [socket](const auto& c) { return c->Socket == socket; }));
    // What was written still goes out before the close: the socket goes only once it is
    // closed (or after a while, when the peer does not read).
    socket->flush();
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(10000, socket, [socket] { socket->abort(); });
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

void TourTable::SendTo(int seat, std::string_view bytes) {
    Conn* conn = seats_[static_cast<std::size_t>(seat - 1)];
    if (conn && conn->Socket->state() == QAbstractSocket::ConnectedState)
        conn->Socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TourTable::Frame(Conn& conn, const std::string& bytes) {
    if (conn.Retired) {
        // After the end only TourSeat 1's report of the results is of interest.
        if (conn.RetiredSeat != 1 || !haveLastResults_) return;
        const DecodedFrame decoded = DecodeFrame(bytes, FrameSource::Player);
        if (decoded.Status == DecodeStatus::Ok && decoded.Frame.Kind == FrameKind::GameOver && decoded.Frame.Seat == 1 &&
            decoded.Frame.Results != lastResults_)
            Log(QStringLiteral("table %1: the results reported by seat 1 differ from the server's").arg(number_));
        return;
    }
    if (conn.Seat == 0) {
        const DecodedFrame decoded = DecodeFrame(bytes, FrameSource::Player);
        if (decoded.Status == DecodeStatus::Ok && decoded.Frame.Kind == FrameKind::Connect)
            TakeSeat(conn, decoded.Frame.Seat);
        return;
    }
    if (game_)
        GameFrame(conn, bytes);
    else
        WaitingFrame(conn, bytes);
}

void TourTable::WaitingFrame(Conn& conn, const std::string& bytes) {
    const DecodedFrame decoded = DecodeFrame(bytes, FrameSource::Player);
    if (decoded.Status != DecodeStatus::Ok || decoded.Frame.Seat != conn.Seat) return;
    if (decoded.Frame.Kind == FrameKind::Chat) {
        for (int seat = 1; seat <= 4; ++seat)
            if (seat != conn.Seat) SendTo(seat, bytes);
    } else if (decoded.Frame.Kind == FrameKind::Leave) {
        const int seat = conn.Seat;
        const std::string nick = conn.Nick;
        Drop(conn);
        FreeSeat(seat, nick);
    }
}

void TourTable::TakeSeat(Conn& conn, int seat) {
    if (seat < 1 || seat > 4 || seats_[static_cast<std::size_t>(seat - 1)] != nullptr || game_) {
        Drop(conn);
        return;
    }
    // Only the holder of the seat in the registry sits here: the connection must come
    // from the address he took the seat with.
    TableRow table;
    for (const TableRow& t : storage_.Tables())
        if (t.Number == number_) table = t;
    const SeatRow& held = table.Seats[static_cast<std::size_t>(seat - 1)];
    if (table.Number == 0 || held.Nick == "X" || !SameAddress(conn.Socket->peerAddress(), held.IP)) {
        Drop(conn);
        return;
    }
    for (const Conn* other : seats_)
        if (other && NickKey(other->Nick) == NickKey(held.Nick)) {
            Drop(conn);
            return;
        }
    conn.Seat = seat;
    conn.Nick = held.Nick;
    seats_[static_cast<std::size_t>(seat - 1)] = &conn;
    seatWait_.start(options_.SeatWaitMs);
    if (std::all_of(seats_.begin(), seats_.end(), [](const Conn* c) { return c != nullptr; })) StartGame();
}

void TourTable::StartGame() {
    // A seat may have changed hands in the registry while its old holder waited here.
    TableRow table;
    for (const TableRow& t : storage_.Tables())
        if (t.Number == number_) table = t;
    for (int seat = 1; seat <= 4; ++seat) {
        Conn* conn = seats_[static_cast<std::size_t>(seat - 1)];
        if (NickKey(table.Seats[static_cast<std::size_t>(seat - 1)].Nick) != NickKey(conn->Nick)) {
            Drop(*conn);
            return;
        }
    }
    seatWait_.stop();
    for (int seat = 1; seat <= 4; ++seat) nicks_[static_cast<std::size_t>(seat - 1)] = seats_[static_cast<std::size_t>(seat - 1)]->Nick;
    game_ = std::make_unique<TournamentGame>(number_);
    haveLastResults_ = false;
    DealHand();
}

void TourTable::DealHand() {
    const std::string deal = game_->Deal(ShuffledDeck());
    for (int seat = 1; seat <= 4; ++seat) SendTo(seat, deal);
    RestartClock();
}

void TourTable::GameFrame(Conn& conn, const std::string& bytes) {
    const FrameVerdict verdict = game_->Take(conn.Seat, bytes);
    if (!verdict.Accepted) return;
    const int sender = conn.Seat;
    if (verdict.Relay)
        for (int seat = 1; seat <= 4; ++seat)
            if (seat != sender) SendTo(seat, bytes);
    if (verdict.Leave) {
        End(Ending::Left, sender);
        return;
    }
    if (verdict.TimeOut) {
        End(Ending::TimedOut, sender);
        return;
    }
    if (verdict.GameOver) {
        End(Ending::Finished, 0);
        return;
    }
    if (verdict.DealNext) {
        DealHand();
        return;
    }
    // Chat does not move the game on; a move gives the next player a fresh clock.
    if (verdict.Relay && bytes.front() != 's') RestartClock();
}

void TourTable::RestartClock() {
    if (game_ && !game_->Awaited().empty())
        moveClock_.start(options_.MoveClockMs);
    else
        moveClock_.stop();
}

void TourTable::ClockRanOut() {
    if (!game_) return;
    const std::vector<int> awaited = game_->Awaited();
    if (awaited.empty()) return;
    End(Ending::TimedOut, awaited.front());
}

void TourTable::SeatWaitOver() {
    if (game_) return;
    // The table did not fill in time: the waiting players are let go and their seats freed.
    for (int seat = 1; seat <= 4; ++seat)
        if (Conn* conn = seats_[static_cast<std::size_t>(seat - 1)]) {
            const std::string nick = conn->Nick;
            Drop(*conn);
            FreeSeat(seat, nick);
        }
}

void TourTable::End(Ending ending, int seat) {
    moveClock_.stop();
    if (ending == Ending::Finished) {
        lastResults_ = game_->Results();
        haveLastResults_ = true;
        RecordResults(lastResults_);
        const std::string finished = TableFinishedFrame();
        for (int s = 1; s <= 4; ++s) SendTo(s, finished);
    } else {
        RecordBrokenOff(seat);
        const std::string frame = ending == Ending::Left ? PlayerLeftFrame(seat) : TimeOutFrame(seat);
        for (int s = 1; s <= 4; ++s)
            if (s != seat) SendTo(s, frame);
    }
    game_.reset();
    storage_.ClearTable(number_);
    // A finished table keeps its connections until the players close them (TourSeat 1
    // still reports its results); a broken-off one closes them after the last frame.
    for (int s = 1; s <= 4; ++s) {
        Conn* conn = seats_[static_cast<std::size_t>(s - 1)];
        seats_[static_cast<std::size_t>(s - 1)] = nullptr;
        if (!conn) continue;
        if (ending == Ending::Finished) {
            conn->Retired = true;
            conn->RetiredSeat = conn->Seat;
            conn->Seat = 0;
            QTimer::singleShot(options_.SeatWaitMs, conn->Socket, [socket = conn->Socket] { socket->disconnectFromHost(); });
        } else {
            Drop(*conn);
        }
    }
}

void TourTable::RecordResults(const std::array<int, 4>& results) {
    std::vector<TourResult> rows;
    for (int seat = 1; seat <= 4; ++seat)
        rows.push_back({nicks_[static_cast<std::size_t>(seat - 1)], results[static_cast<std::size_t>(seat - 1)]});
    if (!storage_.AddTourResults(rows)) Log(QStringLiteral("table %1: the standings could not be written").arg(number_));
    Log(QStringLiteral("table %1: game over, results %2 %3 %4 %5")
            .arg(number_)
            .arg(results[0])
            .arg(results[1])
            .arg(results[2])
            .arg(results[3]));
}

void TourTable::RecordBrokenOff(int seat) {
    if (seat < 1 || seat > 4 || !game_) return;
    // The player who breaks a game off scores as if he had reached the limit while the
    // others stayed at nothing; the others' standings do not change.
    const int penalty = -3 * game_->Limit();
    if (!storage_.AddTourResults({{nicks_[static_cast<std::size_t>(seat - 1)], penalty}}))
        Log(QStringLiteral("table %1: the standings could not be written").arg(number_));
    Log(QStringLiteral("table %1: broken off by seat %2").arg(number_).arg(seat));
}

void TourTable::FreeSeat(int seat, const std::string& nick) {
    TableRow table;
    for (const TableRow& t : storage_.Tables())
        if (t.Number == number_) table = t;
    // Only the seat this player still holds: someone else may have taken it since.
    if (table.Number != 0 && NickKey(table.Seats[static_cast<std::size_t>(seat - 1)].Nick) == NickKey(nick))
        storage_.WriteSeat(number_, seat, SeatRow{});
}

TableServer::TableServer(Storage& storage, TableServerOptions options, QObject* parent)
    : QObject(parent), storage_(storage), options_(std::move(options)) {}

TableServer::~TableServer() = default;

bool TableServer::Start(QString* error) {
    if (sodium_init() < 0) {
        *error = "the random generator cannot start";
        return false;
    }
    for (int number = 1; number <= 10; ++number) {
        auto table = std::make_unique<TourTable>(number, storage_, options_, this);
        if (!table->Listen(error)) {
            tables_.clear();
            return false;
        }
        tables_.push_back(std::move(table));
    }
    // Seats held for a server that is no longer running are stale.
    for (int number = 1; number <= 10; ++number) storage_.ClearTable(number);
    return true;
}

TableServerThread::TableServerThread(QString database, TableServerOptions options)
    : database_(std::move(database)), options_(std::move(options)) {}

TableServerThread::~TableServerThread() {
    quit();
    wait();
}

bool TableServerThread::Launch(QString* error) {
    start();
    QMutexLocker lock(&mutex_);
    while (!decided_) ready_.wait(&mutex_);
    if (!started_) {
        *error = error_;
        lock.unlock();
        wait();
    }
    return started_;
}

void TableServerThread::run() {
    QString error;
    std::unique_ptr<Storage> storage = Storage::Open(database_, &error);
    std::unique_ptr<TableServer> server;
    if (storage) {
        server = std::make_unique<TableServer>(*storage, options_);
        if (!server->Start(&error)) server.reset();
    }
    {
        QMutexLocker lock(&mutex_);
        started_ = server != nullptr;
        error_ = error;
        decided_ = true;
        ready_.wakeAll();
    }
    if (server) exec();
    // The tables and their database connection go on the thread that made them.
    server.reset();
    storage.reset();
}

} // namespace vesrin::service
