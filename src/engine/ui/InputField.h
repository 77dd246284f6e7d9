#pragma once
// A one-line text box. Clicking it selects it and starts text entry (the
// platform's text input is switched on); typing reaches it through Input's
// text of the frame, filtered by contentType and cut at characterLimit
// characters (0: no limit). Keys while editing: Backspace and Delete remove
// the character before or after the caret, Left/Right move it, Home/End jump
// to the ends, Return ends the edit. Deselecting it also ends the edit.
// onValueChanged is raised with the text on each change, onEndEdit with the
// text when an edit ends. The text shows on `textComponent`, the placeholder
// while the text is empty.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Label;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters (code points); 0: no limit
    Weak<Label> textComponent;
    Weak<Graphic> placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (filtered and cut like typing); the caret goes to its end.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    // The caret, in characters from the start.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Insert(const std::string& utf8);
    bool Accepts(char32_t c, int at) const;
    void Changed(bool notify);
    void UpdateLabel();

    std::u32string chars_;
    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine::ui
