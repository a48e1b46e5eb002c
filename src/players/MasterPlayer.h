#pragma once

#include "engine/ComputerPlayers.h"

#include <cstdint>

namespace vesrin {

struct MasterOptions {
    std::uint64_t Seed = 1;
    // Playouts per decision: one playout is one hand played to its end from the decision
    // on. The default takes about a tenth of a second on the machine the game was tuned
    // on when it is shared with other work (about 65 ms of one free core).
    int Budget = DefaultBudget;
    static constexpr int DefaultBudget = 25000;
};

// The stronger computer player. For each decision it deals the cards it cannot see in
// ways consistent with what its seat has seen, plays each candidate out to the end of the
// hand with the decision list in every seat, and takes the candidate with the best score
// after the moon rule (its own points less the others' average, so that shooting the moon
// counts and an opponent's run is worth stopping). A decision depends only on the seed,
// the budget and what the seat has seen, never on the other seats' cards.
class MasterPlayer : public ComputerPlayers {
public:
    explicit MasterPlayer(MasterOptions options = {}) : options_(options) {}

    OneBased<int, 3> ChoosePass(const GameState& state, int seat) override;
    int ChooseCard(const GameState& state, int seat, int trickPos, EngineObserver& observer) override;

    const MasterOptions& Options() const { return options_; }

private:
    MasterOptions options_;
};

} // namespace vesrin
