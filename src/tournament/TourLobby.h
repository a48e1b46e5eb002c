#pragma once

#include "online/AccountRecords.h"
#include "online/ServiceClient.h"
#include "tournament/LobbyRules.h"

#include <optional>
#include <string>
#include <string_view>

namespace vesrin {

// The link to a table of the tournament server as the lobby drives it: it opens the
// connection for a seat (the link sends "connect" and the seat digit once the
// connection stands), sends the lobby's own messages and closes it. An error of the
// connection is reported back through TourLobby::ConnectionFailed.
class TourLinkPort {
public:
    virtual ~TourLinkPort() = default;
    virtual void Open(const std::string& host, int port, int tourSeat, int table) = 0;
    virtual void Send(std::string_view payload) = 0;
    virtual void Close() = 0;
};

// What taking a seat gave.
enum class TakeSeatResult {
    Seated,      // the seat is the player's, the link is opening
    SameAddress, // a player from the same public address already sits at the table
    Refused,     // the service refused the seat ("is") or could not be reached
};

// The lobby's dealings with the table registry of the game web service: the player's
// tournament record and standing, the table list and the server's state, taking,
// leaving and clearing seats. Every request blocks like the program's other requests;
// none of them raises anything: a failure leaves the lobby showing "No Connect" or
// "Server Off" and never stops it.
class TourLobby {
public:
    TourLobby(ServiceClient& client, std::string tourAddress, TourLinkPort* link = nullptr);

    // Opening the lobby: forgets any seat and builds the player's record from the
    // account, the standing the service keeps and the public address; then reads the
    // place of the player's score.
    void Open(const QorUser& account, const std::string& publicAddress);
    // Reads the table list and the server information and works out the seat buttons.
    // A seat held while the server is off is cleared in the registry and forgotten.
    void Refresh();
    // Seat k of table t, the next one to fill.
    TakeSeatResult TakeSeat(int table, int seat);
    // "Log off" on the player's own seat k (1..3): the seat is freed and the later ones
    // up to 3 cleared. False when the service did not free it.
    bool Leave(int table, int seat);
    // The link to the table broke: the player's seat and every later one are cleared in
    // the registry and the seat is forgotten.
    void ConnectionFailed();
    // The game began at the seat: the lobby forgets it (it is the game's now).
    void SeatGoesToGame() { seat_ = {}; }

    // What the last reads gave.
    const ClientValues& Player() const { return player_; }
    bool StandingWasRead() const { return standingRead_; }
    std::optional<long long> Place() const { return place_; }
    const TableList& Tables() const { return tables_; }
    bool TablesRead() const { return tablesRead_; }
    const ServerInfo& Info() const { return info_; }
    bool InfoRead() const { return infoRead_; }
    // Both reads succeeded and the server is on.
    bool ServerUsable() const { return tablesRead_ && infoRead_ && info_.On(); }
    const TourServerAddress& Server() const { return server_; }
    const LobbyLook& Look() const { return look_; }
    LobbySeat Seat() const { return seat_; }

    // A fresh standing of the player (the end of a tournament game reads it again).
    std::optional<Standing> ReadStanding();

private:
    ServiceReply Call(const ServiceRequest& request);
    SeatWriteResult WriteSeat(int table, int seat, SeatAction action, const ClientValues& record);
    // Clears seats from..to of the table with the free-seat record.
    void ClearSeats(int table, int from, int to, char sex);

    ServiceClient& client_;
    std::string address_;
    TourLinkPort* link_ = nullptr;
    ClientValues player_;
    std::string password_;
    bool standingRead_ = false;
    std::optional<long long> place_;
    TableList tables_{};
    bool tablesRead_ = false;
    ServerInfo info_;
    bool infoRead_ = false;
    TourServerAddress server_;
    LobbyLook look_;
    LobbySeat seat_;
};

// The country a seat shows: the account's country code ("1-015") when it has one,
// otherwise its country name.
std::string SeatCountry(const QorUser& account);

} // namespace vesrin
