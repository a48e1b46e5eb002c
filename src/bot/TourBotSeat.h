#pragma once

#include "engine/GameFlow.h"
#include "net/TableServerLink.h"
#include "players/DecisionListPlayers.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <string>

namespace vesrin {

struct TourBotOptions {
    QString Service;      // the web service's base address, "http://HOST:PORT"
    std::string Nick;
    std::string Password;
    int Table = 0;        // 1..10; 0: the first table with a free seat
    // Misbehaviour for tests of the server: after this many tricks of the game the seat
    // leaves with "disA", drops the connection without a word, or stops moving (-1: never).
    int LeaveAfter = -1;
    int DropAfter = -1;
    int StopAfter = -1;
    // Sends a card that breaks the rules and a card out of turn before its first real one.
    bool SendIllegal = false;
    // For load runs: after each own card a chat line with the time in microseconds; a
    // copy that receives one prints "latency_us N" (one machine, one clock).
    bool ProbeLatency = false;
    std::uint64_t Seed = 1;
};

// How a tournament seat ended.
enum TourBotExit {
    TourBotFinished = 0,    // the table played its game to the end
    TourBotNoConnect = 1,   // the service or the table server could not be reached
    TourBotNoSeat = 2,      // no free seat at the table, or the seat was refused
    TourBotBrokenOff = 3,   // a player left, a clock ran out or the server went away
    TourBotSignInFailed = 4 // the account's name or password was refused
};

// One headless player of the online tournament: signs in to the web service, takes the
// next free seat of a table in the registry, connects to the table server and plays the
// game with the computer players through the real engine and the real link, every step
// button pressed as soon as it applies. Prints "seat N table T" once seated and, at the
// end of a game, "totals" with the points of TourSeat 1 to 4 at the limit and "results"
// with their final relative results.
class TourBotSeat : public QObject {
    Q_OBJECT
public:
    explicit TourBotSeat(TourBotOptions options, QObject* parent = nullptr);
    ~TourBotSeat() override;

    // Signs in, takes a seat and opens the link; the exit code when that failed.
    std::optional<int> Start();

signals:
    void Finished(int exitCode);

private:
    class Observer;

    void Drive();
    bool Step();
    void PlayOwnCard();
    // The engine's totals in TourSeat order after the word: the points, or the results
    // once the game is summed up.
    void PrintTotals(const char* word) const;
    void TrickDone();
    void End(int exitCode);

    TourBotOptions options_;
    GameState state_;
    DecisionListPlayers players_;
    std::unique_ptr<Observer> observer_;
    std::unique_ptr<GameFlow> flow_;
    std::unique_ptr<TableServerLink> link_;
    int tricks_ = 0;
    bool tableFinished_ = false;
    bool stopped_ = false;
    bool illegalSent_ = false;
    bool outOfTurnSent_ = false;
    bool totalsPrinted_ = false;
    bool resultsPrinted_ = false;
    bool driving_ = false;
    bool ended_ = false;
};

} // namespace vesrin
