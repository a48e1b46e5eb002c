// Any frames from the four seats of a tournament table: the referee never crashes, waits
// only for real seats, deals only when a deal is due, and a game it sums up has results
// that add up to zero.
#include "FuzzCheck.h"
#include "tournament/TournamentGame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte picks the table; then each piece is a seat byte and a frame of up to
    // 50 bytes (a shorter last piece too). A seat byte of 0 asks for a deal instead.
    if (size == 0) return 0;
    vesrin::service::TournamentGame game(data[0] % 10 + 1);
    std::size_t at = 1;
    std::uint32_t mix = 0x9E3779B9u;
    while (at < size) {
        const int seat = data[at++] % 5;
        const std::size_t length = std::min<std::size_t>(50, size - at);
        const std::string_view frame(reinterpret_cast<const char*>(data + at), length);
        at += length;
        if (seat == 0 || game.DealDue()) {
            // A deck from the bytes so far: a rotation of a fixed permutation.
            std::array<int, 52> deck{};
            std::iota(deck.begin(), deck.end(), 1);
            for (char c : frame) mix = mix * 31u + static_cast<unsigned char>(c);
            std::rotate(deck.begin(), deck.begin() + mix % 52, deck.end());
            const bool due = game.DealDue();
            const std::string deal = game.Deal(deck);
            VESRIN_FUZZ_CHECK(deal.empty() != due);
            continue;
        }
        game.Take(seat, frame);
        for (int awaited : game.Awaited()) VESRIN_FUZZ_CHECK(awaited >= 1 && awaited <= 4);
        if (game.Over()) {
            const std::array<int, 4> r = game.Results();
            VESRIN_FUZZ_CHECK(r[0] + r[1] + r[2] + r[3] == 0);
        }
    }
    return 0;
}
