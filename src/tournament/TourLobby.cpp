#include "tournament/TourLobby.h"

#include "base/TextFields.h"

namespace vesrin {

TourLobby::TourLobby(ServiceClient& client, std::string tourAddress, TourLinkPort* link)
    : client_(client), address_(std::move(tourAddress)), link_(link) {}

ServiceReply TourLobby::Call(const ServiceRequest& request) { return client_.Send(address_, request); }

std::string SeatCountry(const QorUser& account) {
    const std::string& code = account.Country2;
    const bool isCode = code.size() == 5 && code[1] == '-' && AllDigits(code.substr(0, 1)) && AllDigits(code.substr(2));
    return isCode ? code : account.Country1;
}

std::optional<Standing> TourLobby::ReadStanding() {
    const ServiceReply reply = Call(vesrin::StandingRead(kServiceGameId, player_.Nick));
    if (!reply.Connected) return std::nullopt;
    return vesrin::ReadStanding(reply.Body);
}

void TourLobby::Open(const QorUser& account, const std::string& publicAddress) {
    seat_ = {};
    player_ = ClientValues{};
    player_.Nick = account.Nick;
    password_ = account.Pw;
    const std::optional<Standing> standing = ReadStanding();
    standingRead_ = standing.has_value();
    if (standing) {
        player_.Score = standing->Score;
        player_.Kon = standing->Kon;
        player_.Rating = standing->Rating;
    }
    player_.Country = SeatCountry(account);
    player_.City = account.City;
    player_.Sex = account.Sex;
    player_.IP = publicAddress.empty() ? std::string("X") : publicAddress;

    place_.reset();
    const ServiceReply place = Call(TourPlaceRead('s', kServiceGameId, player_.Score));
    if (place.Connected) place_ = ReadTourPlace(place.Body);
}

void TourLobby::Refresh() {
    // The table list must not hold the lobby up; the short time-out stays on the client.
    client_.SetReadTimeout(ServiceClient::kShortReadTimeoutMs);
    const ServiceReply list = Call(TableListRead(kServiceGameId));
    tablesRead_ = list.Connected;
    tables_ = tablesRead_ ? ReadTableList(list.Body) : TableList{};
    const ServiceReply info = Call(ServerInfoRead(kServiceGameId));
    infoRead_ = info.Connected;
    info_ = infoRead_ ? ReadServerInfo(info.Body) : ServerInfo{};
    if (tablesRead_) server_ = ServerAddressOf(tables_);

    const LobbySeat before = seat_;
    look_ = LookOfTables(tables_, ServerUsable(), player_.Nick, seat_);
    if (look_.ClearHeldSeat) WriteSeat(before.Table, before.Seat, SeatAction::Clear, FreeSeatRecord());
    if (before.Held() && !look_.Seat.Held() && link_ != nullptr) link_->Close();
    seat_ = look_.Seat;
}

SeatWriteResult TourLobby::WriteSeat(int table, int seat, SeatAction action, const ClientValues& record) {
    const ServiceReply reply = Call(SeatWrite(kServiceGameId, table, seat, action, record, password_));
    return reply.Connected ? ReadSeatWrite(reply.Body) : SeatWriteResult::Failed;
}

TakeSeatResult TourLobby::TakeSeat(int table, int seat) {
    if (table < 1 || table > kTourTables || seat < 1 || seat > kTourSeats || seat_.Held()) return TakeSeatResult::Refused;
    // Two seats of one table from one address would let one person play two hands; a
    // server on this machine is for trying the tournament out, where that is the point.
    if (server_.Host != "127.0.0.1") {
        for (int k = 1; k < seat; ++k) {
            const ServiceReply reply = Call(SeatRead(kServiceGameId, table, k));
            if (reply.Connected && ReadSeat(reply.Body).IP == player_.IP) return TakeSeatResult::SameAddress;
        }
    }
    if (WriteSeat(table, seat, SeatAction::Take, player_) != SeatWriteResult::Done) return TakeSeatResult::Refused;
    seat_ = {table, seat};
    if (link_ != nullptr) link_->Open(server_.Host, static_cast<int>(server_.PortOf(table)), seat, table);
    return TakeSeatResult::Seated;
}

void TourLobby::ClearSeats(int table, int from, int to, char sex) {
    // From the last seat down: the player clearing them is still at the table until his
    // own seat (the first) goes.
    for (int k = to; k >= from; --k) WriteSeat(table, k, SeatAction::Clear, FreeSeatRecord(sex));
}

bool TourLobby::Leave(int table, int seat) {
    // The button's seat is the player's own by the registry, even when this run of the
    // lobby did not take it (a seat left over from an earlier run can be left too).
    if (table < 1 || table > kTourTables || seat < 1 || seat > 3) return false;
    // The service clears a seat only for a player still at the table, so the later
    // seats go first and the player's own seat last.
    const ClientValues held = tables_[static_cast<std::size_t>(table - 1)].Seat(seat);
    if (held.Nick != player_.Nick && !(seat_ == LobbySeat{table, seat})) return false;
    ClearSeats(table, seat + 1, 3, 'X');
    if (WriteSeat(table, seat, SeatAction::Leave, FreeSeatRecord()) != SeatWriteResult::Done) return false;
    seat_ = {};
    if (link_ != nullptr) {
        link_->Send("disA");
        link_->Close();
    }
    return true;
}

void TourLobby::ConnectionFailed() {
    if (seat_.Held()) ClearSeats(seat_.Table, seat_.Seat, kTourSeats, 'M');
    seat_ = {};
    if (link_ != nullptr) link_->Close();
}

} // namespace vesrin
