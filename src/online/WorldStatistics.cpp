#include "online/WorldStatistics.h"

#include "online/ServiceReplies.h"

#include <charconv>

namespace vesrin {

namespace {

long long Number(const std::string& text) {
    long long value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end ? value : 0;
}

} // namespace

QorStat ReadStatisticsReply(std::string_view reply, long long gid) {
    QorStat stat;
    stat.GID = gid;
    const std::size_t dollar = reply.find('$');
    if (dollar == std::string_view::npos) return stat;
    std::string_view data = reply.substr(dollar + 1);
    data = data.substr(0, data.find('*'));
    const std::vector<std::string> f = RecordFields(data);
    const auto at = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    stat.Stat1 = Number(at(1));
    stat.Stat2 = Number(at(2));
    stat.Stat3 = Number(at(3));
    stat.Stat4 = at(4);
    for (std::size_t i = 0; i < stat.StatX.size(); ++i) stat.StatX[i] = Number(at(5 + i));
    stat.StatY = Number(at(17));
    stat.StatZ = at(18);
    return stat;
}

} // namespace vesrin
