#pragma once
// A seedable uniform random source that gives the same numbers on every platform and library:
// a PCG32 generator (64-bit state, 32-bit output) with our own range mapping.
#include <cstdint>

namespace eng {

struct RandomVec3 {
    float x = 0, y = 0, z = 0;
};

class Random {
public:
    // The stream selects one of 2^63 independent sequences; most users keep the default.
    static constexpr uint64_t DEFAULT_STREAM = 721347520444481703ull;

    explicit Random(uint64_t seed = 0, uint64_t stream = DEFAULT_STREAM) { Seed(seed, stream); }

    void Seed(uint64_t seed, uint64_t stream = DEFAULT_STREAM);
    uint32_t NextU32();

    // Uniform in [minInclusive, maxExclusive); an empty or reversed range gives minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform between min and max, both included; the bounds may be given in either order.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform inside the ball of radius 1 around the origin (surface included).
    RandomVec3 InsideUnitSphere();

    // The process-wide source, seeded from the system at first use.
    static Random& Global();

private:
    uint64_t m_state = 0;
    uint64_t m_increment = (DEFAULT_STREAM << 1) | 1;  // always odd
};

}  // namespace eng
