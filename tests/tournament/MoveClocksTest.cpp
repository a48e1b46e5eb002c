#include "tournament/MoveClocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vesrin {
namespace {

TEST(MoveClocks, TheOwnMoveTicksWithTwoSoundsAndIsLostAtZero) {
    MoveClocks clocks;
    clocks.Restart(4);
    std::vector<std::string> sounds;
    bool timeUp = false;
    int seconds = 0;
    while (!timeUp && seconds < 60) {
        const MoveClocks::Second s = clocks.Tick(4, 4);
        ++seconds;
        if (!s.Sound.empty()) sounds.emplace_back(s.Sound);
        timeUp = s.OwnTimeUp;
    }
    EXPECT_EQ(seconds, 26);
    ASSERT_EQ(sounds.size(), 25u);
    // 25 .. 8 seconds left: the plain tick; 7 .. 1: the warning.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "STimerA"), 18);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "STimerB"), 7);
    EXPECT_EQ(sounds.front(), "STimerA");
    EXPECT_EQ(sounds.back(), "STimerB");
    EXPECT_EQ(clocks.Shown(4), 0);
    EXPECT_FALSE(clocks.Running()) << "a lost game counts no further";
    EXPECT_FALSE(clocks.Tick(4, 4).OwnTimeUp);
}

TEST(MoveClocks, OtherSeatsOnlyShowTheirTimeAndANewMoverStartsAfresh) {
    MoveClocks clocks;
    clocks.Restart(1);
    for (int i = 0; i < 30; ++i) {
        const MoveClocks::Second s = clocks.Tick(1, 4);
        EXPECT_TRUE(s.Sound.empty());
        EXPECT_FALSE(s.OwnTimeUp);
    }
    EXPECT_EQ(clocks.Shown(1), 0) << "it stops at 0; the server ends that player's game";
    EXPECT_TRUE(clocks.Running());

    clocks.Tick(2, 4);
    EXPECT_EQ(clocks.Shown(1), MoveClocks::kCleared);
    EXPECT_EQ(clocks.Shown(2), 25);
    clocks.Tick(0, 4);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(clocks.Shown(seat), MoveClocks::kCleared);

    clocks.Restart(3, 26);
    clocks.Stop();
    EXPECT_EQ(clocks.Shown(3), 26);
    EXPECT_TRUE(clocks.Tick(3, 4).Sound.empty());
    EXPECT_EQ(clocks.Shown(3), 26) << "a stopped timer keeps what it shows";
    clocks.Clear();
    EXPECT_EQ(clocks.Shown(3), MoveClocks::kCleared);
    EXPECT_FALSE(clocks.Running());
}

} // namespace
} // namespace vesrin
