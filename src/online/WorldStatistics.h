#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vesrin {

// `TQorStat`: the world statistics of one game as the statistics window shows them.
struct QorStat {
    long long GID = 0;
    long long Stat1 = 0; // starts
    long long Stat2 = 0; // unique starts (installations)
    long long Stat3 = 0; // likes
    std::string Stat4;   // the name given with the last like
    std::array<long long, 12> StatX{}; // the game counters R1..R12
    long long StatY = 0;
    std::string StatZ;
    bool operator==(const QorStat&) const = default;
};

// The reply of the statistics read: the first "$" starts the data, which runs to the
// first "*" after it; its words in order are Stat1, Stat2, Stat3, Stat4, the twelve
// counters, StatY and StatZ. A reply without "$" leaves everything 0 and empty; a word
// that is not a number reads as 0.
QorStat ReadStatisticsReply(std::string_view reply, long long gid);

} // namespace vesrin
