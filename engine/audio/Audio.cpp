/*
 * Plays music and short effects through SDL_mixer and keeps a record of what was requested. Calls
 * share one State: names resolve to cached clips, which are decoded on first use and only while a
 * device is open. Requests for existing clips are recorded even without a device, so Init can
 * start music that was asked for earlier. Shutdown frees the clips and closes the device but keeps
 * the volume settings.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/assets/Resources.h"

namespace engine {

namespace {

// One cache entry per clip name. A clip may be decoded twice, as streamed music and as an
// in-memory chunk; the failed flags stop each form from being tried and logged again after an
// error.
struct Clip {
    std::string path;  // empty: the clip does not exist
    Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
    bool musicFailed = false;
    bool chunkFailed = false;
};

struct State {
    bool device = false;
    float musicVolume = Audio::kDefaultMusicVolume;
    float effectsVolume = Audio::kDefaultEffectsVolume;
    std::map<std::string, Clip> clips;
    Audio::Record record;
    int ticket = 0;      // ticket of the music now set
    // StopMusic and Shutdown reset ticket but not this, so later music does not get an old number
    // again.
    int lastTicket = 0;  // last ticket handed out
};

State& S() {
    static State state;
    return state;
}

int ToMixVolume(float v) {
    // Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6
    // and so 90.
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// Finds or creates the cache entry; a name that resolves to no file is remembered as missing so
// a repeated play does not flood the log.
Clip& Entry(const std::string& name) {
    auto it = S().clips.find(name);
    if (it != S().clips.end()) return it->second;
    // References into a std::map stay valid when other names are added, so callers may hold the
    // returned one until FreeClips.
    Clip& clip = S().clips[name];
    clip.path = Resources::ResolvePath(name);
    if (clip.path.empty()) Log::Error("audio clip not found: " + name);
    return clip;
}

Mix_Music* MusicOf(Clip& clip, const std::string& name) {
    // Having no device is not recorded as a failure, so the same clip can still decode after Init.
    if (!S().device || clip.path.empty() || clip.musicFailed) return nullptr;
    if (!clip.music) {
        clip.music = Mix_LoadMUS(clip.path.c_str());
        if (!clip.music) {
            clip.musicFailed = true;
            Log::Error("cannot decode audio clip " + name + ": " + Mix_GetError());
        }
    }
    return clip.music;
}

Mix_Chunk* ChunkOf(Clip& clip, const std::string& name) {
    if (!S().device || clip.path.empty() || clip.chunkFailed) return nullptr;
    if (!clip.chunk) {
        clip.chunk = Mix_LoadWAV(clip.path.c_str());
        if (!clip.chunk) {
            clip.chunkFailed = true;
            Log::Error("cannot decode audio clip " + name + ": " + Mix_GetError());
        }
    }
    return clip.chunk;
}

void FreeClips() {
    for (auto& [name, clip] : S().clips) {
        if (clip.music) Mix_FreeMusic(clip.music);
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    }
    S().clips.clear();
}

}  // namespace

bool Audio::Init(bool headless) {
    State& s = S();
    if (s.device) return true;
    if (headless) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("no audio device, playing silently");
        return false;
    }
    // 44.1 kHz stereo with a short buffer keeps taps feeling immediate.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Balances SDL_InitSubSystem after a failed open, so Init can be tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Log::Info("no audio device, playing silently");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(16);
    s.device = true;
    // Clips looked up while silent were never decoded; they decode on their next use.
    Mix_VolumeMusic(ToMixVolume(s.musicVolume));
    // Channel -1 means every allocated channel, so this has to follow Mix_AllocateChannels for all
    // 16 to get the volume.
    Mix_Volume(-1, ToMixVolume(s.effectsVolume));
    // Music asked for before the device opened starts now.
    if (s.record.musicPlaying) {
        if (Mix_Music* m = MusicOf(Entry(s.record.music), s.record.music)) {
            Mix_PlayMusic(m, s.record.musicLoop ? -1 : 0);
            if (s.record.musicPaused) Mix_PauseMusic();
        }
    }
    return true;
}

void Audio::Shutdown() {
    State& s = S();
    if (s.device) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    // Clips are freed after playback is halted and before Mix_CloseAudio, while the mixer they
    // belong to is still open.
    FreeClips();
    if (s.device) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.device = false;
    }
    s.record.music.clear();
    s.record.musicPlaying = false;
    s.record.musicPaused = false;
    s.ticket = 0;
}

bool Audio::HasDevice() {
    return S().device;
}

bool Audio::Load(const std::string& name) {
    Clip& clip = Entry(name);
    if (clip.path.empty()) return false;
    if (!S().device) return true;
    // Decoding as a stream is cheap and proves the file is a clip the mixer can play.
    return MusicOf(clip, name) != nullptr;
}

std::vector<std::string> Audio::ClipsIn(const std::string& folder) {
    namespace fs = std::filesystem;
    // The set sorts the names and merges a clip present as both .ogg and .wav into one, since the
    // extension is dropped.
    std::set<std::string> names;
    if (folder.empty() || folder.find("..") != std::string::npos) return {};
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(Resources::Root()) / "assets" / folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string ext = it->path().extension().string();
        if (ext == ".ogg" || ext == ".wav") names.insert(folder + "/" + it->path().stem().string());
    }
    return {names.begin(), names.end()};
}

double Audio::Length(const std::string& name) {
    Clip& clip = Entry(name);
    Mix_Music* m = MusicOf(clip, name);
    // A missing file, no device and failed decoding all give -1.
    return m ? Mix_MusicDuration(m) : -1.0;
}

int Audio::PlayMusic(const std::string& name, bool loop) {
    State& s = S();
    Clip& clip = Entry(name);
    // A missing clip returns 0 and leaves the current music and its ticket untouched.
    if (clip.path.empty()) return 0;
    s.record.music = name;
    s.record.musicLoop = loop;
    s.record.musicPlaying = true;
    s.record.musicPaused = false;
    ++s.record.musicStarts;
    // Each start gets a new number, even for the same clip: a caller holding 1 can tell its music
    // was replaced once MusicTicket returns 2, or stopped when it returns 0.
    s.ticket = ++s.lastTicket;
    if (Mix_Music* m = MusicOf(clip, name)) {
        if (Mix_PlayMusic(m, loop ? -1 : 0) != 0)
            Log::Error(std::string("cannot play music: ") + Mix_GetError());
    }
    return s.ticket;
}

void Audio::StopMusic() {
    State& s = S();
    if (s.device) Mix_HaltMusic();
    s.record.music.clear();
    s.record.musicPlaying = false;
    s.record.musicPaused = false;
    s.ticket = 0;
}

int Audio::MusicTicket() {
    return S().ticket;
}

void Audio::PauseMusic() {
    State& s = S();
    if (!s.record.musicPlaying || s.record.musicPaused) return;
    s.record.musicPaused = true;
    if (s.device) Mix_PauseMusic();
}

void Audio::ResumeMusic() {
    State& s = S();
    if (!s.record.musicPaused) return;
    s.record.musicPaused = false;
    if (s.device) Mix_ResumeMusic();
}

void Audio::PlayOneShot(const std::string& name) {
    State& s = S();
    Clip& clip = Entry(name);
    if (clip.path.empty()) return;
    s.record.effects.push_back(name);
    // Only the newest kMaxEffects names are kept; effectCount goes on counting past that limit.
    if (s.record.effects.size() > static_cast<size_t>(kMaxEffects))
        s.record.effects.erase(s.record.effects.begin());
    ++s.record.effectCount;
    // Any free channel; when all are busy the effect is dropped, which nobody notices.
    if (Mix_Chunk* c = ChunkOf(clip, name)) Mix_PlayChannel(-1, c, 0);
}

void Audio::StopEffects() {
    if (S().device) Mix_HaltChannel(-1);
}

void Audio::SetMusicVolume(float volume) {
    // Stored even without a device, since Init applies the saved volume when it opens one.
    S().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (S().device) Mix_VolumeMusic(ToMixVolume(S().musicVolume));
}

float Audio::MusicVolume() {
    return S().musicVolume;
}

void Audio::SetEffectsVolume(float volume) {
    S().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (S().device) Mix_Volume(-1, ToMixVolume(S().effectsVolume));
}

float Audio::EffectsVolume() {
    return S().effectsVolume;
}

const Audio::Record& Audio::Recorded() {
    return S().record;
}

void Audio::ClearRecord() {
    // Clears only the counters and the effect history; the fields describing the music now set
    // stay.
    Record& r = S().record;
    r.effects.clear();
    r.effectCount = 0;
    r.musicStarts = 0;
}

}  // namespace engine
