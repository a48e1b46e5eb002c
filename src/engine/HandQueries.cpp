#include "engine/HandQueries.h"

#include <bit>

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

void LayOutHand(GameState& state, int seat, CardMask hand) {
    auto& cards = state.HandCards[seat];
    auto& ranks = state.HandRanks[seat];
    auto& penalties = state.HandPenalties[seat];
    CardMask rest = hand & AllCardsMask;
    CardMask laidOut = 0;
    int slot = 0;
    // A hand has 13 slots; cards beyond them are not part of it.
    for (; rest != 0 && slot < CardsPerHand; rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        const CardMask cardBit = CardMask{1} << bit;
        laidOut |= cardBit;
        ++slot;
        cards[slot] = CardOfBit(bit);
        ranks[slot] = static_cast<std::uint8_t>(bit % 16 + 1);
        penalties[slot] = (cardBit & HeartMask) != 0 ? 1 : cardBit == QueenOfSpadesBit ? 13 : 0;
    }
    for (int free = slot + 1; free <= CardsPerHand; ++free) ClearSlot(state, seat, free);
    state.HandCount[seat] = slot;
    state.HandSets[seat] = laidOut;
}

void ClearSlot(GameState& state, int seat, int slot) {
    const auto s = static_cast<std::size_t>(seat);
    state.HandCards[s][slot] = EmptySlot;
    state.HandRanks[s][slot] = EmptyRank;
    state.HandPenalties[s][slot] = EmptyPenalty;
}

void PutCard(GameState& state, int seat, int slot, CardCode card, int rank, int penalty) {
    const auto s = static_cast<std::size_t>(seat);
    state.HandCards[s][slot] = card;
    state.HandRanks[s][slot] = static_cast<std::uint8_t>(rank);
    state.HandPenalties[s][slot] = static_cast<std::uint8_t>(penalty);
}

} // namespace vesrin
