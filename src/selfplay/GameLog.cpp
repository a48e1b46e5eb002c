#include "selfplay/GameLog.h"

#include <charconv>

namespace vesrin {

namespace {

const char* DirectionName(int dir) {
    switch (dir) {
    case 1: return "left";
    case 2: return "right";
    case 3: return "across";
    default: return "none";
    }
}

// " " and the number, as std::to_string writes it.
void AppendNumber(std::string& line, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line += ' ';
    line.append(digits, end);
}

void AppendCard(std::string& line, CardCode card) {
    line += ' ';
    AppendAsciiName(line, card);
}

} // namespace

GameLog::GameLog(const GameState& state, std::function<std::string(int)> label, std::ostream* out,
                 GameLogFigures& figures)
    : state_(state), label_(std::move(label)), out_(out), figures_(figures) {
    line_.reserve(256);
}

std::string& GameLog::Begin(std::string_view word) {
    line_.assign(word);
    return line_;
}

void GameLog::Line(std::string_view line) {
    // FNV-1a over the line and its line feed, as the bytes stand in the file.
    std::uint64_t digest = digest_;
    for (const char c : line) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    digest_ = (digest ^ static_cast<unsigned char>('\n')) * 0x100000001B3ull;
    if (out_) {
        out_->write(line.data(), static_cast<std::streamsize>(line.size()));
        out_->put('\n');
    }
}

void GameLog::GameStartLine(int game, bool shootMoon, bool limit50) {
    Line("game " + std::to_string(game) + " moon " + (shootMoon ? "1" : "0") + " limit " + (limit50 ? "50" : "100"));
}

void GameLog::GameEndLine() {
    std::string& line = Begin("game-end");
    for (int seat = 1; seat <= 4; ++seat) AppendNumber(line, state_.Totals[seat]);
    Line(line);
}

void GameLog::HandOnShow() {
    // A joining copy shows an empty table while it waits for the host's first deal.
    if (state_.HandCount[LocalSeat] == 0) return;
    handTaken_ = {};
    std::string& line = Begin("hand");
    AppendNumber(line, state_.HandNo);
    line += " pass ";
    line += DirectionName(state_.PassDir);
    Line(line);
    for (int seat = 1; seat <= 4; ++seat) {
        Begin("deal");
        AppendNumber(line, seat);
        for (int slot = 1; slot <= state_.HandCount[seat]; ++slot) AppendCard(line, state_.HandCards[seat][slot]);
        Line(line);
    }
}

void GameLog::PassCardGiven(int giver, int r, int) {
    if (r != 3) return;
    std::string& line = Begin("pass");
    AppendNumber(line, giver);
    for (int i = 1; i <= 3; ++i) AppendCard(line, state_.ExchangeCards[giver][i]);
    Line(line);
}

void GameLog::AppendLabel(std::string& line, int seat) {
    if (label_) line += label_(seat);
}

void GameLog::CardPlayed(int seat, int, CardCode card) {
    std::string& line = Begin("play");
    AppendNumber(line, state_.TrickNo);
    AppendNumber(line, seat);
    AppendCard(line, card);
    line += ' ';
    AppendLabel(line, seat);
    Line(line);
}

void GameLog::TrickResolved(int trickNo, int winner, int points) {
    handTaken_[winner] += points;
    std::string& line = Begin("trick");
    AppendNumber(line, trickNo);
    AppendNumber(line, winner);
    AppendNumber(line, points);
    Line(line);
}

void GameLog::HandAccounted() {
    ++figures_.Hands;
    for (int seat = 1; seat <= 4; ++seat) {
        figures_.HandPoints[seat] += state_.TakenPoints[seat];
        if (handTaken_[seat] == 26) ++figures_.MoonShots;
    }
    std::string& line = Begin("hand-end");
    for (int seat = 1; seat <= 4; ++seat) AppendNumber(line, state_.TakenPoints[seat]);
    line += " totals";
    for (int seat = 1; seat <= 4; ++seat) AppendNumber(line, state_.Totals[seat]);
    Line(line);
}

} // namespace vesrin
