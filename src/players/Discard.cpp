/*
 * Chooses the card a seat throws when it cannot follow suit, and the card it ducks with when it
 * can. SuitDanger rates each suit by how exposed the seat's cards are among the unseen ones.
 * ChooseDiscard first sheds high spades, then the top card of the most exposed suit it holds.
 * ChooseFirstTrickDiscard reruns ChooseDiscard on a copy, striking each rejected card until a
 * choice passes.
 */
#include "players/Discard.h"

#include <algorithm>

namespace vesrin {

double SuitDanger(const CardSets& sets, int suit) {
    const unsigned out = SuitOf(sets.Unseen(), suit);
    const int n = Count(out);
    if (n == 0) return 0.0;
    // The largest lead of unseen cards below one of the seat's cards over the seat's own
    // cards below it (never negative; the two has nothing below it).
    int own = 0;
    int gap = 0;
    // Bits are visited from the lowest rank up, so own counts the seat's cards below the current
    // one. For example, with 4 unseen cards and 3 of them below the seat's lowest card, gap is 3
    // and the ratio is 0.75.
    for (unsigned bits = SuitOf(sets.Hand, suit); bits != 0; bits &= bits - 1) {
        const int lower = Count(out & RanksBelow(LowestRank(bits)));
        gap = std::max(gap, lower - own);
        ++own;
    }
    return static_cast<double>(gap) / static_cast<double>(n);
}

SuitRatios SuitDanger(const CardSets& sets) {
    SuitRatios ratios{};
    for (int suit = 1; suit <= 4; ++suit) ratios[suit] = SuitDanger(sets, suit);
    return ratios;
}

CardCode ChooseDiscard(const CardSets& sets) {
    if (sets.Holds(QueenOfSpades)) return QueenOfSpades;
    // The king and ace go only while the queen is still out, since they could then be forced to
    // take it.
    if (sets.Holds(KingOfSpades) && !sets.IsPlayed(QueenOfSpades)) return KingOfSpades;
    if (sets.Holds(AceOfSpades) && !sets.IsPlayed(QueenOfSpades)) return AceOfSpades;
    // Only the suits the seat holds compete, so only theirs are computed.
    int best = 0;
    double bestRatio = 0.0;
    for (int suit = 1; suit <= 4; ++suit) {
        if (SuitOf(sets.Hand, suit) == 0) continue;
        const double ratio = SuitDanger(sets, suit);
        // The strict comparison keeps the lower-numbered suit on a tie.
        if (best == 0 || ratio > bestRatio) {
            best = suit;
            bestRatio = ratio;
        }
    }
    // This is reached only when the hand is empty.
    if (best == 0) return EmptySlot;
    return CardOf(best, HighestRank(SuitOf(sets.Hand, best)));
}

CardCode DuckCard(CardMask hand, int ledSuit, int winningRank) {
    const unsigned own = SuitOf(hand, ledSuit);
    if (own == 0 || winningRank <= 1) return EmptySlot;
    const unsigned below = own & RanksBelow(winningRank);
    if (below == 0) return EmptySlot;
    return CardOf(ledSuit, HighestRank(below));
}

CardCode ChooseFirstTrickDiscard(const CardSets& sets) {
    CardSets copy = sets;
    for (;;) {
        const CardCode choice = ChooseDiscard(copy);
        // The loop ends because each rejection removes a card, and the empty hand yields
        // EmptySlot.
        if (choice.IsEmpty()) return choice;
        const bool holdsOther = (copy.Hand & ~HeartMask) != 0;
        const bool rejected = choice == QueenOfSpades || (IsHeart(choice) && holdsOther);
        if (!rejected) return choice;
        copy.Hand &= ~BitOf(choice);
    }
}

} // namespace vesrin
