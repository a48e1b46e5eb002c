#pragma once

#include "engine/GameFlow.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesrin::service {

// What the table server does with a frame a player sent.
struct FrameVerdict {
    bool Accepted = false;  // a move, chat or report the game took
    bool Relay = false;     // send the frame unchanged to the other three seats
    bool DealNext = false;  // "bnext" at the end of a hand: the server deals
    bool GameOver = false;  // this move ended the game at the table's limit
    bool Leave = false;     // "disA": the player leaves the table
    bool TimeOut = false;   // "TOut": the player's own clock ran out
    // "o" of TourSeat 1: the four results it computed, for the cross-check.
    std::optional<std::array<int, 4>> Reported;
};

// The referee of one game at a tournament table: the real engine, fed only with the
// moves that the sender's seat may make now. It takes the frames of the four TourSeats
// (the sender is the connection's seat, never what the frame claims), decides whose
// move is awaited, and computes the results itself. No sockets, no clock, no randomness:
// the server hands it each shuffled deck.
class TournamentGame {
public:
    // Tables 1 to 5 play to 50, tables 6 to 10 to 100; every table shoots the moon.
    explicit TournamentGame(int tableNumber);
    ~TournamentGame();
    TournamentGame(const TournamentGame&) = delete;
    TournamentGame& operator=(const TournamentGame&) = delete;

    int Limit() const { return limit_; }

    // Deals a hand from a deck given as 52 distinct deck numbers 1..52 in deck order and
    // gives the deal frame ("b" layout, 211 characters); empty when the deck is not a
    // permutation or no deal is due (only at the start and after "bnext").
    std::string Deal(const std::array<int, 52>& deckNumbers);
    // A frame that arrived on the connection of `tourSeat`.
    FrameVerdict Take(int tourSeat, std::string_view frame);

    // The TourSeats whose move the game waits for (empty once the game is over).
    std::vector<int> Awaited() const;
    bool DealDue() const;
    bool Over() const;
    // Hands dealt so far.
    int Hands() const { return hands_; }
    // The final relative results of TourSeat 1..4 (index 0..3), once Over().
    std::array<int, 4> Results() const;
    // The penalty points of TourSeat 1..4: so far, and at the end of the game the totals
    // that were summed up.
    std::array<int, 4> Totals() const;

    const GameState& State() const { return state_; }

private:
    class Silent;
    class NoChoice;
    // The engine's seat of a TourSeat: the referee sees the table as TourSeat 1 does.
    static int SeatOf(int tourSeat);
    FrameVerdict TakePassChoice(int tourSeat, const std::array<int, 12>& slots);
    FrameVerdict TakeExchange(const std::array<int, 12>& slots);
    FrameVerdict TakeCard(int tourSeat, int slot);

    int limit_ = 100;
    int hands_ = 0;
    bool dealDue_ = true;
    std::array<int, 4> finalTotals_{};
    GameState state_;
    std::unique_ptr<Silent> observer_;
    std::unique_ptr<NoChoice> players_;
    std::unique_ptr<GameFlow> flow_;
};

} // namespace vesrin::service
