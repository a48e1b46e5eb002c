// Trick play and scoring: the legality test of the local player's clicks, playing a card,
// resolving and sweeping a trick, the end of a hand and the end of a game.

#include "engine/GameFlow.h"
#include "engine/HandQueries.h"
#include "engine/MessageText.h"
#include "engine/Rules.h"
#include "engine/Seats.h"

namespace vesrin {

namespace {

// The cards of `hand` that rule `code` forbids at this moment of the trick (the codes of
// CardError). Every rule is a set: the rules test a click and list a seat's choices alike.
CardMask RuledOut(const GameState& s, CardMask hand, int code) {
    switch (code) {
    case 1: // the first lead of the hand is the two of clubs
        return s.TrickPos == 1 && s.TrickNo == 1 && (hand & TwoOfClubsBit) != 0 ? hand & ~TwoOfClubsBit : 0;
    case 2: // no heart lead before a heart card was played, unless the hand holds nothing else
        return s.TrickPos == 1 && !s.SuitBroken && (hand & ~HeartMask) != 0 ? hand & HeartMask : 0;
    case 3: {
        // Trick 1 takes no points: never the queen of spades, and no heart card while the
        // hand holds a card that carries none. A hand of heart cards and the queen alone
        // has no card that carries none; it may then play its heart cards.
        if (s.TrickNo != 1) return 0;
        const CardMask hearts = (hand & ~PenaltyCards) != 0 ? hand & HeartMask : 0;
        return hearts | (hand & QueenOfSpadesBit);
    }
    case 4: { // the led suit must be followed
        const int led = SuitIndex(s.LedSuit);
        if (s.TrickPos == 1 || led == 0 || (hand & SuitMask(led)) == 0) return 0;
        return hand & ~SuitMask(led);
    }
    default:
        return 0;
    }
}

} // namespace

int CardError(const GameState& s, int seat, int slot) {
    if (seat < 1 || seat > SeatCount || slot < 1 || slot > CardsPerHand) return 0;
    const CardMask card = BitOf(s.HandCards[seat][slot]);
    // Where several rules forbid the card, the highest code is the one reported.
    for (int code = 4; code >= 1; --code)
        if ((RuledOut(s, s.HandSets[seat], code) & card) != 0) return code;
    return 0;
}

CardMask LegalCards(const GameState& s, int seat) {
    if (seat < 1 || seat > SeatCount) return 0;
    const CardMask hand = s.HandSets[seat];
    CardMask forbidden = 0;
    for (int code = 1; code <= 4; ++code) forbidden |= RuledOut(s, hand, code);
    return hand & ~forbidden;
}

int GameFlow::HumanCardError(int slot) const { return CardError(state_, LocalSeat, slot); }

void GameFlow::PlayCard(int seat, int slot, bool announce) {
    GameState& s = state_;
    if (seat < 1 || seat > SeatCount || slot < 1 || slot > CardsPerHand || s.TrickPos > 4) return;
    const CardCode card = s.HandCards[seat][slot];
    if (card.IsEmpty()) return;

    if (announce && (s.NetMode || s.TourMode)) AnnounceToTable("h9" + TwoDigits(slot));

    const int led = SuitIndex(s.LedSuit);
    if (s.TrickPos > 1 && led != 0 && card.Suit != s.LedSuit) s.ShownVoids[seat] |= SuitMask(led);
    s.Trick[s.TrickPos] = card;
    s.TrickRanks[s.TrickPos] = s.HandRanks[seat][slot];
    if (s.TrickPos == 1) s.LedSuit = card.Suit;

    TakeFromHand(s, seat, slot);
    observer_.CardPlayed(seat, slot, card);

    if (card == QueenOfSpades)
        observer_.PlaySound("WSays40", true);
    else if (IsHeart(card) && !s.SuitBroken)
        observer_.PlaySound("WSays20", true);
    else
        observer_.PlaySound("WHodsDo", true);

    if (IsHeart(card)) s.SuitBroken = true;

    ++s.TrickPos;
    s.Phase = s.Phase + 1 == 5 ? 1 : s.Phase + 1;
    if (s.TrickPos == 5) {
        s.Phase = PhaseOf::TrickFull;
        ResolveTrick();
    }
}

void GameFlow::ResolveTrick() {
    GameState& s = state_;
    if (s.TrickNo < 1 || s.TrickNo > 13) return;
    s.PlayedCards[s.TrickNo] = s.Trick;
    for (int pos = 1; pos <= 4; ++pos) s.PlayedSet |= BitOf(s.Trick[pos]);

    int winningPos = 1;
    for (int pos = 2; pos <= 4; ++pos)
        if (s.Trick[pos].Suit == s.LedSuit && s.TrickRanks[pos] > s.TrickRanks[winningPos]) winningPos = pos;
    const int winner = SeatOfTrickPos(s.Leader, winningPos);
    s.Leader = winner;

    int points = 0;
    for (int pos = 1; pos <= 4; ++pos) {
        if (IsHeart(s.Trick[pos])) points += 1;
        if (s.Trick[pos] == QueenOfSpades) points += 13;
    }
    s.TakenPoints[winner] += points;

    s.LastTrick = s.Trick;
    s.Trick.fill(EmptySlot);
    s.TrickRanks.fill(0);

    for (int seat = 1; seat <= SeatCount; ++seat)
        observer_.DrawScoreTablet(seat, seat == winner ? 1 : 2, false, s.TakenPoints[seat], -2000000);
    observer_.TrickResolved(s.TrickNo, winner, points);

    ++s.TrickNo;
    if (s.TrickNo == 14) s.Phase = PhaseOf::HandOver;
    s.TrickPos = 1;
    if (s.DrivesTable()) SetButton7(s.Button7.Caption, true);
}

void GameFlow::CollectTrick() {
    GameState& s = state_;
    if (!s.CardFlight) {
        observer_.ClearTableCentre();
    } else {
        observer_.SweepTrick(s.Leader);
        observer_.Pause(200);
    }
    s.PrevLeader = s.Leader;
}

void GameFlow::FinishHand(bool announce) {
    GameState& s = state_;
    if (announce) AnnounceToTable("hb00");

    CollectTrick();
    observer_.RefreshTableCentre();

    if (s.ShootMoon) {
        for (int seat = 1; seat <= SeatCount; ++seat) {
            if (s.TakenPoints[seat] != 26) continue;
            observer_.PlaySound("WPlMore", true);
            for (int other = 1; other <= SeatCount; ++other) s.TakenPoints[other] = 26;
            s.TakenPoints[seat] = 0;
            break;
        }
    }

    for (int seat = 1; seat <= SeatCount; ++seat) s.Totals[seat] += s.TakenPoints[seat];

    const int d = s.TakenPoints[1] + s.TakenPoints[2] + s.TakenPoints[3] - 3 * s.TakenPoints[4];
    if (d < 0) observer_.PlaySound("WKoBadX", false);
    if (d > 0) observer_.PlaySound("WKoGutX", false);

    for (int seat = 1; seat <= SeatCount; ++seat)
        observer_.DrawScoreTablet(seat, 3, false, s.TakenPoints[seat], s.Totals[seat]);
    observer_.DrawScorePanel();

    s.Phase = PhaseOf::HandAccounted;
    const int limit = s.Limit50 ? 50 : 100;
    bool over = false;
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (s.Totals[seat] >= limit) over = true;

    s.Button7.Caption = StepCaption::NextRound;
    s.Button8.Caption = StepCaption::ExitToMenu;
    observer_.ButtonsChanged();
    if (!over && (s.IsNetHost() || s.IsTourDriver())) observer_.Pause(2000);

    bool enable = false;
    if (s.TourMode)
        enable = s.TourSeat == 1;
    else
        enable = s.IsLocalGame() || s.IsNetHost();
    SetButton7(StepCaption::NextRound, enable);

    s.GameOver = over;
    if (over) {
        s.Phase = PhaseOf::LimitReached;
        SetButton7(StepCaption::SumUpGame, !(s.TourMode && s.TourSeat > 1));
    }

    s.GameScore = s.Totals[1] + s.Totals[2] + s.Totals[3] - 3 * s.Totals[4];
    s.RunningScore = s.BaseScore + s.GameScore;
    observer_.DrawScorePanel();
    observer_.HandAccounted();

    if (s.ShowHandsAtEnd) {
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const auto& saved = s.SavedHands[seat];
            for (int slot = 1; slot <= CardsPerHand; ++slot)
                PutCard(s, seat, slot, saved.Cards[slot], saved.Ranks[slot], saved.Penalties[slot]);
            SortHand(s, seat);
        }
        observer_.ShowAllHandsFaceUp();
    }
    observer_.HandFinished();
}

