#pragma once

#include "online/ServiceAddresses.h"
#include "online/ServiceClient.h"
#include "online/WorldLists.h"

#include <optional>
#include <string_view>

namespace vesrin {

// The world lists on the service: the reads of the viewer and the result send of the
// send dialog. The reads set the shared client's short read time-out, which stays on it
// (the lists must not hold the window up). Every call returns nothing when the service
// could not be reached.
class WorldService {
public:
    WorldService(ServiceClient& client, const ServiceAddresses& addresses) : client_(client), addresses_(addresses) {}

    std::optional<QorRecords> ReadTopTen(int gid);
    std::optional<QorRecords> ReadNear(int gid, std::string_view nick, std::string_view city);
    // `WorldPlaceRead`: the number the place line shows (0 when the reply has none).
    std::optional<long long> ReadPlace(int gid);
    std::optional<QorTop10s> ReadAccountTopTen();
    // The tournament ranking ordered by 's' score, 'r' rating or 'k' games.
    std::optional<QorRecords> ReadTournamentTopTen(char key);

    // `WorldResultSend`: the place reached; nothing when the service could not be reached
    // or did not answer with a place.
    std::optional<long long> SendResult(const WorldResultValues& result);

private:
    ServiceReply Read(const StoredAddress& address, const ServiceRequest& request);

    ServiceClient& client_;
    const ServiceAddresses& addresses_;
};

} // namespace vesrin
