#include "engine/HandQueries.h"

#include <bit>
#include <cstring>

namespace vesrin {

namespace {

const auto& CardsOf(const GameState& state, int seat) { return state.HandCards[static_cast<std::size_t>(seat)]; }
const auto& RanksOf(const GameState& state, int seat) { return state.HandRanks[static_cast<std::size_t>(seat)]; }

} // namespace

bool HoldsCard(const GameState& state, int seat, CardCode card) { return SlotOfCard(state, seat, card) != 0; }

bool HoldsSuit(const GameState& state, int seat, unsigned char suit) {
    const auto& cards = CardsOf(state, seat);
    for (int slot = 1; slot <= CardsPerHand; ++slot)
        if (cards[slot].Suit == suit && !cards[slot].IsEmpty()) return true;
    return false;
}

int SlotOfCard(const GameState& state, int seat, CardCode card) {
    const auto& cards = CardsOf(state, seat);
    // A sorted hand's set names the slot at once; the slot itself confirms it, so a hand
    // whose slots were changed and not yet sorted falls back to the scan.
    const CardMask bit = BitOf(card);
    const CardMask hand = state.HandSets[static_cast<std::size_t>(seat)];
    if ((hand & bit) != 0) {
        const int slot = SlotInSortedHand(hand, bit);
        if (slot <= CardsPerHand && cards[slot] == card) return slot;
    }
    int found = 0;
    for (int slot = 1; slot <= CardsPerHand; ++slot)
        if (cards[slot] == card) found = slot;
    return found;
}

int CountSuit(const GameState& state, int seat, unsigned char suit) {
    const auto& cards = CardsOf(state, seat);
    int count = 0;
    for (int slot = 1; slot <= CardsPerHand; ++slot)
        if (cards[slot].Suit == suit && !cards[slot].IsEmpty()) ++count;
    return count;
}

int HighestSlotOfSuit(const GameState& state, int seat, unsigned char suit) {
    const auto& cards = CardsOf(state, seat);
    const auto& ranks = RanksOf(state, seat);
    for (int rank = 13; rank >= 1; --rank)
        for (int slot = 1; slot <= CardsPerHand; ++slot)
            if (cards[slot].Suit == suit && ranks[slot] == rank) return slot;
    return 0;
}

int LowestSlotOfSuit(const GameState& state, int seat, unsigned char suit) {
    const auto& cards = CardsOf(state, seat);
    const auto& ranks = RanksOf(state, seat);
    for (int rank = 1; rank <= 13; ++rank)
        for (int slot = 1; slot <= CardsPerHand; ++slot)
            if (cards[slot].Suit == suit && ranks[slot] == rank) return slot;
    return 0;
}

int HighestRankOfSuit(const GameState& state, int seat, unsigned char suit) {
    const int slot = HighestSlotOfSuit(state, seat, suit);
    return slot == 0 ? 0 : RanksOf(state, seat)[slot];
}

int LowestRankOfSuit(const GameState& state, int seat, unsigned char suit) {
    const int slot = LowestSlotOfSuit(state, seat, suit);
    return slot == 0 ? 14 : RanksOf(state, seat)[slot];
}

bool IsPlayed(const GameState& state, CardCode card) {
    for (int trick = 1; trick <= 13; ++trick)
        for (int pos = 1; pos <= 4; ++pos)
            if (state.PlayedCards[trick][pos] == card) return true;
    return false;
}

bool IsInTrick(const GameState& state, CardCode card) {
    for (int pos = 1; pos <= 4; ++pos)
        if (state.Trick[pos] == card) return true;
    return false;
}

int WinningRank(const GameState& state) {
    const unsigned char led = state.Trick[1].Suit;
    int best = 0;
    for (int pos = 1; pos <= 4; ++pos)
        if (!state.Trick[pos].IsEmpty() && state.Trick[pos].Suit == led && state.TrickRanks[pos] > best)
            best = state.TrickRanks[pos];
    return best;
}

void SortHand(GameState& state, int seat) {
    // The hand as a set: free slots and codes that name no card (or carry a rank that is
    // not their own) drop out. Laying the set out in bit order sorts it.
    const auto& cards = state.HandCards[seat];
    const auto& ranks = state.HandRanks[seat];
    CardMask hand = 0;
    for (int slot = 1; slot <= CardsPerHand; ++slot)
        if (ranks[slot] == RankValue(cards[slot])) hand |= BitOf(cards[slot]);
    LayOutHand(state, seat, hand);
}

namespace {

// Writes the cards of `cards` in rising bit order into the seat's slots from `slot` on
// (up to slot 13); returns the slot after the last one written.
int WriteSlotsFrom(GameState& state, int seat, int slot, CardMask cards) {
    auto& codes = state.HandCards[seat];
    auto& ranks = state.HandRanks[seat];
    auto& penalties = state.HandPenalties[seat];
    for (; cards != 0; cards &= cards - 1, ++slot) {
        if (slot > CardsPerHand) break;
        const BitCard facts = CardFactsOfBit(std::countr_zero(cards));
        codes[slot] = facts.Card;
        ranks[slot] = facts.Rank;
        penalties[slot] = facts.Penalty;
    }
    return slot;
}

} // namespace

void LayOutHand(GameState& state, int seat, CardMask hand) {
    // A hand has 13 slots: cards beyond them are not part of it.
    hand &= AllCardsMask;
    while (CardCount(hand) > CardsPerHand) hand &= ~(CardMask{1} << (63 - std::countl_zero(hand)));
    const int next = WriteSlotsFrom(state, seat, 1, hand);
    for (int free = next; free <= CardsPerHand; ++free) ClearSlot(state, seat, free);
    state.HandCount[seat] = next - 1;
    state.HandSets[seat] = hand;
}

namespace {

// A hand's slots after its cards are free to the end of the storage. Moving the cards
// behind a slot therefore moves a fixed run of slots, cards and free slots alike: whatever
// the slot and the hand's length, a free slot follows the last card. The run is 16 slots,
// more than a hand has, so that each array moves in whole 16-byte loads and stores held in
// registers; a run of odd length went through the stack in pieces of other sizes, and
// reading them back stalled the processor on every card taken.
constexpr int MovedRun = 16;
static_assert(MovedRun >= CardsPerHand && CardsPerHand + 1 + MovedRun <= HandSlots,
              "the run holds a hand and stays inside the storage");

// Moves the run of slots that starts at `from` by `by` (-1 or +1) slots, by way of a copy.
template <typename Slot> void MoveRun(OneBased<Slot, HandSlots>& slots, int from, int by) {
    Slot run[MovedRun];
    std::memcpy(run, &slots[from], sizeof run);
    std::memcpy(&slots[from + by], run, sizeof run);
}

// Moves the slots behind `slot` up one (the card in `slot` is overwritten, `by` -1), or the
// slots from `slot` on down one (`slot` is left for a new card, `by` +1).
void MoveSlots(GameState& state, int seat, int slot, int by) {
    const int from = by < 0 ? slot + 1 : slot;
    MoveRun(state.HandCards[seat], from, by);
    MoveRun(state.HandRanks[seat], from, by);
    MoveRun(state.HandPenalties[seat], from, by);
}

} // namespace

void TakeFromHand(GameState& state, int seat, int slot) {
    const int count = state.HandCount[seat];
    if (slot < 1 || slot > count || count > CardsPerHand) return;
    const CardMask card = BitOf(state.HandCards[seat][slot]);
    if ((state.HandSets[seat] & card) == 0) return; // not a card of this sorted hand
    state.HandSets[seat] &= ~card;
    // The cards behind the taken one move up one slot, the free slot behind them too.
    MoveSlots(state, seat, slot, -1);
    state.HandCount[seat] = count - 1;
}

void AddToHand(GameState& state, int seat, CardCode card) {
    const CardMask bit = BitOf(card);
    const int count = state.HandCount[seat];
    if (bit == 0 || (state.HandSets[seat] & bit) != 0 || count >= CardsPerHand) return;
    state.HandSets[seat] |= bit;
    // The cards behind the new card's place move down one slot, into the first free one.
    const int slot = SlotInSortedHand(state.HandSets[seat], bit);
    MoveSlots(state, seat, slot, +1);
    const BitCard& facts = CardFactsOfBit(std::countr_zero(bit));
    PutCard(state, seat, slot, facts.Card, facts.Rank, facts.Penalty);
    state.HandCount[seat] = count + 1;
}

} // namespace vesrin
