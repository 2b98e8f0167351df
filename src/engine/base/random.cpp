#include "engine/base/random.h"

namespace lanehop {
namespace {

Rng game;
Rng cosmetic;

}  // namespace

// SplitMix64: any seed is a good one, and the state is a single word.
std::uint64_t Rng::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

float Rng::Value() {
    constexpr int kBits = 24;  // all that a float holds exactly
    return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

Rng& Random() { return game; }
Rng& CosmeticRandom() { return cosmetic; }

void SeedRandom(std::uint64_t seed) {
    game = Rng(seed);
    cosmetic = Rng(~seed);
}

}  // namespace lanehop
