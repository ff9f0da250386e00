#include "engine/time/Random.h"

#include <chrono>
#include <random>

namespace eng {

void Random::Seed(uint64_t seed, uint64_t stream) {
    m_increment = (stream << 1) | 1;
    m_state = 0;
    NextU32();
    m_state += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    const uint64_t old = m_state;
    m_state = old * 6364136223846793005ull + m_increment;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span fits in 32 bits even for the whole int range. Draws below the threshold are
    // thrown away so that every value is equally likely.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint32_t threshold = static_cast<uint32_t>(-span) % span;
    uint32_t r;
    do {
        r = NextU32();
    } while (r < threshold);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + (r % span));
}

float Random::Value() {
    // 24 random bits are exact in a float; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float t = Value();
    float r = min + (max - min) * t;
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    if (r < lo) r = lo;  // rounding must not step outside the bounds
    if (r > hi) r = hi;
    return r;
}

RandomVec3 Random::InsideUnitSphere() {
    for (;;) {
        RandomVec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Random& Random::Global() {
    thread_local Random global([] {
        std::random_device device;
        const uint64_t entropy = (static_cast<uint64_t>(device()) << 32) ^ device();
        const uint64_t now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return entropy ^ now;
    }());
    return global;
}

}  // namespace eng
