#include "online/WorldService.h"

#include "online/ServiceReplies.h"

namespace vesrin {

ServiceReply WorldService::Read(const StoredAddress& address, const ServiceRequest& request) {
    client_.SetReadTimeout(ServiceClient::kShortReadTimeoutMs);
    return client_.Send(PlainAddress(address), request);
}

std::optional<QorRecords> WorldService::ReadTopTen(int gid) {
    const ServiceReply reply = Read(addresses_.TopTen, WorldTopTenRead(gid));
    if (!reply.Connected) return std::nullopt;
    return ReadWorldRecords(reply.Body);
}

std::optional<QorRecords> WorldService::ReadNear(int gid, std::string_view nick, std::string_view city) {
    const ServiceReply reply = Read(addresses_.TopTen, WorldNearRead(gid, nick, city));
    if (!reply.Connected) return std::nullopt;
    return ReadWorldRecords(reply.Body);
}

std::optional<long long> WorldService::ReadPlace(int gid) {
    const ServiceReply reply = Read(addresses_.TopTen, WorldPlaceRead(gid));
    if (!reply.Connected) return std::nullopt;
    return NumberAfterLastDollar(reply.Body).value_or(0);
}

std::optional<QorTop10s> WorldService::ReadAccountTopTen() {
    const ServiceReply reply = Read(addresses_.Account, AccountTopTenRead());
    if (!reply.Connected) return std::nullopt;
    return ReadAccountTopTenRows(reply.Body);
}

std::optional<QorRecords> WorldService::ReadTournamentTopTen(char key) {
    const ServiceReply reply = Read(addresses_.Tour, TourTopTenRead(key, kServiceGameId));
    if (!reply.Connected) return std::nullopt;
    return ReadWorldRecords(reply.Body);
}

std::optional<long long> WorldService::SendResult(const WorldResultValues& result) {
    const ServiceReply reply = client_.Send(PlainAddress(addresses_.TopTen), WorldResultSend(result));
    if (!reply.Connected) return std::nullopt;
    const auto place = NumberAfterLastDollar(reply.Body);
    if (!place || *place < 1) return std::nullopt;
    return place;
}

} // namespace vesrin
