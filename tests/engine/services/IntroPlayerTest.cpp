/*
 * Steps an intro player by hand with fixed frame times and checks its progress, its playing state
 * and how often the end callback runs.
 */
#include "engine/services/IntroPlayer.h"

#include <gtest/gtest.h>

namespace {

TEST(IntroPlayerTest, PlaysToTheEndAndReportsItOnce) {
    eng::IntroPlayer intro;
    EXPECT_FALSE(intro.Playing());
    EXPECT_EQ(intro.Progress(), 0.0f);
    int ends = 0;
    intro.Play(2.0f, [&] { ++ends; });
    EXPECT_TRUE(intro.Playing());
    // Three frames give 1.5 of 2 seconds, so 0.75; the fourth reaches 2.0 exactly and ends it.
    for (int i = 0; i < 3; ++i) intro.Update(0.5f);
    EXPECT_FLOAT_EQ(intro.Progress(), 0.75f);
    EXPECT_EQ(ends, 0);
    intro.Update(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(intro.Playing());
    EXPECT_EQ(intro.Progress(), 1.0f);
    intro.Update(0.5f);
    EXPECT_EQ(ends, 1);
}

TEST(IntroPlayerTest, SkipStopsWithoutTheEndCallback) {
    eng::IntroPlayer intro;
    int ends = 0;
    intro.Play(3.0f, [&] { ++ends; });
    intro.Update(0.6f);
    intro.Skip();
    EXPECT_FALSE(intro.Playing());
    EXPECT_FLOAT_EQ(intro.Progress(), 0.2f);
    intro.Update(5.0f);
    EXPECT_EQ(ends, 0);
}

TEST(IntroPlayerTest, EmptyIntroEndsOnTheFirstFrameAndReplayDropsTheOldCallback) {
    eng::IntroPlayer intro;
    int first = 0, second = 0;
    intro.Play(0.0f, [&] { ++first; });
    EXPECT_EQ(first, 0);  // never from inside Play
    intro.Update(0.016f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(intro.Progress(), 1.0f);

    intro.Play(1.0f, [&] { ++first; });
    intro.Update(0.5f);
    intro.Play(1.0f, [&] { ++second; });  // starts over
    EXPECT_EQ(intro.Progress(), 0.0f);
    // Had the 0.5 s of the replaced run been kept, this frame would reach 1.25 s and end too soon;
    // from zero, 0.75 and 0.25 make exactly 1.
    intro.Update(0.75f);
    EXPECT_EQ(second, 0);
    intro.Update(0.25f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
