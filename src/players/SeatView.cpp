#include "players/SeatView.h"

#include "engine/Seats.h"

#include <algorithm>

namespace vesrin {

namespace {

// Trick position of the highest card of the suit led.
int WinningPos(const OneBased<CardCode, 4>& trick) {
    int best = 1;
    for (int pos = 2; pos <= 4; ++pos)
        if (trick[pos].Suit == trick[1].Suit && RankValue(trick[pos]) > RankValue(trick[best])) best = pos;
    return best;
}

// A seat that does not follow the suit led has none of it.
void NoteVoids(SeatView& view, const OneBased<CardCode, 4>& trick, int leader, int cards, CardMask& played) {
    for (int pos = 1; pos <= cards; ++pos) {
        const CardCode card = trick[pos];
        if (!IsValidCard(card)) continue;
        played |= BitOf(card);
        const int seat = SeatOfTrickPos(leader, pos);
        --view.Count[seat];
        if (pos > 1 && card.Suit != trick[1].Suit && IsValidCard(trick[1]))
            view.Voids[seat] |= 1u << (SuitIndex(trick[1]) - 1);
    }
}

} // namespace

SeatView ViewOf(const GameState& state, int seat) {
    SeatView view;
    view.Seat = seat;
    view.Own = HandMask(state, seat);
    view.Count.fill(CardsPerHand);

    // Who led each trick follows backwards from the current leader: the winner of a trick
    // leads the next one.
    const int current = std::clamp(state.TrickNo, 1, 14);
    OneBased<int, 14> leader{};
    leader[current] = state.Leader;
    for (int trick = current - 1; trick >= 1; --trick)
        leader[trick] = WrapSeat(leader[trick + 1] - WinningPos(state.PlayedCards[trick]) + 1);

    CardMask played = 0;
    for (int trick = 1; trick < current; ++trick) NoteVoids(view, state.PlayedCards[trick], leader[trick], 4, played);
    if (current <= 13) NoteVoids(view, state.Trick, leader[current], std::min(state.TrickPos - 1, 4), played);

    view.Unknown = CardSets::AllCards() & ~view.Own & ~played;
    const bool exchanged = state.PassDir >= 1 && state.PassDir <= 3 && state.Phase != PhaseOf::Passing;
    if (exchanged) {
        const int receiver = PassReceiver(state.PassDir, seat);
        for (int r = 1; r <= 3; ++r) {
            const CardCode card = state.ExchangeCards[seat][r];
            if (!IsValidCard(card) || (view.Unknown & BitOf(card)) == 0) continue;
            view.Known[receiver] |= BitOf(card);
            view.Unknown &= ~BitOf(card);
        }
    }
    view.Known[seat] = view.Own;
    view.Count[seat] = std::popcount(view.Own);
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
    Dealing dealing;
    for (int seat = 1; seat <= 4; ++seat)
        if (seat != view.Seat) dealing.Need[seat] = std::max(0, view.Count[seat] - std::popcount(view.Known[seat]));
    for (int suit = 1; suit <= 4; ++suit) {
        dealing.Left[suit] = Count(SuitOf(view.Unknown, suit));
        for (int seat = 1; seat <= 4; ++seat)
            if (seat != view.Seat && (view.Voids[seat] & (1u << (suit - 1))) == 0) dealing.Holders[suit] |= 1u << (seat - 1);
    }
    // Voids that cannot all be true (a view of an odd state) are dropped rather than fail.
    if (!dealing.Completable())
        for (int suit = 1; suit <= 4; ++suit) dealing.Holders[suit] = 0xFu & ~(1u << (view.Seat - 1));

    // The cards in random order; each goes to a seat drawn in proportion to the cards it
    // still lacks, among those that leave the rest of the deal possible.
    int cards[52];
    int count = 0;
    for (int bit = 0; bit < 64; ++bit)
        if ((view.Unknown >> bit) & 1u) cards[count++] = bit;
    for (int i = count - 1; i > 0; --i) std::swap(cards[i], cards[random.Uniform(i + 1) - 1]);

    // Without voids any seat that lacks cards may take any card.
    bool anyVoid = false;
    for (int suit = 1; suit <= 4; ++suit) anyVoid = anyVoid || dealing.Holders[suit] != (0xFu & ~(1u << (view.Seat - 1)));

    OneBased<CardMask, 4> hands = view.Known;
    for (int i = 0; i < count; ++i) {
        const int suit = cards[i] / 16 + 1;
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
                hands[seat] |= CardMask{1} << cards[i];
                --dealing.Need[seat];
                break;
            }
        }
    }
    return hands;
}

} // namespace vesrin
