/*
 * Tests the Audio service and the AudioSource component in three situations: headless, with a
 * device that cannot be opened, and with SDL's dummy driver. Without a device the checks read
 * Audio::Recorded(), the account of what was asked for; with one they also ask SDL_mixer directly.
 * Audio is shared by the whole process, so the fixture shuts it down and clears its record around
 * each test. It also collects the log lines, so a test can count how often a problem was reported.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

using engine::Audio;
using engine::AudioSource;

namespace {

// Sets an environment variable for one scope, restoring what was there.
class ScopedEnv {
public:
    // The name is kept as a string because the destructor needs it again. The old value is
    // optional so that an unset variable is unset again, not left behind as an empty one.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Has to be copied before setenv runs, since setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

struct LogLine {
    std::string level, line;
};

class AudioTest : public ::testing::Test {
protected:
    // Shutdown comes before the sink is set, so anything it logs about an earlier state does not
    // land in logged, where one test expects exactly one line. The root points at the source tree
    // because the tests play the game's real clips.
    void SetUp() override {
        oldRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(TYCOON_SOURCE_ROOT);
        Audio::Shutdown();
        Audio::ClearRecord();
        engine::Log::SetSink([this](const std::string& level, const std::string& line) {
            logged.push_back({level, line});
        });
    }
    void TearDown() override {
        Audio::Shutdown();
        Audio::ClearRecord();
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        engine::Log::SetSink(nullptr);
        engine::Resources::SetRoot(oldRoot_);
    }
    int Count(const std::string& level, const std::string& part) const {
        int n = 0;
        for (const auto& l : logged)
            if (l.level == level && l.line.find(part) != std::string::npos) ++n;
        return n;
    }
    // Opens SDL's silent "dummy" output, which decodes and mixes like a real device.
    bool OpenDummyDevice() {
        // SDL reads the variable while the device is being opened, so it only has to hold until
        // Init returns. After that the old value is back and later tests are unaffected.
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        return Audio::Init(false);
    }

    std::vector<LogLine> logged;

private:
    std::string oldRoot_;
};

TEST_F(AudioTest, HeadlessPlaysSilentlyAndRecordsEveryRequest) {
    EXPECT_FALSE(Audio::Init(true));
    EXPECT_FALSE(Audio::HasDevice());
    EXPECT_EQ(Count("Info", "no audio device"), 0) << "headless is asked for, not a missing device";

    Audio::PlayMusic("Music/BGM_main", true);
    Audio::PlayOneShot("Music/button");
    Audio::PauseMusic();
    Audio::PlayOneShot("Music/gold");
    const Audio::Record& r = Audio::Recorded();
    EXPECT_EQ(r.music, "Music/BGM_main");
    EXPECT_TRUE(r.musicLoop);
    EXPECT_TRUE(r.musicPlaying);
    EXPECT_TRUE(r.musicPaused);
    EXPECT_EQ(r.effects, (std::vector<std::string>{"Music/button", "Music/gold"}));

    Audio::ResumeMusic();
    EXPECT_FALSE(Audio::Recorded().musicPaused);
    Audio::PlayMusic("Music/BGM_street", false);
    EXPECT_EQ(Audio::Recorded().music, "Music/BGM_street");
    EXPECT_FALSE(Audio::Recorded().musicLoop);
    // BGM_main and BGM_street make two starts; pausing and resuming in between adds none.
    EXPECT_EQ(Audio::Recorded().musicStarts, 2);
    Audio::StopMusic();
    EXPECT_FALSE(Audio::Recorded().musicPlaying);
    EXPECT_EQ(Audio::Recorded().music, "");
    // Pausing or resuming with nothing set is harmless.
    Audio::PauseMusic();
    Audio::ResumeMusic();
    EXPECT_FALSE(Audio::Recorded().musicPaused);
    // With no device open the length is reported as -1, even for a clip that exists.
    EXPECT_DOUBLE_EQ(Audio::Length("Music/gold"), -1.0);
}

TEST_F(AudioTest, MissingDeviceIsLoggedOnceAndPlaysSilently) {
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
        EXPECT_FALSE(Audio::Init(false));
    }
    EXPECT_FALSE(Audio::HasDevice());
    // An ASSERT, because the next lines index logged[0], which must not be reached with an empty
    // list.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, "Info");
    EXPECT_EQ(logged[0].line, "no audio device, playing silently");
    Audio::PlayMusic("Music/BGM_main", true);
    Audio::PlayOneShot("Music/openPage");
    EXPECT_TRUE(Audio::Recorded().musicPlaying);
    EXPECT_EQ(Audio::Recorded().effectCount, 1);
}

TEST_F(AudioTest, ClipsResolveByResourceNameAndMissingOnesAreReportedOnce) {
    const std::vector<std::string> clips = Audio::ClipsIn("Music");
    EXPECT_FALSE(clips.empty());
    for (const std::string& name : clips) EXPECT_TRUE(Audio::Load(name)) << name;
    EXPECT_TRUE(Audio::Load("Music/gold"));

    EXPECT_FALSE(Audio::Load("Music/no_such_clip"));
    Audio::PlayOneShot("Music/no_such_clip");
    EXPECT_EQ(Audio::PlayMusic("Music/no_such_clip", true), 0);
    // Load, PlayOneShot and PlayMusic each asked for the missing clip, yet one error is logged: a
    // failed name is remembered and not reported again.
    EXPECT_EQ(Count("Error", "Music/no_such_clip"), 1);
    // Nothing that cannot be heard is recorded as played.
    EXPECT_EQ(Audio::Recorded().effectCount, 0);
    EXPECT_FALSE(Audio::Recorded().musicPlaying);
    // Names never leave the game folder.
    EXPECT_FALSE(Audio::Load("Music/../../etc/passwd"));
    // Seen from the assets folder, "../assets" leads back to the same folder. It still lists
    // nothing, so a name with ".." is refused even when it would end up inside.
    EXPECT_TRUE(Audio::ClipsIn("../assets").empty());
}

TEST_F(AudioTest, EffectRecordKeepsTheLatestAndClearingKeepsTheMusic) {
    Audio::PlayMusic("Music/BGM_main", true);
    // Ten plays more than the list holds: effectCount counts them all, while effects drops the
    // oldest and stays at kMaxEffects.
    for (int i = 0; i < Audio::kMaxEffects + 10; ++i)
        Audio::PlayOneShot(i % 2 ? "Music/gold" : "Music/button");
    const Audio::Record& r = Audio::Recorded();
    EXPECT_EQ(r.effectCount, Audio::kMaxEffects + 10);
    ASSERT_EQ(r.effects.size(), static_cast<size_t>(Audio::kMaxEffects));
    EXPECT_EQ(r.effects.back(), "Music/gold");  // the last one played had an odd index

    Audio::ClearRecord();
    EXPECT_TRUE(Audio::Recorded().effects.empty());
    EXPECT_EQ(Audio::Recorded().effectCount, 0);
    EXPECT_EQ(Audio::Recorded().musicStarts, 0);
    // ClearRecord resets the counters and the effect list, but what is playing now is current
    // state and not history, so it stays.
    EXPECT_EQ(Audio::Recorded().music, "Music/BGM_main");
    EXPECT_TRUE(Audio::Recorded().musicPlaying);
}

TEST_F(AudioTest, VolumesAreClampedAndMusicDefaultsBelowEffects) {
    EXPECT_LT(Audio::MusicVolume(), Audio::EffectsVolume() * 0.6f);
    Audio::SetMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.0f);
    Audio::SetEffectsVolume(-1.0f);
    EXPECT_FLOAT_EQ(Audio::EffectsVolume(), 0.0f);
    // The fixture does not reset volumes, and they outlast this test. The device test compares the
    // mixer's volume with kDefaultMusicVolume, so the defaults have to be put back here.
    Audio::SetMusicVolume(Audio::kDefaultMusicVolume);
    Audio::SetEffectsVolume(Audio::kDefaultEffectsVolume);
}

TEST_F(AudioTest, SourceStopsOnlyTheMusicItStarted) {
    engine::Node a("a"), b("b");
    auto* first = a.AddComponent<AudioSource>();
    auto* second = b.AddComponent<AudioSource>();
    first->clip = "Music/BGM_main";
    first->loop = true;
    first->Play();
    EXPECT_TRUE(first->isPlaying());
    first->PlayOneShot("Music/button");
    EXPECT_TRUE(first->isPlaying()) << "a one-shot does not interrupt the music";
    EXPECT_EQ(Audio::Recorded().musicStarts, 1);

    second->clip = "Music/BGM_street";
    second->Play();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    // There is one music track, and second took it over when it played. first no longer owns it,
    // so its Stop must leave the track alone.
    first->Stop();
    EXPECT_EQ(Audio::Recorded().music, "Music/BGM_street")
        << "stopping the replaced source keeps the new music";

    second->Stop();
    EXPECT_FALSE(Audio::Recorded().musicPlaying);
    second->clip.clear();
    second->Play();  // no clip: nothing to play
    EXPECT_FALSE(Audio::Recorded().musicPlaying);
}

TEST_F(AudioTest, DestroyedSourceStopsItsMusic) {
    {
        engine::Node n("n");
        auto* source = n.AddComponent<AudioSource>();
        source->clip = "Music/BGM_main";
        source->Play();
        EXPECT_TRUE(Audio::Recorded().musicPlaying);
    }
    // The node has left its scope, and its source took the music down with it.
    EXPECT_FALSE(Audio::Recorded().musicPlaying);
}

TEST_F(AudioTest, WithADeviceMusicLoopsUnderEffectsAndPauses) {
    if (!OpenDummyDevice()) GTEST_SKIP() << "SDL has no dummy audio output here";
    ASSERT_TRUE(Audio::HasDevice());
    Audio::PlayMusic("Music/BGM_main", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Passing -1 asks SDL_mixer for the volume without changing it. The 0..1 setting is scaled to
    // MIX_MAX_VOLUME, and the added 0.5 rounds it to the nearest step.
    EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(Audio::kDefaultMusicVolume * MIX_MAX_VOLUME + 0.5f));
    Audio::PlayOneShot("Music/gold");
    EXPECT_TRUE(Mix_PlayingMusic()) << "an effect does not take the music's place";
    EXPECT_GE(Mix_Playing(-1), 1);
    Audio::PauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    Audio::ResumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    Audio::StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    // Closing and opening again starts from a clean cache.
    Audio::Shutdown();
    EXPECT_FALSE(Audio::HasDevice());
    ASSERT_TRUE(OpenDummyDevice());
    EXPECT_TRUE(Audio::Load("Music/button"));
}

TEST_F(AudioTest, MusicAskedForBeforeTheDeviceOpensStartsWithIt) {
    Audio::PlayMusic("Music/BGM_street", true);
    // The request was made with no device open, so Init has to start the remembered music itself;
    // nothing calls PlayMusic again.
    if (!OpenDummyDevice()) GTEST_SKIP() << "SDL has no dummy audio output here";
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(AudioTest, UndecodableClipFailsToLoadWithoutCrashing) {
    if (!OpenDummyDevice()) GTEST_SKIP() << "SDL has no dummy audio output here";
    // A text file is no sound: Load says so, plays stay silent.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tycoon_audio_test_" + std::to_string(getpid()));
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    std::filesystem::create_directories(root / "assets" / "Music");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // clip is loaded.
    std::ofstream(root / "assets" / "Music" / "not_a_sound.wav") << "this is not a wave file";
    engine::Resources::SetRoot(root.string());
    const std::vector<std::string> clips = Audio::ClipsIn("Music");
    ASSERT_EQ(clips, std::vector<std::string>{"Music/not_a_sound"});
    EXPECT_FALSE(Audio::Load("Music/not_a_sound"));
    Audio::PlayOneShot("Music/not_a_sound");
    Audio::PlayMusic("Music/not_a_sound", true);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_GE(Count("Error", "cannot decode"), 1);
    std::filesystem::remove_all(root);
}

}  // namespace
