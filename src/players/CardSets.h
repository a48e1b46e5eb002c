#pragma once

#include "engine/CardSet.h"
#include "engine/GameState.h"

#include <bit>
#include <cstdint>

namespace vesrin {

// The decision lists ask the same few questions of the pack many times per card; the
// engine's card sets (engine/CardSet.h) answer them with a shift and a count. A suit's
// bits are its 16-bit field shifted down: bit r - 1 for RankValue r.
constexpr unsigned SuitOf(CardMask mask, int suit) { return static_cast<unsigned>((mask >> SuitShift(suit)) & SuitBits); }
// The number of bits; a suit's bits take the short way.
constexpr int Count(unsigned bits) { return bits >> 14 == 0 ? SuitCardCount(bits) : CardCount(bits); }
// Lowest / highest RankValue in a suit's bits (the bits must not be empty).
inline int LowestRank(unsigned suitBits) { return std::countr_zero(suitBits) + 1; }
inline int HighestRank(unsigned suitBits) { return 32 - std::countl_zero(suitBits); }
// Bits of the ranks below `rank`.
constexpr unsigned RanksBelow(int rank) { return (1u << (rank - 1)) - 1u; }

// What a deciding seat knows: its own hand, every completed trick and the trick on the table.
struct CardSets {
    CardMask Hand = 0;
    CardMask Played = 0;
    CardMask Trick = 0;

    // Cards that are in no other set: the ones still out in other hands.
    CardMask Unseen() const { return ~(Hand | Played | Trick) & AllCards(); }
    static constexpr CardMask AllCards() { return AllCardsMask; }
    bool Holds(CardCode card) const { return (Hand & BitOf(card)) != 0; }
    bool IsPlayed(CardCode card) const { return (Played & BitOf(card)) != 0; }
    bool IsInTrick(CardCode card) const { return (Trick & BitOf(card)) != 0; }
};

inline CardMask HandMask(const GameState& state, int seat) { return state.HandSets[seat]; }

inline CardSets SetsOf(const GameState& state, int seat) {
    CardSets sets;
    sets.Hand = state.HandSets[seat];
    sets.Played = state.PlayedSet;
    for (int pos = 1; pos <= 4; ++pos) sets.Trick |= BitOf(state.Trick[pos]);
    return sets;
}

// The card of a suit and RankValue; EmptySlot for a rank outside 1..13.
constexpr CardCode CardOf(int suit, int rank) {
    return rank >= 1 && rank <= 13 ? CardOfBit(SuitShift(suit) + rank - 1) : EmptySlot;
}

} // namespace vesrin
