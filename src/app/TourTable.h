#pragma once

#include "app/TournamentResult.h"
#include "engine/GameState.h"
#include "online/AccountRecords.h"
#include "online/ServiceAddresses.h"
#include "tournament/MoveClocks.h"
#include "tournament/TFTour4.h"
#include "tournament/TourLobby.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vesrin {

class GameFlow;
class PictureElement;
class TableServerLink;
class TForm1;
struct ProgramContext;

// The main window's side of the online tournament: the lobby window, the link to the
// table server, the move clocks at the four seats and the end of a tournament game. The
// game itself runs in the engine like a network game; this gives it its window moments.
class TourTable : public QObject {
    Q_OBJECT
public:
    TourTable(TForm1& window, ProgramContext& context, GameFlow& flow);
    ~TourTable() override;

    // Opens the lobby for the signed-in account (the tournament picture of the menu).
    void OpenLobby(const QorUser& account, const ServiceAddresses& addresses);
    TFTour4* LobbyWindow() const { return lobbyWindow_; }
    TourLobby* Lobby() const { return lobby_.get(); }
    TableServerLink& Link() { return *link_; }

    // The engine's tournament moments.
    void StartClocks();
    void RestartClock(int seconds);
    void StopClock();
    void MoveMade();
    void GameOverClocks();
    // TimerTimer: one second of the move clocks.
    void TimerTimerTick();
    const MoveClocks& Clocks() const { return clocks_; }
    QTimer TimerTimer;
    OneBased<PictureElement*, 4> ImTimer{};
    // The attention box of the game's end (replaceable for tests).
    std::function<void(const QString& line1, const QString& line2)> Attention;

    // Places and hides the seat clocks with the table.
    void LayoutClocks();
    void HideClocks();
    // The player leaves a running game ("Exit to menu" before its end): "disA" and the
    // link closes.
    void LeaveGame();
    // After "Exit to menu" of a tournament game: the figures the records take, read from
    // the standing once it counts the game (waited for a while when the server books it
    // for this player); nullopt when it could not be read.
    std::optional<TournamentGameResult> GameResult();
    // The player confirmed the end of the game: the lobby opens again.
    void ReopenLobby();

private:
    class LinkPort;
    void InstallLinkHooks();
    void DealArriving(bool firstOfGame);
    void SeatNamesFromTable();
    int Mover() const;
    void DrawClock(int seat);
    void OwnTimeUp();
    // "a", "T" or a lost connection ended the game for this copy.
    void GameBrokenOff(const QString& line1, const QString& line2);
    QString Text(Word row) const;

    TForm1& window_;
    ProgramContext& context_;
    GameFlow& flow_;
    std::unique_ptr<TableServerLink> link_;
    std::unique_ptr<LinkPort> port_;
    std::unique_ptr<TourLobby> lobby_;
    QPointer<TFTour4> lobbyWindow_;
    QorUser account_;
    ServiceAddresses addresses_;
    std::string publicAddress_;
    MoveClocks clocks_;
    // The table as the lobby last read it, for the names at the table.
    TQorTable_4 table_;
    // The standing before this game: the game's result is what it gains.
    long long scoreBefore_ = 0;
    long long konBefore_ = 0;
    // Whether the server books this game in the player's standing: a finished game, and
    // a broken-off one only for the player who broke it off (own time, own connection).
    bool countedForMe_ = true;
    static constexpr int kStandingWaitMs = 10000;
    static constexpr int kStandingPollMs = 200;
};

} // namespace vesrin
