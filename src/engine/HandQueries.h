#pragma once

#include "engine/GameState.h"

namespace vesrin {

// Queries on one seat's hand. They scan slots 1..13 only, as the rules do.
bool HoldsCard(const GameState& state, int seat, CardCode card);
bool HoldsSuit(const GameState& state, int seat, unsigned char suit);
// Slot 1..13 of the card, 0 when absent (the last matching slot wins).
int SlotOfCard(const GameState& state, int seat, CardCode card);
int CountSuit(const GameState& state, int seat, unsigned char suit);
// Slot of the suit's card with the greatest RankValue; 0 when the suit is missing.
int HighestSlotOfSuit(const GameState& state, int seat, unsigned char suit);
// Slot of the suit's card with the smallest RankValue; 0 when the suit is missing.
int LowestSlotOfSuit(const GameState& state, int seat, unsigned char suit);
// Greatest RankValue of the suit, 0 when missing; smallest, 14 when missing.
int HighestRankOfSuit(const GameState& state, int seat, unsigned char suit);
int LowestRankOfSuit(const GameState& state, int seat, unsigned char suit);

// The card is among the 52 entries of PlayedCards / the four entries of Trick.
bool IsPlayed(const GameState& state, CardCode card);
bool IsInTrick(const GameState& state, CardCode card);
// Greatest TrickRanks entry among the positions that follow the suit of position 1;
// 0 for an empty trick.
int WinningRank(const GameState& state);

// Sorts a seat's hand: clubs, diamonds, spades, heart, each rising by rank; free slots
// last. Every change of a hand is followed by this before slot numbers are read again,
// because players, clicks and network messages all name cards by slot. It also makes the
// seat's HandSets entry equal to the hand.
void SortHand(GameState& state, int seat);
// Writes a set of cards (at most 13) into the seat's slots in sorted order, with
// HandCount and HandSets; a change of a sorted hand by set operations ends with this.
void LayOutHand(GameState& state, int seat, CardMask hand);

// Takes the card in `slot` out of a sorted hand: the cards behind it move up one slot,
// and HandCount and HandSets follow. The hand stays sorted.
void TakeFromHand(GameState& state, int seat, int slot);
// Puts a card into a sorted hand at its place: the cards behind it move down one slot. A
// card the hand holds already, a code that is no card or a full hand change nothing.
void AddToHand(GameState& state, int seat, CardCode card);

// Empties a slot (EmptySlot, rank 99, penalty 99) without sorting. Like PutCard it
// changes the slots only: HandSets follows at the SortHand that comes after.
inline void ClearSlot(GameState& state, int seat, int slot) {
    const auto s = static_cast<std::size_t>(seat);
    state.HandCards[s][slot] = EmptySlot;
    state.HandRanks[s][slot] = EmptyRank;
    state.HandPenalties[s][slot] = EmptyPenalty;
}
// Puts a card with its rank and penalty into a slot.
inline void PutCard(GameState& state, int seat, int slot, CardCode card, int rank, int penalty) {
    const auto s = static_cast<std::size_t>(seat);
    state.HandCards[s][slot] = card;
    state.HandRanks[s][slot] = static_cast<std::uint8_t>(rank);
    state.HandPenalties[s][slot] = static_cast<std::uint8_t>(penalty);
}

} // namespace vesrin
