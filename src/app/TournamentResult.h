#pragma once

#include <string>

namespace vesrin {

// What the records take from a tournament game instead of the table's own figures: the
// table's names, the score the game won in the standing and the standing's rating.
struct TournamentGameResult {
    std::string HistoryName;
    int Result = 0;
    double Rating = 0;
};

} // namespace vesrin
