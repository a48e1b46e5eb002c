/*
 * Turns engine events into a text game log while keeping the figures of the summary. Each
 * EngineObserver override builds one ASCII line in a LogLine and hands it to Line, which folds its
 * bytes into a running FNV-1a digest and, when a stream is given, writes it. The figures (hands,
 * hand points, moon shots) are updated whether or not lines are built. The per-hand tally
 * handTaken_ is shared state: HandOnShow clears it, TrickResolved adds to it and HandAccounted
 * reads it, so the engine must report events in that order.
 */
#include "selfplay/GameLog.h"


namespace vesrin {

LogLine& LogLine::Card(CardCode card) {
    // AsciiNameChars fills exactly two characters, appended after a blank.
    char name[2];
    AsciiNameChars(card, name);
    return *this << ' ' << name[0] << name[1];
}

namespace {

// 1, 2 and 3 name the three pass directions; 0 and any other value write "none".
const char* DirectionName(int dir) {
    switch (dir) {
    case 1: return "left";
    case 2: return "right";
    case 3: return "across";
    default: return "none";
    }
}

} // namespace

GameLog::GameLog(const GameState& state, std::function<std::string(int)> label, std::ostream* out,
                 GameLogFigures& figures)
    : state_(state), label_(std::move(label)), out_(out), figures_(figures) {}

void GameLog::Line(std::string_view line) {
    // When no line is built the digest is left alone as well, so Digest() then keeps whatever it
    // held before.
    if (!BuildsLines()) return;
    // FNV-1a over the line and its line feed, as the bytes stand in the file.
    std::uint64_t digest = digest_;
    for (const char c : line) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    digest_ = (digest ^ static_cast<unsigned char>('\n')) * 0x100000001B3ull;
    // The line is hashed before it is written, so a run without a stream gives the same digest as
    // one that writes a file.
    if (out_) {
        out_->write(line.data(), static_cast<std::streamsize>(line.size()));
        out_->put('\n');
    }
}

void GameLog::GameStartLine(int game, bool shootMoon, bool limit50) {
    if (!BuildsLines()) return;
    // For example game 3 with the moon rule and the short game gives "game 3 moon 1 limit 50".
    Line("game " + std::to_string(game) + " moon " + (shootMoon ? "1" : "0") + " limit " + (limit50 ? "50" : "100"));
}

void GameLog::GameEndLine() {
    if (!BuildsLines()) return;
    LogLine line{"game-end"};
    // The game's running totals of seats 1 to 4, in that order.
    for (int seat = 1; seat <= 4; ++seat) line.Number(state_.Totals[seat]);
    Line(line.Text());
}

void GameLog::HandOnShow() {
    // A joining copy shows an empty table while it waits for the host's first deal.
    if (state_.HandCount[LocalSeat] == 0) return;
    // The tally is cleared before the BuildsLines check, so moon shots are still counted when no
    // line is built.
    handTaken_ = {};
    if (!BuildsLines()) return;
    LogLine hand{"hand"};
    // One "hand" line, then one "deal" line per seat listing HandCount[seat] cards from slot 1 up.
    hand.Number(state_.HandNo) << " pass " << DirectionName(state_.PassDir);
    Line(hand.Text());
    for (int seat = 1; seat <= 4; ++seat) {
        LogLine line{"deal"};
        line.Number(seat);
        for (int slot = 1; slot <= state_.HandCount[seat]; ++slot) line.Card(state_.HandCards[seat][slot]);
        Line(line.Text());
    }
}

void GameLog::PassCardGiven(int giver, int r, int) {
    // The engine reports each card given; only the call with r equal to 3 writes a line, and that
    // line lists all three of the giver's exchange cards.
    if (r != 3 || !BuildsLines()) return;
    LogLine line{"pass"};
    line.Number(giver);
    for (int i = 1; i <= 3; ++i) line.Card(state_.ExchangeCards[giver][i]);
    Line(line.Text());
}

void GameLog::AppendLabel(LogLine& line, int seat) {
    // Without a label function nothing is added, and the "play" line then ends in the blank that
    // CardPlayed puts before the label.
    if (label_) line << label_(seat);
}

void GameLog::CardPlayed(int seat, int, CardCode card) {
    if (!BuildsLines()) return;
    LogLine line{"play"};
    // A "play" line reads the trick number, the seat and the card, then a blank and the decision
    // label.
    line.Number(state_.TrickNo).Number(seat).Card(card) << ' ';
    AppendLabel(line, seat);
    Line(line.Text());
}

void GameLog::TrickResolved(int trickNo, int winner, int points) {
    // This tally sits above the BuildsLines check so that HandAccounted can spot a moon shot even
    // when no line is built.
    handTaken_[winner] += points;
    if (!BuildsLines()) return;
    LogLine line{"trick"};
    line.Number(trickNo).Number(winner).Number(points);
    Line(line.Text());
}

void GameLog::HandAccounted() {
    // This runs for every hand, before the BuildsLines check, so the summary figures never depend
    // on the log or the digest.
    ++figures_.Hands;
    for (int seat = 1; seat <= 4; ++seat) {
        figures_.HandPoints[seat] += state_.TakenPoints[seat];
        // The moon is found from the raw trick points in handTaken_, not from TakenPoints, which
        // already has the moon rule applied; a seat that took 26 points counts one shot.
        if (handTaken_[seat] == 26) ++figures_.MoonShots;
    }
    if (!BuildsLines()) return;
    LogLine line{"hand-end"};
    // The hand's points of seats 1 to 4, then the word "totals" and the four running totals.
    for (int seat = 1; seat <= 4; ++seat) line.Number(state_.TakenPoints[seat]);
    line << " totals";
    for (int seat = 1; seat <= 4; ++seat) line.Number(state_.Totals[seat]);
    Line(line.Text());
}

} // namespace vesrin
