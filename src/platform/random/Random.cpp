/*
 * Draws uniform whole numbers from a Mersenne twister, seeded from the system's random device by
 * default.
 */
#include "platform/random/Random.h"

#include <algorithm>

namespace platform {

Random::Random() : m_engine(std::random_device{}()) {}

Random& Random::shared()
{
    static Random instance;
    return instance;
}

std::int64_t Random::nativeRand(std::int64_t a, std::int64_t b)
{
    // The distribution requires its lower bound first; (9, 3) draws from 3 to 9.
    std::uniform_int_distribution<std::int64_t> pick(std::min(a, b), std::max(a, b));
    return pick(m_engine);
}

}  // namespace platform
