#pragma once
// The game's seeded chance. Everything that rolls takes a Random, so the same seed and input give
// the same game; looks and sounds roll on a stream apart from the game's.

#include <cstdint>
#include <random>

namespace engine {

class Random
{
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}

    void seed(std::uint64_t s) { generator_.seed(s); }
    // Uniform in [0, 1], both ends included.
    float value()
    {
        return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(generator_);
    }
    // Uniform in [min, max], both ends included.
    float range(float min, float max) { return min + (max - min) * value(); }
    // Uniform in [min, max): the upper end is never drawn; an empty range gives min.
    int range(int min, int max)
    {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(generator_);
    }
    std::uint64_t bits() { return generator_(); }

    // The game's one generator, seeded at start: every draw that can change how a game goes.
    static Random& game();
    // The chance of what is only seen or heard (which clip a blow sounds, where a spark or a coin
    // scatters): a stream of its own, so that a new sound or effect never shifts a seeded game.
    static Random& cosmetic();

private:
    std::mt19937_64 generator_;
};

} // namespace engine
