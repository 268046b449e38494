/*
 * Lets an object start and stop music it owns, using the ticket from Audio to tell its own start
 * from a later one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    // Runs even when clip is empty, so Play then just silences this source's earlier music.
    Stop();
    if (!clip.empty()) ticket_ = Audio::PlayMusic(clip, loop);
}

void AudioSource::Stop() {
    if (isPlaying()) Audio::StopMusic();
    ticket_ = 0;
}

void AudioSource::PlayOneShot(const std::string& name) {
    Audio::PlayOneShot(name);
}

bool AudioSource::isPlaying() const {
    return ticket_ != 0 && Audio::MusicTicket() == ticket_;
}

}  // namespace engine