void GameFlow::FinishGame(bool announce) {
    GameState& s = state_;
    int sum = 0;
    for (int seat = 1; seat <= SeatCount; ++seat) sum += s.Totals[seat];
    for (int seat = 1; seat <= SeatCount; ++seat) s.Totals[seat] = sum - 4 * s.Totals[seat];
    s.RunningScore = s.BaseScore + s.Totals[4];

    s.ResultsShown = true;
    for (int seat = 1; seat <= SeatCount; ++seat)
        observer_.DrawScoreTablet(seat, 2, false, -1000000, s.Totals[seat]);
    observer_.DrawScorePanel();

    s.Phase = PhaseOf::GameFinished;
    s.GameOver = true;
    SetButton7(s.Button7.Caption, false);
    SetButton8(StepCaption::ExitToMenu, true);

    if (s.Totals[4] < 0) observer_.PlaySound("WKoBads", false);
    if (s.Totals[4] > 0) observer_.PlaySound("WKoGood", false);
    observer_.GameEnded();

    if (s.IsTourDriver()) {
        // The results of TourSeat 1, 2, 3, 4, which this copy shows at seats 4, 2, 1, 3.
        if (announce) {
            std::string message = "o";
            for (int seat : {4, 2, 1, 3}) message += RightAligned(s.Totals[seat], 5);
            observer_.Announce(message);
        }
        observer_.TournamentGameOver();
    }
}

} // namespace vesrin
