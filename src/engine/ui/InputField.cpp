/*
 * Edits a line of text held as code points in chars_, with caret_ as an index into it and text_ as
 * its UTF-8 copy. While the field is focused, OnUpdateSelected feeds it the frame's typed text and
 * then its editing keys. Edits finish in Changed, which re-encodes the text, redraws the label and
 * then tells listeners. Selection, clicks and submit all start an edit through ActivateInputField,
 * and DeactivateInputField ends it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace engine::ui {

// Judges a character by where it would go, so callers pass the insertion index and must ask again
// after each insertion. With "-5" in a number field, "3" is refused at 0 but accepted at 1, giving
// "-35".
bool InputField::Accepts(char32_t c, int at) const {
    if (c < 0x20 || c == 0x7f) return false;  // control characters, line breaks
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            if (c >= U'0' && c <= U'9') {
                // Nothing goes before a leading minus.
                return !(at == 0 && !chars_.empty() && chars_[0] == U'-');
            }
            if (c == U'-') return at == 0 && (chars_.empty() || chars_[0] != U'-');
            if (c == U'.' && contentType == ContentType::DecimalNumber) {
                if (chars_.find(U'.') != std::u32string::npos) return false;
                return !(at == 0 && !chars_.empty() && chars_[0] == U'-');
            }
            return false;
        }
    }
    return false;
}

// Refused characters are skipped and the rest still go in: "1a2" typed into an empty integer field
// gives "12". Listeners hear of the whole string once, after the loop.
void InputField::Insert(const std::string& utf8) {
    bool changed = false;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (characterLimit > 0 && static_cast<int>(chars_.size()) >= characterLimit) break;
        if (!Accepts(c, caret_)) continue;
        chars_.insert(chars_.begin() + caret_, c);
        ++caret_;
        changed = true;
    }
    if (changed) Changed(true);
}

void InputField::SetText(std::string text) {
    const std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    // Compares the filtered result, not the argument: setting "5x" on an integer field that holds
    // "5" raises nothing.
    if (text_ != before) onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    chars_.clear();
    caret_ = 0;
    for (char32_t c : DecodeUtf8(text)) {
        if (characterLimit > 0 && static_cast<int>(chars_.size()) >= characterLimit) break;
        // caret_ grows with chars_, so here it is the append position that Accepts expects.
        if (!Accepts(c, caret_)) continue;
        chars_.push_back(c);
        ++caret_;
    }
    Changed(false);
}

void InputField::SetCaretPosition(int position) {
    // The clamp lets the arrow keys ask for one step past either end.
    caret_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
    UpdateLabel();
}

void InputField::Changed(bool notify) {
    text_ = EncodeUtf8(chars_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(chars_.size()));
    UpdateLabel();
    if (notify) onValueChanged.Raise(text_);
}

void InputField::UpdateLabel() {
    if (Label* label = textComponent.Get()) {
        // Typed text is shown as typed, never read as markup.
        label->richText = false;
        if (focused_) {
            std::u32string shown = chars_;
            // The caret bar goes into a copy, so it stays out of text_ and of what listeners
            // receive.
            shown.insert(shown.begin() + caret_, U'|');
            label->SetText(EncodeUtf8(shown));
        } else {
            label->SetText(text_);
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(chars_.empty() && !focused_);
}

void InputField::ActivateInputField() {
    // A click can arrive here both directly and through OnSelect; the focus test keeps a second
    // call from moving the caret back to the end.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    caret_ = static_cast<int>(chars_.size());
    Input::SetTextInputEnabled(true);
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit is raised, so a listener that deactivates the field again returns
    // at once and the event is raised once per edit.
    focused_ = false;
    Input::SetTextInputEnabled(false);
    UpdateLabel();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnSubmit(BaseEventData& /*e*/) {
    ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // The field keeps the keys for itself while it edits.
    e.Use();
    // Typed text goes in before the keys are handled, so a Backspace in the same frame removes the
    // last character just typed.
    if (!Input::inputString().empty()) Insert(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        chars_.erase(chars_.begin() + caret_ - 1);
        --caret_;
        Changed(true);
    }
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < static_cast<int>(chars_.size())) {
        chars_.erase(chars_.begin() + caret_);
        Changed(true);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(chars_.size()));
    // Handled last, so onEndEdit carries this frame's changes too.
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit, which also switches the platform's text input off again.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine::ui
