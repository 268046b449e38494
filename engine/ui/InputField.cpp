/*
 * Keeps one line of typed text and mirrors it into a label. A single static pointer marks the
 * focused field, so the static typing calls reach it without being told which field it is. Each
 * edit goes through SetText, which cuts the text, redraws the label and then notifies.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace engine {

InputField* InputField::focused_ = nullptr;

namespace {
// Byte length of the first `limit` UTF-8 characters of text (continuation bytes do not count).
size_t CutAt(const std::string& text, int limit) {
    if (limit <= 0) return text.size();
    int chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Stops only at the start of a character, so none is split: with limit 2, "aéb" is cut at
        // byte 3.
        if (chars == limit) return i;
        ++chars;
    }
    return text.size();
}
}  // namespace

void InputField::OnAttach() {
    if (label == nullptr) label = node->GetComponent<Text>();
    Refresh();
}

void InputField::OnDestroy() {
    // The static pointer must not outlive the field it names.
    if (focused_ == this) focused_ = nullptr;
}

void InputField::SetText(const std::string& value) {
    text_ = value.substr(0, CutAt(value, characterLimit));
    Refresh();
    if (onValueChanged) onValueChanged(text_);
}

void InputField::Focus() {
    focused_ = this;
    blink_ = 0;
    Refresh();
}

void InputField::Blur() {
    if (focused_ == this) focused_ = nullptr;
    Refresh();
}

bool InputField::TypeText(const std::string& utf8) {
    if (focused_ == nullptr) return false;
    focused_->SetText(focused_->text_ + utf8);
    return true;
}

bool InputField::Backspace() {
    if (focused_ == nullptr) return false;
    // Continuation bytes go first, then the lead byte, so "é" loses both its bytes at once.
    std::string t = focused_->text_;
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
    if (!t.empty()) t.pop_back();
    focused_->SetText(t);
    return true;
}

void InputField::Update(float dt) {
    if (focused_ != this) return;
    const bool before = blink_ < 0.5f;
    blink_ += dt;
    if (blink_ >= 1.0f) blink_ -= 1.0f;
    // Redraws only when the caret flips, not on each frame.
    if (before != (blink_ < 0.5f)) Refresh();
}

void InputField::Refresh() {
    if (label == nullptr) return;
    label->richText = false;
    if (text_.empty() && focused_ != this) {
        label->color = placeholderColor;
        label->SetText(placeholder);
        return;
    }
    label->color = textColor;
    label->SetText(focused_ == this && blink_ < 0.5f ? text_ + "|" : text_);
}

}  // namespace engine
