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

// What the statistics panel of the main menu shows in its four digit places: each place
// holds a digit, a blank or the suffix "K", "M" or "G"; Point puts the decimal point
// between the second and the third place.
struct StatsPanelFigure {
    std::array<char, 4> Places{' ', ' ', '0', '0'};
    bool Point = false;
    bool operator==(const StatsPanelFigure&) const = default;
};

// The figure of a panel variant 1..7 from the world statistics:
// 1 the people's share of the points of games with the PC, in percent with two decimals
//   (won / (won + lost), 0 before any such point);
// 2 games played with the PC; 3 network games; 4 tournament games; 5 cycles with the PC;
// 6 points the people won and 7 points they lost against the PC.
// Counts stand at the right, plain ones with at least two digits; above 999, 999 999 and
// 999 999 999 they are divided by a thousand, a million or a milliard and end in "K",
// "M" or "G". A variant outside 1..7 reads as the nearest one.
StatsPanelFigure StatsPanelFigureOf(const QorStat& stat, int variant);

// The count part alone (negative counts show as 0).
StatsPanelFigure StatsPanelCount(long long count);

} // namespace vesrin
