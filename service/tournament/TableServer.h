#pragma once

#include "Storage.h"
#include "net/TableFrames.h"
#include "tournament/TournamentGame.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace vesrin::service {

struct TableServerOptions {
    QHostAddress Listen = QHostAddress::LocalHost;
    int BasePort = 0;
    int MoveClockMs = 30000;
    int SeatWaitMs = 300000;
};

// One table of the tournament server on its own port. Players who hold a seat of the
// table in the registry connect and say "connect" with their seat; when all four are
// there the server deals (a shuffle of its own), relays every move the referee accepts
// to the other three, keeps the move clock, ends the table with "e", "a" or "T" and
// writes the standings from its own results. The registry's seats of an ended table are
// cleared, so the next four can sit down.
class TourTable : public QObject {
    Q_OBJECT
public:
    TourTable(int number, Storage& storage, const TableServerOptions& options, QObject* parent = nullptr);
    ~TourTable() override;

    bool Listen(QString* error);

private:
    struct Conn {
        explicit Conn(QTcpSocket* socket) : Socket(socket), Buffer(FrameReceiveBuffer(FrameSource::Player)) {}
        QTcpSocket* Socket = nullptr;
        ReceiveBuffer Buffer;
        int Seat = 0;        // 1..4 once "connect" was taken
        bool Retired = false; // the game it played has ended
        int RetiredSeat = 0;
        std::string Nick;
    };
    enum class Ending { Finished, Left, TimedOut };

    void NewConnection();
    void Read(QTcpSocket* socket);
    void Closed(QTcpSocket* socket);
    Conn* Find(QTcpSocket* socket);
    void Frame(Conn& conn, const std::string& bytes);
    void WaitingFrame(Conn& conn, const std::string& bytes);
    void TakeSeat(Conn& conn, int seat);
    void StartGame();
    void DealHand();
    void GameFrame(Conn& conn, const std::string& bytes);
    void RestartClock();
    void ClockRanOut();
    void SeatWaitOver();
    void End(Ending ending, int seat);
    void RecordResults(const std::array<int, 4>& results);
    void RecordBrokenOff(int seat);
    void FreeSeat(int seat, const std::string& nick);
    void SendTo(int seat, std::string_view bytes);
    void Drop(Conn& conn);

    int number_;
    Storage& storage_;
    const TableServerOptions& options_;
    QTcpServer* listener_ = nullptr;
    std::vector<std::unique_ptr<Conn>> conns_;
    std::array<Conn*, 4> seats_{};
    std::array<std::string, 4> nicks_;
    std::unique_ptr<TournamentGame> game_;
    std::array<int, 4> lastResults_{};
    bool haveLastResults_ = false;
    QTimer moveClock_;
    QTimer seatWait_;
};

// The ten tables of the tournament, table t on base port + t.
class TableServer : public QObject {
    Q_OBJECT
public:
    TableServer(Storage& storage, TableServerOptions options, QObject* parent = nullptr);
    ~TableServer() override;
    // Listens on every table's port and clears the registry's seats left from an
    // earlier run; false (with the reason) when a port cannot be opened.
    bool Start(QString* error);

private:
    Storage& storage_;
    TableServerOptions options_;
    std::vector<std::unique_ptr<TourTable>> tables_;
};

// Runs the tables on a thread of their own with a database connection of their own: a
// request of the web service that takes long (a password hash costs tens of
// milliseconds) never holds up the frames of a game.
class TableServerThread : public QThread {
public:
    TableServerThread(QString database, TableServerOptions options);
    ~TableServerThread() override;
    // Opens the database and the ports on the thread; false (with the reason) when that
    // failed, and the thread has ended.
    bool Launch(QString* error);

protected:
    void run() override;

private:
    QString database_;
    TableServerOptions options_;
    QString error_;
    bool started_ = false;
    QMutex mutex_;
    QWaitCondition ready_;
    bool decided_ = false;
};

// The deck numbers 1..52 in a uniformly random order (libsodium's generator).
std::array<int, 52> ShuffledDeck();

} // namespace vesrin::service
