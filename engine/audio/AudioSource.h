#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// The sound emitter of an object: a clip that plays as the (possibly looping) music, and one-shots
// mixed over it without interrupting it. There is one music stream, so a source that starts its
// clip replaces any music playing; stopping or destroying a source only stops music it started.
class AudioSource : public Component {
public:
    ~AudioSource() override;
    const char* TypeName() const override { return "AudioSource"; }

    std::string clip;  // resource name ("Music/BGM_main"), empty for none
    bool loop = false;

    void Play();
    void Stop();
    void PlayOneShot(const std::string& name);
    // Whether the music this source started is still set (a paused one counts as playing).
    bool isPlaying() const;

private:
    int ticket_ = 0;
};

}  // namespace engine
