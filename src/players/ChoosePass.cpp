#include "players/ChoosePass.h"

#include "players/CardSets.h"

#include <array>

namespace vesrin {

namespace {

constexpr double MissingSuitWeight = -20.0;
constexpr double NoSideSuitLimit = -19.9;

// The spades from the two to the jack.
constexpr CardMask LowSpades = CardMask{0x3FF} << SuitShift(Spades);

// A card's weight by its RankValue, (RankValue - 7) / 10: the same quotients, worked out once.
constexpr auto RankWeights = [] {
    std::array<double, 14> weights{};
    for (int rank = 1; rank <= 13; ++rank) weights[rank] = (rank - 7) / 10.0;
    return weights;
}();

} // namespace

OneBased<int, 3> ChoosePass(const GameState& state, int seat) {
    // The hand is sorted, so a card's slot follows from the hand's set.
    const CardMask hand = state.HandSets[seat];
    OneBased<int, 3> picks{};
    int taken = 0;
    if (CardCount(hand & LowSpades) <= 3)
        for (const CardCode high : {QueenOfSpades, KingOfSpades, AceOfSpades}) {
            const CardMask bit = BitOf(high);
            if ((hand & bit) != 0 && taken < 3) picks[++taken] = SlotInSortedHand(hand, bit);
        }

    // The side suit whose cards stand highest on balance gives its highest card, one card
    // at a time; the weights are summed from the lowest card up.
    CardMask left = hand;
    while (taken < 3) {
        int bestSuit = Spades;
        double best = MissingSuitWeight;
        for (const int suit : {Heart, Diamonds, Clubs}) {
            const unsigned own = SuitOf(left, suit);
            double weight = 0.0;
            for (unsigned bits = own; bits != 0; bits &= bits - 1) weight += RankWeights[LowestRank(bits)];
            if (own == 0) weight = MissingSuitWeight;
            if (weight > best) {
                best = weight;
                bestSuit = suit;
            }
        }
        if (best <= NoSideSuitLimit) bestSuit = Spades;

        const unsigned own = SuitOf(left, bestSuit);
        if (own == 0) break; // a hand of fewer than three cards
        const CardMask bit = BitOf(bestSuit, HighestRank(own));
        left &= ~bit;
        picks[++taken] = SlotInSortedHand(hand, bit);
    }
    return picks;
}

} // namespace vesrin
