/*
 * Plays music, sound effects and vibration, each only while its saved switch is on. The
 * constructor maps the folder's clips into acDic, reads the switches and starts the main track. A
 * play request goes from enumerator to clip name through ClipName, then to a resource name through
 * ClipOf, and an empty result plays nothing.
 */
#include "screens/Music.h"

#include <stdexcept>

#include "core/LocalData.h"
#include "screens/ScreensKeys.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "platform/MorlaSdk.h"

Music* Music::instance = nullptr;

namespace {
constexpr const char* kFolder = "Music";
}  // namespace

Music::Music(engine::Node* root) {
    if (!root) throw std::invalid_argument("Music needs the root object");
    instance = this;
    _audio = root->AddComponent<engine::AudioSource>();
    for (const std::string& name : engine::Audio::ClipsIn(kFolder)) {
        // Cuts off the folder and its slash, 5 + 1 characters: "Music/gold" is stored under
        // "gold".
        if (engine::Audio::Load(name)) acDic[name.substr(std::string(kFolder).size() + 1)] = name;
    }
    // A clip missing from the folder is an error of the game's data: say so once, then stay silent.
    for (const std::string& clipName : ClipNames())
        if (!acDic.count(clipName)) engine::Log::Error("no audio clip named " + clipName + " in " + kFolder);
    // The switches are read before PlayBGM below, which returns at once while bgm is false.
    bgm = LocalData::GetBool(ScreensKeys::bgm);
    sound = LocalData::GetBool(ScreensKeys::sound);
    vibrate = LocalData::GetBool(ScreensKeys::vibrate);
    _audio->loop = true;
    PlayBGM(BGMType::BGM_main);
}

Music::~Music() {
    // Another Music may have registered itself since; its pointer must survive this one's end.
    if (instance == this) instance = nullptr;
}

void Music::BGM(bool value) {
    bgm = value;
    LocalData::SetBool(ScreensKeys::bgm, value);
    if (value) {
        PlayBGM(BGMType::BGM_main);
    } else {
        _audio->Stop();
        _audio->clip.clear();
    }
}

void Music::Sound(bool value) {
    sound = value;
    LocalData::SetBool(ScreensKeys::sound, value);
    // Off means silent now, not after the effects already sounding have run out.
    if (!value) engine::Audio::StopEffects();
}

void Music::Vibrate(bool value) {
    vibrate = value;
    if (!value) StopVibrate();
    LocalData::SetBool(ScreensKeys::vibrate, value);
}

void Music::PlaySound(SoundType type) {
    if (!sound) return;
    const std::string clip = ClipOf(ClipName(type));
    if (!clip.empty()) _audio->PlayOneShot(clip);
}

// A request made while music is off is dropped, not remembered, so switching on later cannot
// resume that track.
void Music::PlayBGM(BGMType type) {
    if (!bgm) return;
    const std::string clip = ClipOf(ClipName(type));
    if (clip.empty()) return;
    _audio->clip = clip;
    _audio->Play();
}

void Music::PlayVibrate(long long milliseconds) {
    if (vibrate) MorlaSdk::startVibration(milliseconds);
}

void Music::PlayVibrate(const std::vector<long long>& pattern, int repeat) {
    if (vibrate) MorlaSdk::startVibration(pattern, repeat);
}

void Music::StopVibrate() {
    MorlaSdk::stopVibration();
}

const char* Music::ClipName(SoundType type) {
    switch (type) {
        case SoundType::button:
            return "button";
        case SoundType::gold:
            return "gold";
        case SoundType::openPage:
            return "openPage";
    }
    throw std::invalid_argument("unknown SoundType");
}

const char* Music::ClipName(BGMType type) {
    switch (type) {
        case BGMType::BGM_main:
            return "BGM_main";
        case BGMType::BGM_street:
            return "BGM_street";
    }
    throw std::invalid_argument("unknown BGMType");
}

// A new enumerator needs an entry here as well as a case in ClipName, or the constructor will not
// report its missing clip.
std::vector<std::string> Music::ClipNames() {
    return {ClipName(SoundType::button), ClipName(SoundType::gold), ClipName(SoundType::openPage),
            ClipName(BGMType::BGM_main), ClipName(BGMType::BGM_street)};
}

std::string Music::ClipOf(const char* clipName) const {
    // find leaves the map unchanged for an unknown name, where operator[] would insert an empty
    // entry and hide the gap from count().
    auto it = acDic.find(clipName);
    return it != acDic.end() ? it->second : std::string();
}
