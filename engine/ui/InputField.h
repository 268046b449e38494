#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Text;

// A one-line text field. A click on the node (its Button, wired by the screen) focuses it; the
// window's text input and the driver's `type` command go to the focused field. The label shows
// the text as typed, never as markup (its rich text is switched off), a caret while focused, and
// the placeholder while empty. What the text means is up to the screen that reads it.
class InputField : public Component {
public:
    const char* TypeName() const override { return "InputField"; }

    Text* label = nullptr;    // the node's Text, or the one given by the template's "label"
    std::string placeholder;  // shown, greyed, while the field is empty
    int characterLimit = 0;   // characters (code points) kept; 0 = no limit
    Color textColor{30 / 255.0f, 42 / 255.0f, 68 / 255.0f, 1.0f};
    Color placeholderColor{154 / 255.0f, 160 / 255.0f, 166 / 255.0f, 1.0f};
    std::function<void(const std::string&)> onValueChanged;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);  // cut to the limit; updates the label
    void Focus();
    void Blur();
    bool IsFocused() const { return focused_ == this; }

    // The field text input goes to, or nullptr.
    static InputField* Focused() { return focused_; }
    // Appends to the focused field (nothing when none is focused). Returns whether one took it.
    static bool TypeText(const std::string& utf8);
    // Removes the focused field's last character.
    static bool Backspace();

    void OnAttach() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Refresh();

    std::string text_;
    float blink_ = 0;
    static InputField* focused_;
};

}  // namespace engine
