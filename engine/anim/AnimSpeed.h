#pragma once

#include <functional>

namespace engine {

// Where the scene animations read their speed factor: the game hands in one source (its list
// of animation speeds, the largest first). Without a source, or when the source answers
// something that is not a sensible factor, the factor is 1.
class AnimSpeed {
public:
    static void SetSource(std::function<float()> source);
    static void ClearSource();
    // The current factor, always within [kMin, kMax].
    static float Factor();

    static constexpr float kMin = 0.1f;
    static constexpr float kMax = 20.0f;
};

}  // namespace engine
