#pragma once

#include <string>
#include <vector>

namespace engine {

// Sound output through SDL_mixer: one music stream (looping or not) and short effects mixed over
// it. Clips are named as resources ("Music/BGM_main" -> assets/Music/BGM_main.ogg or .wav) and
// cached on first use. Headless runs, and machines without a sound device, play silently: every
// call still succeeds and is written to the record, so game logic can be checked without sound.
class Audio {
public:
    // What the game has asked for, with or without a device. Plays of clips that do not exist
    // are not recorded (they are logged instead).
    struct Record {
        std::string music;  // clip set as music, empty once stopped
        bool musicLoop = false;
        bool musicPlaying = false;  // started and not stopped (still true while paused)
        bool musicPaused = false;
        int musicStarts = 0;               // music clips started since the record was cleared
        std::vector<std::string> effects;  // one-shots in the order asked, the latest kMaxEffects
        int effectCount = 0;               // one-shots since the record was cleared
    };
    static constexpr int kMaxEffects = 256;

    // Opens the output device unless headless. False when playing silently; a missing device is
    // logged once and is not an error.
    static bool Init(bool headless);
    // Stops everything, frees the cached clips and closes the device. Init may be called again.
    static void Shutdown();
    static bool HasDevice();

    // True when the clip exists (and, with a device, decodes). Missing clips are logged once.
    static bool Load(const std::string& name);
    // Resource names of every clip in a folder ("Music" -> "Music/BGM_main", ...), sorted.
    static std::vector<std::string> ClipsIn(const std::string& folder);
    // Length in seconds, or a negative number when unknown (no device, or the clip is missing).
    static double Length(const std::string& name);

    // Replaces the current music. Returns a ticket that names this start (0 when nothing started),
    // so whoever started it can stop it later without stopping someone else's music.
    static int PlayMusic(const std::string& name, bool loop);
    static void StopMusic();
    static int MusicTicket();  // ticket of the music now set, 0 when none
    static void PauseMusic();
    static void ResumeMusic();
    // Plays a clip once over whatever is playing; the music is not interrupted.
    static void PlayOneShot(const std::string& name);
    // Silences every effect still sounding (the music goes on).
    static void StopEffects();

    // Volumes from 0 to 1. The music sits well below the effects by default.
    static void SetMusicVolume(float volume);
    static float MusicVolume();
    static void SetEffectsVolume(float volume);
    static float EffectsVolume();
    static constexpr float kDefaultMusicVolume = 0.45f;
    static constexpr float kDefaultEffectsVolume = 1.0f;

    static const Record& Recorded();
    // Forgets the effects and the counts; the music now set stays in the record.
    static void ClearRecord();
};

}  // namespace engine
