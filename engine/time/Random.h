#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of the game. Every draw goes through here so that a run can be
// repeated from a seed (tests, the automation driver's --seed). Unseeded, it starts from the
// device's entropy on first use.
//
// Draws are computed from the raw generator output rather than the standard distributions, whose
// results differ between standard libraries: a seed gives the same game on every platform.
class Random {
public:
    static void Seed(uint32_t seed);

    // Integer in [min, max): max is excluded. An empty range (max <= min) gives min.
    static int Range(int min, int max);
    // Float in [min, max]: both ends can come out. min > max is allowed and draws between them.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float Value();

    // The generator itself, for shuffles and the like.
    static std::mt19937& Engine();
};

}  // namespace engine
