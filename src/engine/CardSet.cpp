#include "engine/CardSet.h"

#include <array>

namespace vesrin {

namespace {

// The card of every bit, looked up when a set is laid out as a hand.
std::array<CardCode, 64> BitCards() {
    std::array<CardCode, 64> cards;
    cards.fill(EmptySlot);
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            cards[static_cast<std::size_t>(SuitShift(suit) + rank - 1)] = CardCode{RankChar(rank), SuitChar(suit)};
    return cards;
}

const std::array<CardCode, 64> CardsOfBits = BitCards();

} // namespace

CardCode CardOfBit(int bit) { return bit >= 0 && bit < 64 ? CardsOfBits[static_cast<std::size_t>(bit)] : EmptySlot; }

} // namespace vesrin
