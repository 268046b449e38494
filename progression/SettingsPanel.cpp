/*
 * Connects the settings window's buttons to the save, the audio and the big-number style. A volume
 * tap stores the value, applies it and repaints through Refresh; a change of language or number
 * style also asks the desktop for a restart after the frame. Refresh reads the volumes back from
 * the save, not from the sliders, so a handler must store the new volume before calling it. The
 * function hooks on Desktop can be unset, so each is tested before use.
 */
#include "progression/SettingsPanel.h"

#include <cmath>
#include <filesystem>

#include "core/BigNum.h"
#include "core/Command.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/SavedValues.h"
#include "core/SaveFiles.h"
#include "core/Tr.h"
#include "engine/audio/Audio.h"
#include "engine/input/Clipboard.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/SettingsKeys.h"
#include "screens/Desktop.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
void Click() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
}
}  // namespace

// Does nothing while the view or its settings panel does not exist yet.
void ShowSettingsPanel() {
    if (View::instance != nullptr && View::instance->settingsPanel != nullptr) View::instance->settingsPanel->OpenPanel();
}

// Start, Refresh and ChangeVolume all read a volume through here, so they share one default and
// one range per channel.
float SettingsPanel::SavedVolume(bool music) {
    return SavedValues::ReadSavedFloat(music ? SettingsKeys::musicVolume : SettingsKeys::soundVolume,
                                       music ? engine::Audio::kDefaultMusicVolume : engine::Audio::kDefaultEffectsVolume,
                                       0.0f, 1.0f);
}

SettingsPanel::SettingsPanel(engine::Node* root) : transform(root) {
    const char* rows[2] = {"card/music", "card/sound"};
    // Row 0 is music and row 1 is sound; Refresh relies on the same order when it fills bars_ and
    // barTexts_.
    for (int i = 0; i < 2; ++i) {
        const bool music = i == 0;
        bars_[i] = RequireComponent<engine::Slider>(transform, std::string(rows[i]) + "/bar");
        barTexts_[i] = RequireComponent<engine::Text>(transform, std::string(rows[i]) + "/bar/Text");
        // The listener copies music, which ends with this pass of the loop, and captures this, so
        // the panel must stay at its address as long as the buttons can fire.
        RequireComponent<engine::Button>(transform, std::string(rows[i]) + "/minusBtn")->AddListener([this, music] {
            ChangeVolume(music, -1);
        });
        RequireComponent<engine::Button>(transform, std::string(rows[i]) + "/plusBtn")->AddListener([this, music] {
            ChangeVolume(music, 1);
        });
    }
    fullscreenOn_ = RequireNode(transform, "card/fullscreen/switch/choose");
    RequireComponent<engine::Button>(transform, "card/fullscreen/switch")->AddListener([this] { OnFullscreen(); });
    // The order here fixes the meaning of off_, which Refresh addresses by number: 0 and 1 are the
    // languages, 2 and 3 the number styles. Reordering one means reordering the other.
    const char* choices[4] = {"card/language/zh", "card/language/en", "card/numbers/units", "card/numbers/scientific"};
    for (int i = 0; i < 4; ++i) off_[i] = RequireNode(transform, std::string(choices[i]) + "/off");
    RequireComponent<engine::Button>(transform, choices[0])->AddListener([this] { OnLanguage("Chinese"); });
    RequireComponent<engine::Button>(transform, choices[1])->AddListener([this] { OnLanguage("English"); });
    RequireComponent<engine::Button>(transform, choices[2])->AddListener([this] { OnNumberStyle(false); });
    RequireComponent<engine::Button>(transform, choices[3])->AddListener([this] { OnNumberStyle(true); });
    RequireComponent<engine::Button>(transform, "card/exportBtn")->AddListener([this] { OnExport(); });
    RequireComponent<engine::Button>(transform, "card/importBtn")->AddListener([this] { OnImport(); });
    hint_ = RequireComponent<engine::Text>(transform, "card/saveHint");
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        Click();
        ClosePanel();
    });
    transform->SetActive(false);
}

void SettingsPanel::Start() {
    engine::Audio::SetMusicVolume(SavedVolume(true));
    engine::Audio::SetEffectsVolume(SavedVolume(false));
    // Only a stored 1 selects scientific; an absent key gives 0, the unit marks.
    BigNum::UseScientific(SavedValues::ReadSavedInt(SettingsKeys::numberStyle, 0, 0, 1) == 1);
}

