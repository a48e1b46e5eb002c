// Replies of the tournament table registry as the lobby reads them, and the lobby's seat
// rules on whatever tables such a reply describes.
#include "tournament/LobbyRules.h"
#include "tournament/TourRecords.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesrin;
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const TableList tables = ReadTableList(reply);
    for (const TQorTable_4& table : tables) {
        if (table.IP.size() > size + 8 || NextSeatToFill(table) < 0 || NextSeatToFill(table) > kTourSeats) std::abort();
        for (const ClientValues& seat : table.Seats)
            if (seat.Nick.size() > size + 1 || seat.City.size() > size + 1) std::abort();
    }
    // The held seat of a lobby is one of the tables' own or none.
    const LobbyLook look = LookOfTables(tables, size % 2 == 0, "Me", {static_cast<int>(size % 10) + 1, static_cast<int>(size % 4) + 1});
    if (look.Seat.Held() && (look.Seat.Table < 1 || look.Seat.Table > kTourTables)) std::abort();
    (void)ServerAddressOf(tables);
    const ServerInfo info = ReadServerInfo(reply);
    if (WelcomeShown(info.Welcome).find('_') != std::string::npos) std::abort();
    (void)ReadSeatWrite(reply);
    if (ReadSeat(reply).IP.size() > size + 1) std::abort();
    (void)ReadStanding(reply);
    for (const TourTopEntry& entry : ReadTourTopTen(reply))
        if (entry.Nick.size() > size + 1) std::abort();
    (void)ReadTourPlace(reply);
    return 0;
}
