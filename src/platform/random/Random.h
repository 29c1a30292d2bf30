#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The app's one source of random whole numbers (a seeded Mersenne twister).
// Every range is inclusive at both ends; tests seed it to replay a run.
class Random {
public:
    Random();
    explicit Random(std::uint32_t seed) : m_engine(seed) {}

    // The shared instance behind the native random functions.
    static Random& shared();

    void seed(std::uint32_t value) { m_engine.seed(value); }

    // Uniform on [min(a, b), max(a, b)], whichever order the bounds come in.
    [[nodiscard]] std::int64_t nativeRand(std::int64_t a, std::int64_t b);
    // A whole number from 0 to n.
    [[nodiscard]] std::int64_t getCustomRandByMax(std::int64_t n) { return nativeRand(0, n); }
    // A whole number from a to b, both included.
    [[nodiscard]] std::int64_t getCustomRandByMinMax(std::int64_t a, std::int64_t b) { return nativeRand(a, b); }

private:
    std::mt19937 m_engine;
};

}  // namespace platform