void SettingsPanel::OpenPanel() {
    // Clears the result of an earlier export or import, which would otherwise still show.
    hint_->SetText("");
    Refresh();
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void SettingsPanel::ClosePanel() { SendCommand(Notifier(Command::ClosePanel, transform)); }

void SettingsPanel::Refresh() {
    for (int i = 0; i < 2; ++i) {
        // Rounds to whole tenths so that bar and text agree: a saved 0.68 gives 6.8, then 7, so
        // the bar stands at 0.7 and the text reads 70%.
        const int tenths = static_cast<int>(std::lround(SavedVolume(i == 0) * 10.0f));
        // Set without notifying, so a repaint is not taken for a change made by the player.
        bars_[i]->SetValueWithoutNotify(static_cast<float>(tenths) / 10.0f);
        barTexts_[i]->SetText(std::to_string(tenths * 10) + "%");
    }
    const Desktop& desktop = Desktop::Get();
    fullscreenOn_->SetActive(desktop.fullscreen && desktop.fullscreen());
    // Without a Model the window shows Chinese as the chosen language.
    const bool english = Model::instance != nullptr && Model::instance->language == "English";
    // A cover is active on the choice not in use, so the Chinese cover shows when the language is
    // English.
    off_[0]->SetActive(english);
    off_[1]->SetActive(!english);
    off_[2]->SetActive(BigNum::UsesScientific());
    off_[3]->SetActive(!BigNum::UsesScientific());
}

void SettingsPanel::ChangeVolume(bool music, int tenths) {
    Click();
    // Steps are counted in whole tenths, so repeated taps do not pile up float error. From 0.7 a
    // step of -1 gives 6 and stores 0.6; from 1.0 a step of +1 gives 11, which is clamped to 10
    // and stores 1.0 again.
    const int now = static_cast<int>(std::lround(SavedVolume(music) * 10.0f));
    const float volume = static_cast<float>(std::clamp(now + tenths, 0, 10)) / 10.0f;
    LocalData::SetFloat(music ? SettingsKeys::musicVolume : SettingsKeys::soundVolume, volume);
    if (music) engine::Audio::SetMusicVolume(volume);
    else engine::Audio::SetEffectsVolume(volume);
    Refresh();
}

void SettingsPanel::OnFullscreen() {
    Click();
    Desktop& desktop = Desktop::Get();
    // Both hooks are needed, because the new state is the opposite of the one read.
    if (desktop.setFullscreen && desktop.fullscreen) desktop.setFullscreen(!desktop.fullscreen());
    Refresh();
}

void SettingsPanel::OnLanguage(const std::string& language) {
    Click();
    // Tapping the language already in use stops here, which spares a needless restart.
    if (Model::instance != nullptr && Model::instance->language == language) return;
    LocalData::SetString(SettingsKeys::language, language);
    Model::SetLanguageOverride(language);
    // Every screen is built again in the new language, right after this frame.
    if (Desktop::Get().restartAfterFrame) Desktop::Get().restartAfterFrame();
}

void SettingsPanel::OnNumberStyle(bool scientific) {
    Click();
    // Stored as 0 or 1 to match the test in Start.
    LocalData::SetInt(SettingsKeys::numberStyle, scientific ? 1 : 0);
    BigNum::UseScientific(scientific);
    Refresh();
    // Every amount on every screen is written again in the chosen style: the screens are built
    // again right after this frame.
    if (Desktop::Get().restartAfterFrame) Desktop::Get().restartAfterFrame();
}

void SettingsPanel::OnExport() {
    Click();
    const SaveFiles::Outcome r = SaveFiles::ExportToFolder(Desktop::Get().saveDir);
    // The hint keeps the file name or the reason on the window, while the pop-up below gives just
    // the outcome.
    hint_->SetText(r.ok ? Tr("存档已导出并复制到剪贴板：") + r.file : Tr("导出失败：") + r.message);
    if (View::instance != nullptr) View::instance->ShowWordWarn(r.ok ? Tr("存档已导出") : Tr("导出失败"));
}

void SettingsPanel::OnImport() {
    Click();
    const SaveFiles::Outcome r = SaveFiles::ImportIntoOpenSave(Desktop::Get().saveDir, engine::Clipboard::Text());
    if (!r.ok) {
        hint_->SetText(Tr("导入失败，存档未改动：") + r.reason);
        if (View::instance != nullptr) View::instance->ShowWordWarn(Tr("导入失败"));
        // A refused import must not reach the reload below; the game goes on with the save it has.
        return;
    }
    if (Desktop::Get().reloadAfterFrame) Desktop::Get().reloadAfterFrame();
}
