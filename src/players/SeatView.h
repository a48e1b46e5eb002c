#pragma once

#include "engine/GameState.h"
#include "engine/Random.h"
#include "players/CardSets.h"

namespace vesrin {

// What one seat knows of the hand so far, and nothing else: its own cards, the cards it
// gave in the exchange (they stay with the receiver until played), how many cards every
// seat still holds and the suits a seat has shown it lacks by not following. The Master
// player samples the hidden hands from this and never reads the other seats' cards.
struct SeatView {
    int Seat = 0;
    CardMask Own = 0;
    CardMask Unknown = 0;          // cards out in other hands whose holder is not known
    OneBased<CardMask, 4> Known{}; // cards the seat knows another seat holds
    OneBased<int, 4> Count{};      // cards each seat holds now
    OneBased<CardMask, 4> Voids{}; // whole suit fields: the seat has shown it lacks the suit
};

SeatView ViewOf(const GameState& state, int seat);

// One deal of the hidden cards consistent with the view: every other seat gets its known
// cards and as many unknown ones as it holds, none of a suit it has shown it lacks (when
// that cannot be met, the voids are dropped rather than fail). The seat's own entry is its
// own hand.
OneBased<CardMask, 4> SampleHands(const SeatView& view, DealRandom& random);

} // namespace vesrin
