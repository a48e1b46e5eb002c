// The statistics window's reply and the account window's replies as the program reads them.
#include "online/ClubReplies.h"
#include "online/WorldStatistics.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesrin;
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const QorStat stat = ReadStatisticsReply(reply, 42);
    if (stat.GID != 42 || stat.Stat4.size() > size || stat.StatZ.size() > size) std::abort();
    if (ReadAccountTopTen(reply).size() > 10) std::abort();
    (void)ReadInfoReply(reply);
    (void)ReadPointsReply(reply);
    return 0;
}
