#pragma once

#include <string>

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

// The settings window (from the profile's gear, and the quit question's): music and sound
// volume in tenths, full screen, the language (the game starts again in it at once and keeps
// it; --lang still wins when given), the number style (unit marks or 1.23e45), and the save
// carried as a file: export writes it into the save folder's exports/ and copies it to the
// clipboard; import reads a file copied to the clipboard, checks it whole, keeps the save as a
// backup and starts the game again on it.
class SettingsPanel {
public:
    explicit SettingsPanel(engine::Node* transform);  // "Prefabs/NX/settingsPanel"

    engine::Node* transform = nullptr;

    // Applies the saved choices: volumes and number style (the language is read at start-up).
    void Start();
    void OpenPanel();
    void ClosePanel();

    void ChangeVolume(bool music, int tenths);
    void OnFullscreen();
    void OnLanguage(const std::string& language);  // "Chinese" or "English"
    void OnNumberStyle(bool scientific);
    void OnExport();
    void OnImport();
    void Refresh();

    // The saved volume (0..1), its first-run value when missing or damaged.
    static float SavedVolume(bool music);

private:
    engine::Slider* bars_[2] = {};
    engine::Text* barTexts_[2] = {};
    engine::Node* off_[4] = {};  // zh, en, units, scientific: the grey cover of the one not chosen
    engine::Node* fullscreenOn_ = nullptr;
    engine::Text* hint_ = nullptr;
};

void ShowSettingsPanel();
