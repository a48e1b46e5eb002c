#include "players/SeatView.h"

#include "engine/Seats.h"

#include <algorithm>

namespace vesrin {

SeatView ViewOf(const GameState& state, int seat) {
    SeatView view;
    view.Seat = seat;
    view.Own = state.HandSets[seat];
    CardMask seen = view.Own | state.PlayedSet;
    for (int pos = 1; pos <= 4; ++pos) seen |= BitOf(state.Trick[pos]);
    for (int other = 1; other <= 4; ++other) {
        view.Count[other] = state.HandCount[other];
        view.Voids[other] = other == seat ? 0 : state.ShownVoids[other];
    }

    view.Unknown = AllCardsMask & ~seen;
    const bool exchanged = state.PassDir >= 1 && state.PassDir <= 3 && state.Phase != PhaseOf::Passing;
    if (exchanged) {
        const int receiver = PassReceiver(state.PassDir, seat);
        for (int r = 1; r <= 3; ++r) {
            const CardMask bit = BitOf(state.ExchangeCards[seat][r]);
            if ((view.Unknown & bit) == 0) continue;
            view.Known[receiver] |= bit;
            view.Unknown &= ~bit;
        }
    }
    view.Known[seat] = view.Own;
    return view;
}

namespace {

// Which seats may still take the cards of each suit (bit seat - 1), how many cards of each
// suit are left to give and how many cards each seat still lacks.
struct Dealing {
    OneBased<unsigned, 4> Holders{};
    OneBased<int, 4> Left{};
    OneBased<int, 4> Need{};

    // Every group of seats can take all the cards only it may hold (the marriage
    // condition), so the rest of the deal can always be completed.
    bool Completable() const {
        for (unsigned group = 1; group < 16; ++group) {
            int cards = 0;
            int room = 0;
            for (int suit = 1; suit <= 4; ++suit)
                if ((Holders[suit] & ~group) == 0) cards += Left[suit];
            for (int seat = 1; seat <= 4; ++seat)
                if (group & (1u << (seat - 1))) room += Need[seat];
            if (cards > room) return false;
        }
        return true;
    }
};

} // namespace

OneBased<CardMask, 4> SampleHands(const SeatView& view, DealRandom& random) {
    const unsigned others = 0xFu & ~(1u << (view.Seat - 1));
    Dealing dealing;
    for (int seat = 1; seat <= 4; ++seat)
        if (seat != view.Seat) dealing.Need[seat] = std::max(0, view.Count[seat] - CardCount(view.Known[seat]));
    for (int suit = 1; suit <= 4; ++suit) {
        dealing.Left[suit] = CardCount(view.Unknown & SuitMask(suit));
        for (int seat = 1; seat <= 4; ++seat)
            if (seat != view.Seat && (view.Voids[seat] & SuitMask(suit)) == 0) dealing.Holders[suit] |= 1u << (seat - 1);
    }
    // Voids that cannot all be true (a view of an odd state) are dropped rather than fail.
    if (!dealing.Completable())
        for (int suit = 1; suit <= 4; ++suit) dealing.Holders[suit] = others;
    bool anyVoid = false;
    for (int suit = 1; suit <= 4; ++suit) anyVoid = anyVoid || dealing.Holders[suit] != others;

    // The cards in random order; each goes to a seat drawn in proportion to the cards it
    // still lacks, among those that leave the rest of the deal possible (without voids,
    // any seat that lacks cards).
    struct Pending {
        CardMask Bit;
        int Suit;
    };
    Pending cards[52];
    int count = 0;
    for (int suit = 1; suit <= 4; ++suit)
        for (CardMask rest = view.Unknown & SuitMask(suit); rest != 0; rest &= rest - 1)
            cards[count++] = {rest & ~(rest - 1), suit};
    for (int i = count - 1; i > 0; --i) std::swap(cards[i], cards[random.Uniform(i + 1) - 1]);

    OneBased<CardMask, 4> hands = view.Known;
    for (int i = 0; i < count; ++i) {
        const int suit = cards[i].Suit;
        OneBased<int, 4> weight{};
        int total = 0;
        --dealing.Left[suit];
        for (int seat = 1; seat <= 4; ++seat) {
            if ((dealing.Holders[suit] & (1u << (seat - 1))) == 0 || dealing.Need[seat] == 0) continue;
            --dealing.Need[seat];
            if (!anyVoid || dealing.Completable()) weight[seat] = dealing.Need[seat] + 1;
            ++dealing.Need[seat];
            total += weight[seat];
        }
        if (total == 0) continue; // only an inconsistent view gets here: the card stays out
        int pick = random.Uniform(total);
        for (int seat = 1; seat <= 4; ++seat) {
            pick -= weight[seat];
            if (weight[seat] > 0 && pick <= 0) {
                hands[seat] |= cards[i].Bit;
                --dealing.Need[seat];
                break;
            }
        }
    }
    return hands;
}

} // namespace vesrin
