#include "EngineTestSupport.h"

#include "engine/Seats.h"

#include <bit>

#include <gtest/gtest.h>

namespace vesrin {
namespace {

using testing::Card;
using testing::HandText;
using testing::SetHand;

TEST(CardCodeTest, DeckNumbersRanksAndPenalties) {
    EXPECT_EQ(CardOfDeckNumber(44), Card("Дп"));
    EXPECT_EQ(CardOfDeckNumber(3), Card("2к"));
    EXPECT_EQ(CardOfDeckNumber(1), Card("2ч"));
    EXPECT_EQ(CardOfDeckNumber(52), Card("Тп"));
    for (int n = 1; n <= 52; ++n) EXPECT_EQ(DeckNumber(CardOfDeckNumber(n)), n);
    EXPECT_EQ(RankValue(Card("1ч")), 9);
    EXPECT_EQ(RankValue(Card("Вб")), 10);
    EXPECT_EQ(RankValue(EmptySlot), 99);
    EXPECT_EQ(PenaltyValue(Card("7ч")), 1);
    EXPECT_EQ(PenaltyValue(Card("Дп")), 13);
    EXPECT_EQ(PenaltyValue(Card("Кп")), 0);
    EXPECT_EQ(PenaltyValue(EmptySlot), 99);
    EXPECT_EQ(Card("Дп").Bytes(), "\xC4\xEF");
    EXPECT_EQ(AsciiName(Card("1ч")), "Th");
    EXPECT_EQ(CardFromAscii("Qs"), Card("Дп"));
}

TEST(SortHandTest, OrdersClubsDiamondsSpadesHeartAndFillsTheRest) {
    GameState state;
    SetHand(state, 1, {"Тч", "2к", "Дп", "3б", "2п"});
    EXPECT_EQ(HandText(state, 1), "2c 3d 2s Qs Ah ## ## ## ## ## ## ## ##");
    EXPECT_EQ(state.HandCount[1], 5);
    for (int slot = 6; slot <= 13; ++slot) {
        EXPECT_TRUE(state.HandCards[1][slot].IsEmpty());
        EXPECT_EQ(state.HandRanks[1][slot], 99);
    }
}

TEST(SortHandTest, PlayedSlotLeavesNoGap) {
    GameState state;
    SetHand(state, 2, {"2к", "3к", "4к", "5к", "6к", "7к", "8к", "9к", "2б", "3б", "4б", "5б", "6б"});
    const CardCode eighth = state.HandCards[2][8];
    ClearSlot(state, 2, 7);
    SortHand(state, 2);
    EXPECT_EQ(state.HandCount[2], 12);
    EXPECT_EQ(state.HandCards[2][7], eighth);
    EXPECT_TRUE(state.HandCards[2][13].IsEmpty());
}

TEST(CardSetTest, BitOrderIsSortOrderAndEveryCardHasItsBit) {
    CardMask all = 0;
    for (int n = 1; n <= 52; ++n) {
        const CardCode card = CardOfDeckNumber(n);
        const CardMask bit = BitOf(card);
        ASSERT_EQ(CardCount(bit), 1) << AsciiName(card);
        EXPECT_EQ(CardOfBit(std::countr_zero(bit)), card);
        const BitCard& facts = CardFactsOfBit(std::countr_zero(bit));
        EXPECT_EQ(facts.Rank, RankValue(card));
        EXPECT_EQ(facts.Penalty, PenaltyValue(card));
        all |= bit;
    }
    EXPECT_EQ(all, AllCardsMask);
    EXPECT_EQ(CardCount(AllCardsMask), 52);
    EXPECT_EQ(CardCount(PenaltyCards), 14);
    EXPECT_EQ(SuitCardCount(SuitBits), 13);
    EXPECT_EQ(BitOf(EmptySlot), 0u);
    EXPECT_EQ(BitOf(CardCode{'2', '#'}), 0u);
    EXPECT_EQ(CardOfBit(13), EmptySlot); // the unused top bits of a suit's field
    // A sorted hand lists its cards in rising bit order.
    GameState state;
    SetHand(state, 1, {"Тч", "2к", "Дп", "3б", "2п", "Кк"});
    for (int slot = 2; slot <= state.HandCount[1]; ++slot)
        EXPECT_LT(BitOf(state.HandCards[1][slot - 1]), BitOf(state.HandCards[1][slot]));
    EXPECT_EQ(SlotInSortedHand(state.HandSets[1], BitOf(Card("Дп"))), 5);
}

TEST(CardSetTest, EveryTwoByteCodeHasTheBitOfItsRankAndSuit) {
    // Codes arrive from files and the network: every pair of bytes gets the bit of its
    // suit and rank when both name one, and no bit otherwise.
    int cards = 0;
    for (int rank = 0; rank < 256; ++rank)
        for (int suit = 0; suit < 256; ++suit) {
            const CardCode code{static_cast<unsigned char>(rank), static_cast<unsigned char>(suit)};
            const CardMask expected = IsValidCard(code) ? BitOf(SuitIndex(code), RankValue(code)) : 0;
            ASSERT_EQ(BitOf(code), expected) << rank << ' ' << suit;
            cards += expected != 0 ? 1 : 0;
        }
    EXPECT_EQ(cards, 52);
}

TEST(SortHandTest, TheHandsSetFollowsEveryChange) {
    GameState state;
    SetHand(state, 3, {"5к", "2к", "Тч", "9б", "Дп"});
    const auto setOf = [](const std::vector<std::string>& cards) {
        CardMask set = 0;
        for (const auto& name : cards) set |= BitOf(Card(name));
        return set;
    };
    EXPECT_EQ(state.HandSets[3], setOf({"5к", "2к", "Тч", "9б", "Дп"}));

    TakeFromHand(state, 3, 2); // the five of clubs
    EXPECT_EQ(HandText(state, 3), "2c 9d Qs Ah ## ## ## ## ## ## ## ## ##");
    EXPECT_EQ(state.HandCount[3], 4);
    EXPECT_EQ(state.HandRanks[3][2], 8);
    EXPECT_EQ(state.HandPenalties[3][4], 1);
    EXPECT_EQ(state.HandSets[3], setOf({"2к", "Тч", "9б", "Дп"}));

    TakeFromHand(state, 3, 7); // a free slot: nothing happens
    EXPECT_EQ(state.HandCount[3], 4);

    AddToHand(state, 3, Card("3к"));
    EXPECT_EQ(HandText(state, 3), "2c 3c 9d Qs Ah ## ## ## ## ## ## ## ##");
    EXPECT_EQ(state.HandPenalties[3][4], 13);
    EXPECT_EQ(state.HandCount[3], 5);
    AddToHand(state, 3, Card("3к")); // held already
    AddToHand(state, 3, EmptySlot);
    EXPECT_EQ(state.HandCount[3], 5);

    LayOutHand(state, 3, setOf({"2к", "Тч", "9б", "Дп", "3к", "Кк"}));
    EXPECT_EQ(HandText(state, 3), "2c 3c Kc 9d Qs Ah ## ## ## ## ## ## ##");
    EXPECT_EQ(state.HandCount[3], 6);

    // Slots changed directly take effect at the next sort; a code that is no card drops out.
    PutCard(state, 3, 7, Card("Кб"), RankValue(Card("Кб")), 0);
    PutCard(state, 3, 8, CardCode{'X', SuitClubs}, 5, 0);
    SortHand(state, 3);
    EXPECT_EQ(HandText(state, 3), "2c 3c Kc 9d Kd Qs Ah ## ## ## ## ## ##");
    EXPECT_EQ(state.HandSets[3], setOf({"2к", "3к", "Кк", "9б", "Кб", "Дп", "Тч"}));

    // A full hand takes no fourteenth card.
    LayOutHand(state, 3, AllCardsMask);
    AddToHand(state, 3, Card("2ч"));
    EXPECT_EQ(state.HandCount[3], 13);
    EXPECT_EQ(CardCount(state.HandSets[3]), 13);
    EXPECT_EQ(HandText(state, 3), "2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac");
}

TEST(SortHandTest, TakingAndAddingBackAnyCardKeepsEverySlotRight) {
    // A full hand, a short one and one of a single suit: each card in turn leaves the hand
    // and comes back. Every slot of the storage, not only the 13 of the hand, is compared
    // with a hand laid out from its set.
    const std::vector<std::vector<std::string>> hands = {
        {"2к", "5к", "Тк", "3б", "9б", "Вб", "2п", "Дп", "Кп", "Тп", "4ч", "1ч", "Тч"},
        {"Кк", "9б", "Дп", "2ч", "Вч"},
        {"2ч", "3ч", "4ч", "5ч", "6ч", "7ч", "8ч", "9ч", "1ч", "Вч", "Дч", "Кч", "Тч"},
    };
    const auto expectSameSlots = [](const GameState& state, const GameState& expected, const std::string& when) {
        for (int slot = 1; slot <= HandSlots; ++slot) {
            ASSERT_EQ(state.HandCards[2][slot], expected.HandCards[2][slot]) << when << ", slot " << slot;
            ASSERT_EQ(state.HandRanks[2][slot], expected.HandRanks[2][slot]) << when << ", slot " << slot;
            ASSERT_EQ(state.HandPenalties[2][slot], expected.HandPenalties[2][slot]) << when << ", slot " << slot;
        }
        EXPECT_EQ(state.HandCount[2], expected.HandCount[2]) << when;
        EXPECT_EQ(state.HandSets[2], expected.HandSets[2]) << when;
    };
    for (const auto& cards : hands) {
        GameState full;
        SetHand(full, 2, cards);
        for (int slot = 1; slot <= full.HandCount[2]; ++slot) {
            const CardCode card = full.HandCards[2][slot];
            const std::string when = HandText(full, 2) + " without " + AsciiName(card);
            GameState state = full;
            TakeFromHand(state, 2, slot);
            GameState without;
            LayOutHand(without, 2, full.HandSets[2] & ~BitOf(card));
            expectSameSlots(state, without, when);
            AddToHand(state, 2, card);
            expectSameSlots(state, full, when + " and back");
        }
    }
}

TEST(HandQueriesTest, AbsentSuitsAndCards) {
    GameState state;
    SetHand(state, 3, {"2к", "Кк", "9б"});
    EXPECT_EQ(LowestRankOfSuit(state, 3, SuitHeart), 14);
    EXPECT_EQ(HighestRankOfSuit(state, 3, SuitHeart), 0);
    EXPECT_EQ(SlotOfCard(state, 3, Card("Дп")), 0);
    EXPECT_EQ(HighestSlotOfSuit(state, 3, SuitClubs), 2);
    EXPECT_EQ(LowestSlotOfSuit(state, 3, SuitClubs), 1);
    EXPECT_EQ(CountSuit(state, 3, SuitClubs), 2);
}

TEST(HandQueriesTest, WinningRankIgnoresOtherSuits) {
    GameState state;
    state.Trick[1] = Card("9к");
    state.TrickRanks[1] = 8;
    state.Trick[2] = Card("Тч");
    state.TrickRanks[2] = 13;
    EXPECT_EQ(WinningRank(state), 8);
    EXPECT_EQ(WinningRank(GameState{}), 0);
}

TEST(SeatsTest, NetworkSeatingAndPassing) {
    // A client at NetSeat 3 shows the host at its right and NetSeat 2 at its left.
    EXPECT_EQ(LocalSeatOfNetSeat(3, 1), 3);
    EXPECT_EQ(LocalSeatOfNetSeat(3, 2), 1);
    for (int viewer = 1; viewer <= 4; ++viewer) EXPECT_EQ(LocalSeatOfNetSeat(viewer, viewer), 4);
    EXPECT_EQ(LocalSeatOfNetSeat(0, 1), 0);
    // The local player receives from 3 passing left, from 1 passing right, from 2 across.
    EXPECT_EQ(PassGiver(1, 4), 3);
    EXPECT_EQ(PassGiver(2, 4), 1);
    EXPECT_EQ(PassGiver(3, 4), 2);
    EXPECT_EQ(PassReceiver(1, 4), 1);
    EXPECT_EQ(PassDirOfHand(4), 0);
    EXPECT_EQ(PassDirOfHand(5), 1);
    EXPECT_EQ(SeatOfTrickPos(3, 3), 1);
    EXPECT_EQ(TrickPosOfSeat(3, 1), 3);
}

} // namespace
} // namespace vesrin
