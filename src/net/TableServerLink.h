#pragma once

#include "engine/GameFlow.h"
#include "net/TableFrames.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QTcpSocket;

namespace vesrin {

// What the table-server link tells the program around it. Every hook may be left empty.
struct TableServerLinkHooks {
    // The "connect" frame went out (TableLinkState 2).
    std::function<void()> Connected;
    // A deal arrived and is about to start a hand; firstOfGame while the link's game
    // counter is still 0 (the lobby closes then).
    std::function<void(bool firstOfGame)> DealArriving;
    // A chat line of the player at `tourSeat` (code page 1251).
    std::function<void(int tourSeat, const std::string& text)> ChatReceived;
    // At a seat other than 1: the player at `tourSeat` has sent his pass choice.
    std::function<void(int tourSeat)> PassChoiceSeen;
    // "e": the table is finished; Button7 is enabled already (the summing up follows).
    std::function<void()> TableFinished;
    // "a" / "T": the game ended with a win for the remaining players; the link is
    // closed, GameOver is set, Phase is 94 and only "Exit to menu" is enabled.
    std::function<void(int tourSeat)> PlayerLeft;
    std::function<void(int tourSeat)> TimeRanOut;
    // The server closed the link while the table was not finished and a game was on the
    // table: the game is over like after "a", with "Lost connection with the server!".
    std::function<void()> ConnectionLost;
    // An error or a close before any game was dealt (ConnFailed is set): the lobby's
    // one-second timer handles it.
    std::function<void()> ConnectionFailed;
    // After each frame the link handled (a headless seat takes its next steps here).
    std::function<void()> MessageHandled;
    // Runs engine work that may block (flights, pauses); by default at once.
    std::function<void(std::function<void()>)> RunStep;
};

// The link of one copy to one table of the tournament server (CS): every message is a
// 50-character frame that ends in the sender's TourSeat digit; deals come in the
// 211-character layout. The server deals and relays; the player at TourSeat 1 drives the
// table like a host, the others follow the frames. Moves of the own engine go out through
// SendFrame (the engine's Announce).
class TableServerLink : public QObject {
    Q_OBJECT
public:
    enum LinkState { Idle = 0, Connecting = 1, Linked = 2, Finished = 10 };

    TableServerLink(GameFlow& flow, QObject* parent = nullptr);
    ~TableServerLink() override;

    TableServerLinkHooks Hooks;

    // Connects to the table's port; "connect" + TourSeat goes out once the connection
    // stands. `tableNumber` (1..10) decides the short game (tables 1 to 5).
    void Open(const QString& address, quint16 port, int tourSeat, int tableNumber);
    // Closes the connection; what was sent before still goes out.
    void Close();

    // Pads the text with "#" to 50 characters and puts the TourSeat digit last.
    void SendFrame(std::string_view text);
    void SendChat(std::string_view text) { SendFrame("s" + std::string(text)); }
    // The player leaves the table: "disA", then the link closes.
    void Leave();
    // The own move clock ran out.
    void SendTimeOut() { SendFrame("TOut"); }

    // Frames written wait for the event loop to go out; a step that waits for the
    // server's answer to them sends them first.
    void Flush();

    int TableLinkState() const { return linkState_; }
    bool ConnFailed() const { return connFailed_; }
    bool IsOpen() const { return CS != nullptr; }
    int TourSeat() const { return tourSeat_; }
    int TableNumber() const { return table_; }
    // Deals taken on this connection (the link's game counter).
    int DealsTaken() const { return deals_; }

private:
    void SocketConnected();
    void ReadSocket();
    void Drain();
    void SocketClosed();
    void SocketError();
    void Run(std::function<void()> work);
    void HandleFrame(const std::string& bytes);
    void TakeDeal(const DealData& deal);
    void TakeExchange(const TableFrame& exchange);
    // "a", "T" and a lost connection end the game on this copy.
    void EndGame();

    GameFlow& flow_;
    QTcpSocket* CS = nullptr;
    ReceiveBuffer buffer_ = FrameReceiveBuffer(FrameSource::Server);
    int linkState_ = Idle;
    int tourSeat_ = 1;
    int table_ = 1;
    int deals_ = 0;
    bool connFailed_ = false;
};

} // namespace vesrin
