#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Node;
}  // namespace engine

// Clip names are the enumerators' names: the "Music" folder holds "button", "gold", "openPage".
enum class SoundType { button = 0, gold = 1, openPage = 2 };
// ... and "BGM_main", "BGM_street".
enum class BGMType { BGM_main = 0, BGM_street = 1 };

// Background music, sound effects and vibration, each behind a switch the player sets in the
// profile screen. Music and effects share the root object's one audio source: effects play over
// the music and never interrupt it.
class Music {
public:
    // Adds the audio source to the root object, loads the clips, reads the switches and starts the
    // main music when music is on.
    explicit Music(engine::Node* root);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    static Music* instance;

    std::map<std::string, std::string> acDic;  // clip name -> resource name ("gold" -> "Music/gold")
    engine::AudioSource* _audio = nullptr;     // owned by the root object
    bool bgm = false;
    bool sound = false;
    bool vibrate = false;

    bool BGM() const { return bgm; }
    // Saved as "bgm". On: the main music starts (also on the street). Off: the music stops at once.
    void BGM(bool value);
    bool Sound() const { return sound; }
    void Sound(bool value);  // saved as "sound"
    bool Vibrate() const { return vibrate; }
    void Vibrate(bool value);  // saved as "vibrate"

    void PlaySound(SoundType type);
    void PlayBGM(BGMType type);

    void PlayVibrate(long long milliseconds);
    // Alternating wait and vibrate times in milliseconds; repeat is the index to repeat from, -1 once.
    void PlayVibrate(const std::vector<long long>& pattern, int repeat);
    // Passed on whatever the switch says, so a vibration started before switching off still ends.
    void StopVibrate();

    static const char* ClipName(SoundType type);
    static const char* ClipName(BGMType type);
    // Every clip the game plays, by clip name.
    static std::vector<std::string> ClipNames();

private:
    // Resource name of a clip, empty when the folder lacks it (reported once, at construction).
    std::string ClipOf(const char* clipName) const;
};
