#pragma once

#include "engine/CardCode.h"

#include <bit>
#include <cstdint>

namespace vesrin {

// A set of cards as a 64-bit mask: one 16-bit field per suit, bit r - 1 of the field for
// RankValue r. The fields stand in the order a sorted hand shows the suits (clubs,
// diamonds, spades, heart), so a hand's cards in rising bit order are its slots 1, 2, ...
// and a card's slot is one more than the number of the hand's cards below its bit. The
// rules and the computer players ask their questions of these sets with a mask and a count.
using CardMask = std::uint64_t;

inline constexpr CardMask SuitBits = 0x1FFF;
inline constexpr CardMask AllCardsMask = 0x1FFF1FFF1FFF1FFFull;

namespace detail {
inline constexpr int SuitShifts[5] = {0, 48, 16, 0, 32};
// The number of bits of every 7-bit value: a suit's 13 bits are counted in two looks.
struct SevenBitCounts {
    std::uint8_t Count[128];
    constexpr SevenBitCounts() : Count{} {
        for (int v = 0; v < 128; ++v) Count[v] = static_cast<std::uint8_t>((v & 1) + (v >> 1 & 1) + (v >> 2 & 1) + (v >> 3 & 1) + (v >> 4 & 1) + (v >> 5 & 1) + (v >> 6 & 1));
    }
};
inline constexpr SevenBitCounts SevenBits{};
} // namespace detail

// Bit offset of a suit's field by SuitIndex (1 heart, 2 diamonds, 3 clubs, 4 spades).
constexpr int SuitShift(int suit) { return detail::SuitShifts[suit]; }
constexpr CardMask SuitMask(int suit) { return SuitBits << SuitShift(suit); }
constexpr CardMask BitOf(int suit, int rank) { return CardMask{1} << (SuitShift(suit) + rank - 1); }

namespace detail {
// A card's bit in two looks: per rank byte the rank's bit in every suit's field, per suit
// byte the suit's whole field. A byte that names no rank or no suit gives 0, so the two
// together give the card's bit, or 0 for a code that is no card.
struct CodeBitTables {
    CardMask RankInEverySuit[256];
    CardMask SuitField[256];
    constexpr CodeBitTables() : RankInEverySuit{}, SuitField{} {
        for (int b = 0; b < 256; ++b) {
            const int rank = RankValue(static_cast<unsigned char>(b));
            const int suit = SuitIndex(static_cast<unsigned char>(b));
            RankInEverySuit[b] = rank >= 1 && rank <= 13 ? 0x0001000100010001ull << (rank - 1) : 0;
            SuitField[b] = suit != 0 ? SuitMask(suit) : 0;
        }
    }
};
inline constexpr CodeBitTables CodeBits{};
} // namespace detail

// The card's bit; 0 for a free slot or a code that is no card.
constexpr CardMask BitOf(CardCode card) {
    return detail::CodeBits.RankInEverySuit[card.Rank] & detail::CodeBits.SuitField[card.Suit];
}

inline constexpr CardMask HeartMask = SuitMask(Heart);
inline constexpr CardMask QueenOfSpadesBit = BitOf(QueenOfSpades);
inline constexpr CardMask TwoOfClubsBit = BitOf(TwoOfClubs);
// The cards that carry points: every heart card and the queen of spades.
inline constexpr CardMask PenaltyCards = HeartMask | QueenOfSpadesBit;

// The number of cards in one suit's bits (a field shifted down, at most 14 bits).
constexpr int SuitCardCount(unsigned suitBits) {
    return detail::SevenBits.Count[suitBits & 127] + detail::SevenBits.Count[(suitBits >> 7) & 127];
}

// The number of cards in a set. Counted with shifts and one multiplication so that no
// build depends on a popcount instruction of its target.
constexpr int CardCount(CardMask set) {
    set = set - ((set >> 1) & 0x5555555555555555ull);
    set = (set & 0x3333333333333333ull) + ((set >> 2) & 0x3333333333333333ull);
    set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((set * 0x0101010101010101ull) >> 56);
}

// What a hand's slot keeps of the card of each bit, looked up when a set is laid out as a
// hand: the code, its RankValue and its PenaltyValue (a free slot for the unused bits).
struct BitCard {
    CardCode Card = EmptySlot;
    std::uint8_t Rank = EmptyRank;
    std::uint8_t Penalty = EmptyPenalty;
};

namespace detail {
struct BitCardTable {
    BitCard Cards[64];
    constexpr BitCardTable() : Cards{} {
        constexpr unsigned char Ranks[14] = {'#', '2', '3', '4', '5', '6', '7', '8', '9',
                                             RankTen, RankJack, RankQueen, RankKing, RankAce};
        constexpr unsigned char Suits[5] = {'#', SuitHeart, SuitDiamonds, SuitClubs, SuitSpades};
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                const CardCode card{Ranks[rank], Suits[suit]};
                const int penalty = suit == Heart ? 1 : card == QueenOfSpades ? 13 : 0;
                Cards[SuitShift(suit) + rank - 1] =
                    BitCard{card, static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(penalty)};
            }
    }
};
inline constexpr BitCardTable BitCards{};
} // namespace detail

// The card of bit 0..63 with its rank and penalty.
constexpr const BitCard& CardFactsOfBit(int bit) { return detail::BitCards.Cards[bit & 63]; }
// The card of bit 0..63 (EmptySlot for the unused bits of a field).
constexpr CardCode CardOfBit(int bit) { return CardFactsOfBit(bit).Card; }
// The lowest card of a non-empty set.
constexpr CardCode LowestCard(CardMask set) { return CardOfBit(std::countr_zero(set)); }

// Slot 1..13 of a card in a sorted hand holding it.
constexpr int SlotInSortedHand(CardMask hand, CardMask cardBit) { return CardCount(hand & (cardBit - 1)) + 1; }

} // namespace vesrin
