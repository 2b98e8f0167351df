// Seeded randomness that gives the same numbers on every machine and standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace lanehop {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// min <= result < max; min when the range is empty.
    int Range(int min, int max);
    /// min <= result <= max.
    float Range(float min, float max);
    /// 0 <= result <= 1.
    float Value();
    bool Chance(float probability) { return Value() < probability; }

    /// A random element. Throws for an empty list.
    template <class List>
    decltype(auto) Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List&& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t state_;
};

/// The game's generator: every choice that a player could notice in the rules. Main thread only.
Rng& Random();
/// For sparks and other decoration, so that how much is drawn never changes how the game plays.
Rng& CosmeticRandom();
void SeedRandom(std::uint64_t seed);

}  // namespace lanehop
