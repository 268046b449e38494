/*
 * Runs the Music service against recorded audio and recorded platform calls, so each test can
 * compare what was asked for with what came out. The fixture writes the saved switches, builds a
 * root node and then a Music on it, and the tests read Audio::Recorded() and MorlaSdk::Calls()
 * afterwards. Those records, the save and the resource root are static state shared by the whole
 * process, which is why they are reset around every fixture test. The last two tests need no Music
 * object: one loads the real clips through SDL's dummy driver, the other checks the call record
 * itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LocalData.h"
#include "screens/Music.h"
#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "platform/MorlaSdk.h"

using engine::Audio;

namespace {

// Braces fill these in the order bgm, sound, vibrate, so {true, false, true} is a save with only
// the effects off.
struct Switches {
    bool bgm, sound, vibrate;
};

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PrefStore::Close();  // in memory, empty
        LocalData::InitProjectCode(ProjectCode::Project_x);
        // Kept because the root is process-wide and one test points it at a folder that does not
        // exist; TearDown puts it back even when that test fails.
        oldRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(TYCOON_SOURCE_ROOT);
        // Whatever an earlier test left running is ended before the new start, and the record is
        // cleared last, so counts such as musicStarts begin at zero.
        Audio::Shutdown();
        Audio::Init(true);
        Audio::ClearRecord();
        MorlaSdk::ClearCalls();
    }
    void TearDown() override {
        // Music works on an AudioSource that belongs to the root node, so it goes before the node
        // does.
        music.reset();
        root.reset();
        Audio::Shutdown();
        Audio::ClearRecord();
        MorlaSdk::ClearCalls();
        engine::PrefStore::Close();
        engine::Resources::SetRoot(oldRoot_);
    }
    // Starts the audio service on a save holding these switches, as the game does at start-up.
    void Start(Switches s) {
        // The values have to be in the save before Restart, because Music reads them while it is
        // being created.
        LocalData::SetBool("bgm", s.bgm);
        LocalData::SetBool("sound", s.sound);
        LocalData::SetBool("vibrate", s.vibrate);
        Restart();
    }
    // Imitates a new run of the game: node and service are rebuilt while the save stays in memory.
    // The old Music goes first because destroying one leaves Music::instance null; destroyed after
    // its successor was built, it could wipe the new pointer.
    void Restart() {
        music.reset();
        root = std::make_unique<engine::Node>("Controller");
        music = std::make_unique<Music>(root.get());
    }
    static const Audio::Record& Heard() { return Audio::Recorded(); }

    std::unique_ptr<engine::Node> root;
    std::unique_ptr<Music> music;

private:
    std::string oldRoot_;
};

TEST_F(MusicTest, CreationAddsOneSourceToTheRootLoadsEveryClipAndStartsTheMainMusic) {
    Start({true, true, true});
    EXPECT_EQ(Music::instance, music.get());
    ASSERT_NE(music->_audio, nullptr);
    EXPECT_EQ(root->GetComponent<engine::AudioSource>(), music->_audio);
    EXPECT_TRUE(music->_audio->loop);
    for (const std::string& name : Music::ClipNames()) {
        // ASSERT rather than EXPECT, since at() on the next line throws for a missing key and
        // would hide which clip it was.
        ASSERT_TRUE(music->acDic.count(name)) << name;
        EXPECT_EQ(music->acDic.at(name), "Music/" + name);
    }
    EXPECT_EQ(Heard().music, "Music/BGM_main");
    EXPECT_TRUE(Heard().musicLoop);
    EXPECT_TRUE(music->_audio->isPlaying());

    music.reset();
    EXPECT_EQ(Music::instance, nullptr);
}

TEST_F(MusicTest, CreationReadsTheSavedSwitches) {
    const Switches cases[] = {
        {true, true, true}, {false, true, false}, {true, false, true}, {false, false, false}};
    for (const Switches& s : cases) {
        // Ends the music of the previous case. Without it, a case with bgm off could still read
        // musicPlaying as true from the case before.
        Audio::StopMusic();
        Start(s);
        SCOPED_TRACE(testing::Message() << s.bgm << s.sound << s.vibrate);
        EXPECT_EQ(music->BGM(), s.bgm);
        EXPECT_EQ(music->Sound(), s.sound);
        EXPECT_EQ(music->Vibrate(), s.vibrate);
        EXPECT_EQ(Heard().musicPlaying, s.bgm);
    }
}

TEST_F(MusicTest, SwitchesAreSavedAndReadBackAfterARestart) {
    Start({true, true, true});
    music->BGM(false);
    music->Sound(false);
    music->Vibrate(false);
    EXPECT_FALSE(LocalData::GetBool("bgm"));
    EXPECT_FALSE(LocalData::GetBool("sound"));
    EXPECT_FALSE(LocalData::GetBool("vibrate"));
    // Restart and not Start, because Start would write the switches again and hide a value that
    // was never saved.
    Restart();
    EXPECT_FALSE(music->BGM());
    EXPECT_FALSE(music->Sound());
    EXPECT_FALSE(music->Vibrate());
    EXPECT_FALSE(Heard().musicPlaying);

    music->Sound(true);
    music->Vibrate(true);
    EXPECT_TRUE(LocalData::GetBool("sound"));
    EXPECT_TRUE(LocalData::GetBool("vibrate"));
    EXPECT_FALSE(Heard().musicPlaying) << "the effect and vibration switches leave the music alone";
}

TEST_F(MusicTest, SwitchingMusicReplacesTheClipOnTheOneSource) {
    Start({true, true, true});
    music->PlayBGM(BGMType::BGM_street);
    EXPECT_EQ(Heard().music, "Music/BGM_street");
    EXPECT_TRUE(Heard().musicLoop);
    EXPECT_EQ(music->_audio->clip, "Music/BGM_street");
    music->PlayBGM(BGMType::BGM_main);
    EXPECT_EQ(Heard().music, "Music/BGM_main");
    // The three starts are the one made on creation, the street music and the return to the main
    // music.
    EXPECT_EQ(Heard().musicStarts, 3);
}

TEST_F(MusicTest, MusicOffStopsAtOnceAndOnRestartsTheMainMusicEvenOnTheStreet) {
    Start({true, true, true});
    music->PlayBGM(BGMType::BGM_street);
    music->BGM(false);
    EXPECT_FALSE(Heard().musicPlaying);
    // Stopping also empties the clip, so switching on again cannot resume the street music;
    // BGM(true) below picks the main music anew.
    EXPECT_EQ(music->_audio->clip, "");

    // With music off, entering the street plays nothing.
    music->PlayBGM(BGMType::BGM_street);
    EXPECT_FALSE(Heard().musicPlaying);

    music->BGM(true);
    EXPECT_TRUE(LocalData::GetBool("bgm"));
    EXPECT_EQ(Heard().music, "Music/BGM_main");
    EXPECT_TRUE(Heard().musicLoop);
}

TEST_F(MusicTest, EffectsPlayTheirNamedClipOverTheMusicWithoutRestartingIt) {
    Start({true, true, true});
    // Copied out before the effects play, to show below that none of them started the music again.
    const int starts = Heard().musicStarts;
    const struct {
        SoundType type;
        const char* clip;
    } cases[] = {{SoundType::button, "Music/button"},
                 {SoundType::gold, "Music/gold"},
                 {SoundType::openPage, "Music/openPage"}};
    for (const auto& c : cases) {
        music->PlaySound(c.type);
        EXPECT_EQ(Heard().effects.back(), c.clip);
    }
    EXPECT_EQ(Heard().effectCount, 3);
    EXPECT_EQ(Heard().musicStarts, starts);
    EXPECT_EQ(Heard().music, "Music/BGM_main");
    EXPECT_TRUE(music->_audio->isPlaying());
}

TEST_F(MusicTest, WithSoundOffNoEffectPlaysButTheMusicKeepsPlaying) {
    Start({true, false, true});
    music->PlaySound(SoundType::button);
    music->PlaySound(SoundType::gold);
    EXPECT_EQ(Heard().effectCount, 0);
    EXPECT_TRUE(Heard().musicPlaying);
    music->Sound(true);
    music->PlaySound(SoundType::openPage);
    // Comparing the whole list shows that the two muted effects were dropped, not held back and
    // played once sound came on.
    EXPECT_EQ(Heard().effects, std::vector<std::string>{"Music/openPage"});
}

TEST_F(MusicTest, VibrationFollowsItsSwitchButStopIsAlwaysPassedOn) {
    // The coin burst: a wait of 0, then eleven on/off pairs of 15 and 10 ms, played once.
    std::vector<long long> burst{0};
    for (int i = 0; i < 11; ++i) burst.insert(burst.end(), {15, 10});
    // 1 + 11 * 2 = 23 entries, and 11 * 25 = 275 ms for the whole burst.
    ASSERT_EQ(burst.size(), 23u);

    Start({true, true, false});
    music->PlayVibrate(40);
    music->PlayVibrate(burst, -1);
    music->StopVibrate();
    // Three requests with vibration off leave one record: both starts are swallowed and only the
    // stop goes through.
    ASSERT_EQ(MorlaSdk::Calls().size(), 1u);
    EXPECT_EQ(MorlaSdk::Calls()[0].method, "stopVibration");

    MorlaSdk::ClearCalls();
    music->Vibrate(true);
    music->PlayVibrate(40);
    music->PlayVibrate(burst, -1);
    music->StopVibrate();
    const auto& calls = MorlaSdk::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "startVibration");
    // The pattern flag tells the two overloads apart: a single duration arrives as the one value
    // 40, a burst as its full list with the repeat number.
    EXPECT_FALSE(calls[0].pattern);
    EXPECT_EQ(calls[0].values, std::vector<long long>{40});
    EXPECT_EQ(calls[1].method, "startVibration");
    EXPECT_TRUE(calls[1].pattern);
    EXPECT_EQ(calls[1].values, burst);
    EXPECT_EQ(calls[1].repeat, -1);
    EXPECT_EQ(calls[2].method, "stopVibration");
}

TEST_F(MusicTest, NoRootObjectIsAProgrammingError) {
    EXPECT_THROW(Music(nullptr), std::invalid_argument);
}

TEST_F(MusicTest, MissingClipsAreReportedOnceAndStaySilent) {
    // A folder without the game's clips: every one is named once in the log, and nothing plays.
    std::vector<std::string> errors;
    engine::Log::SetSink([&](const std::string& level, const std::string& line) {
        if (level == "Error") errors.push_back(line);
    });
    // Has to come before Start, since the clips are loaded while Music is created.
    engine::Resources::SetRoot(TYCOON_SOURCE_ROOT "/no-such-folder");
    Start({true, true, true});
    music->PlaySound(SoundType::gold);
    music->PlaySound(SoundType::gold);
    music->PlayBGM(BGMType::BGM_street);
    // The sink captures the local errors list by reference, so it is removed before that list goes
    // out of scope.
    engine::Log::SetSink(nullptr);
    // One error per clip name, although gold is asked for twice and the street music once more
    // after loading failed.
    EXPECT_EQ(errors.size(), Music::ClipNames().size());
    EXPECT_FALSE(Heard().musicPlaying);
    EXPECT_EQ(Heard().effectCount, 0);
}

// Every clip the game asks for ships in assets/Music, decodes, and has the length it should.
TEST(MusicClipsTest, EveryClipTheGamePlaysShipsAndDecodes) {
    engine::Resources::SetRoot(TYCOON_SOURCE_ROOT);
    const std::vector<std::string> expected{"button", "gold", "openPage", "BGM_main", "BGM_street"};
    ASSERT_EQ(Music::ClipNames(), expected);
    for (const std::string& name : expected)
        EXPECT_TRUE(engine::Resources::Exists("Music/" + name)) << "assets/Music/" << name << ".ogg or .wav";

    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because setenv may invalidate the pointer getenv returned. An empty
    // optional records that the variable was not set, so it is removed again instead of being left
    // blank.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Shutdown();
    const bool device = Audio::Init(false);
    // Restored straight after Init, before the skip and the checks below can leave the test.
    if (saved)
        setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    if (!device) GTEST_SKIP() << "SDL has no dummy audio output here";
    for (const std::string& name : expected) {
        const std::string res = "Music/" + name;
        EXPECT_TRUE(Audio::Load(res)) << res;
        const double length = Audio::Length(res);
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with BGM_. Music must last 30 to 90 seconds, an effect under half a second.
        if (name.rfind("BGM_", 0) == 0) {
            EXPECT_GE(length, 30.0) << res;
            EXPECT_LE(length, 90.0) << res;
        } else {
            EXPECT_GT(length, 0.0) << res;
            EXPECT_LT(length, 0.5) << res;
        }
    }
    Audio::Shutdown();
}

TEST(MorlaSdkTest, StartUpCallPassesTwoEmptyTextsAndTheRecordStaysShort) {
    MorlaSdk::ClearCalls();
    MorlaSdk::onStart();
    MorlaSdk::onStart("Controller", "OnSdkReport");
    const auto& calls = MorlaSdk::Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "init");
    EXPECT_EQ(calls[0].gameObject, "");
    EXPECT_EQ(calls[0].funcName, "");
    EXPECT_EQ(calls[1].gameObject, "Controller");
    EXPECT_EQ(calls[1].funcName, "OnSdkReport");

    // Sends the values 0 to kMaxCalls + 4. The record must stop growing at kMaxCalls entries and
    // still end with the newest value, so a full record does not turn new calls away.
    for (int i = 0; i < MorlaSdk::kMaxCalls + 5; ++i) MorlaSdk::startVibration(i);
    ASSERT_EQ(MorlaSdk::Calls().size(), static_cast<size_t>(MorlaSdk::kMaxCalls));
    EXPECT_EQ(MorlaSdk::Calls().back().values, std::vector<long long>{MorlaSdk::kMaxCalls + 4});
    MorlaSdk::ClearCalls();
}

}  // namespace
