// A one-line text field. A press focuses it (and asks the platform for text entry); typed text arrives through
// Input::InputString, filtered by the content type; Backspace, Delete, the arrows, Home and End edit at the caret,
// which blinks. Enter, the back key or a press elsewhere ends the edit. Each change raises `valueChanged` and the
// `onValueChanged` list ("{0}" the text); the end raises `endEdit` and `onEndEdit`. Setting the text from code
// notifies at once, only when it differs. The placeholder shows while the text is empty. Owned by its object.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/operations.h"
#include "engine/ui/control.h"
#include "engine/ui/text/text_editing.h"

namespace harrow {

class Text;
class Image;

class TextInput : public Control {
public:
    FIELDS_WITH_BASE(Control, text, textComponent, placeholder, caret, contentType, characterLimit, caretBlinkRate,
                     onValueChanged, onEndEdit)

    uint32_t PointerKinds() const override { return kPointerDown | kPointerClick; }
    void OnPointerDown(const PointerEvent& e) override;
    std::string VisibleLabel() const override;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    bool IsFocused() const;
    void Focus();
    void EndEdit();
    // The field being edited, if any.
    static TextInput* Focused();
    size_t CaretIndex() const { return editing_.caret; }

    std::string text;
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    // A thin image drawn at the caret; hidden while not focused.
    Ref<Image> caret;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    // Seconds on, then as many off.
    float caretBlinkRate = 0.5f;
    OperationList onValueChanged;
    OperationList onEndEdit;

    Event<const std::string&> valueChanged;
    Event<const std::string&> endEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyEdit(bool changed);
    void HandleKeys();
    void Show();
    void PlaceCaret();

    TextEditing editing_;
    float blinkStart_ = 0.0f;
};

}  // namespace harrow
