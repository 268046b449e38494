#include "engine/time/Random.h"

namespace engine {

namespace {
struct RandomState {
    std::mt19937 engine;
    bool seeded = false;
};

RandomState& State() {
    static RandomState state;
    return state;
}
}  // namespace

void Random::Seed(uint32_t seed) {
    State().engine.seed(seed);
    State().seeded = true;
}

std::mt19937& Random::Engine() {
    RandomState& s = State();
    if (!s.seeded) {
        std::random_device device;
        s.engine.seed(device());
        s.seeded = true;
    }
    return s.engine;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Reject the top partial block of the 32-bit output so every value is equally likely.
    const uint64_t blocks = (uint64_t{1} << 32) / span;
    const uint64_t limit = blocks * span;
    std::mt19937& engine = Engine();
    uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw / blocks));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets both 0 and 1 come out.
    const uint32_t bits = Engine()() >> 8;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float min, float max) {
    const float t = Value();
    if (t >= 1.0f) return max;
    return min + (max - min) * t;
}

}  // namespace engine
