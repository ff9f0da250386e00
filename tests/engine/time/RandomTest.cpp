#include "engine/time/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using eng::Random;

TEST(RandomTest, GeneratorMatchesThePublishedSequence) {
    // The first outputs of the reference generator for state 42, stream 54.
    Random r(42, 54);
    const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    std::vector<uint32_t> got;
    for (size_t i = 0; i < expected.size(); ++i) got.push_back(r.NextU32());
    EXPECT_EQ(got, expected);
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    auto draw = [](Random& r) {
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(r.Range(-100, 100));
            out.push_back(r.Range(-2.0f, 3.0f));
            out.push_back(r.Value());
            const eng::RandomVec3 p = r.InsideUnitSphere();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    Random a(1234), b(1234), c(1235);
    const std::vector<double> first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    a.Seed(1234);  // reseeding starts over
    EXPECT_EQ(draw(a), first);

    // Pinned, so that a change of the mapping (or of the platform) shows up here.
    Random pinned(7);
    EXPECT_EQ(pinned.Range(0, 1000), 47);
    EXPECT_EQ(pinned.Range(0.0f, 1.0f), 0x1.f4d594p-1f);
}

TEST(RandomTest, IntegerRangesAreRespectedAndCovered) {
    Random r(99);
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{-3, 4}, Case{0, 2}, Case{10, 11}, Case{-1000, -990}}) {
        std::vector<int> hits(static_cast<size_t>(c.max - c.min), 0);
        for (int i = 0; i < 20000; ++i) {
            const int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++hits[static_cast<size_t>(v - c.min)];
        }
        // Each value near its share (20000 / n), far from what a skewed mapping would give.
        const double share = 20000.0 / hits.size();
        for (int h : hits) EXPECT_NEAR(h, share, share * 0.1) << c.min << ".." << c.max;
    }
    // Empty and reversed ranges give the lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    // The widest range does not overflow.
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, RealRangesStayInsideTheirBounds) {
    Random r(5);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float a = r.Range(-0.1f, 0.1f);
        ASSERT_GE(a, -0.1f);
        ASSERT_LE(a, 0.1f);
        const float b = r.Range(3.0f, 1.0f);  // reversed bounds
        ASSERT_GE(b, 1.0f);
        ASSERT_LE(b, 3.0f);
        ASSERT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

TEST(RandomTest, PointsFillTheUnitBall) {
    Random r(11);
    int octants[8] = {};
    int outerShell = 0;
    for (int i = 0; i < 8000; ++i) {
        const eng::RandomVec3 p = r.InsideUnitSphere();
        const float len2 = p.x * p.x + p.y * p.y + p.z * p.z;
        ASSERT_LE(len2, 1.0f);
        ++octants[(p.x < 0) + 2 * (p.y < 0) + 4 * (p.z < 0)];
        if (len2 > 0.25f) outerShell++;
    }
    for (int n : octants) EXPECT_NEAR(n, 1000, 150);
    // Uniform in volume: beyond half the radius lie 7/8 of the points.
    EXPECT_NEAR(outerShell / 8000.0, 0.875, 0.015);
}

TEST(RandomTest, GlobalIsOneSeedableSource) {
    Random& g = Random::Global();
    EXPECT_EQ(&g, &Random::Global());
    g.Seed(3);
    const int a = g.Range(0, 1 << 30);
    Random::Global().Seed(3);
    EXPECT_EQ(Random::Global().Range(0, 1 << 30), a);
}

}  // namespace
