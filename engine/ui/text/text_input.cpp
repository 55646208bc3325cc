/*
 * Runs the edit of the one focused field that FocusedRef holds for all fields. Focus copies the
 * text into editing_, and Update then feeds the frame's typed characters and keys through it.
 * ApplyEdit copies a changed result back to text and raises the notifications, while Show and
 * PlaceCaret bring the drawn text and the caret image in line. Listeners run inside these calls
 * and may end the edit, so focus is checked again after typing.
 */
#include "engine/ui/text/text_input.h"

#include <cmath>

#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_operations.h"

namespace harrow {
namespace {

// Canvas units the caret may be off before it is moved; keeps float noise from dirtying the layout each frame.
constexpr float kCaretSlack = 0.01f;

Ref<TextInput>& FocusedRef() {
    static Ref<TextInput> focused;
    return focused;
}

bool IsWithin(const SceneObject* object, const SceneObject& root) {
    for (const Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        if (&t->Owner() == &root) return true;
    }
    return false;
}

}  // namespace

TextInput* TextInput::Focused() {
    return FocusedRef().TryGet();
}

bool TextInput::IsFocused() const {
    return Focused() == this;
}

std::string TextInput::VisibleLabel() const {
    if (!text.empty()) return text;
    if (Text* p = placeholder.TryGet()) return p->PlainText();
    return {};
}

void TextInput::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void TextInput::Focus() {
    if (IsFocused()) return;
    // The other field ends first, while it still holds the focus: its EndEdit returns early
    // otherwise. It also switches text input off, so the switch on has to come later.
    if (TextInput* other = Focused()) other->EndEdit();
    FocusedRef() = this;
    editing_.type = contentType;
    editing_.limit = characterLimit;
    editing_.SetText(text);
    editing_.End();
    blinkStart_ = Time::UnscaledTime();
    Input::SetTextInputActive(true);
    Show();
}

void TextInput::EndEdit() {
    if (!IsFocused()) return;
    FocusedRef() = nullptr;
    Input::SetTextInputActive(false);
    Show();
    // Focus is already cleared here, so a listener that calls EndEdit again returns at once. The
    // copy keeps the reported text steady if a listener changes the field.
    std::string done = text;
    endEdit.Raise(done);
    InvokeWithValue(onEndEdit, done);
}

void TextInput::SetText(const std::string& value) {
    TextEditing filtered;
    filtered.type = contentType;
    filtered.limit = characterLimit;
    filtered.Type(value);
    // Typing into an empty TextEditing does the filtering: "12a3" becomes "123" for Integer.
    // Standard text without a limit skips it and so keeps control characters such as line breaks.
    std::string clean = contentType == ContentType::Standard && characterLimit == 0 ? value : filtered.Utf8();
    if (clean == text) return;
    text = clean;
    editing_.SetText(text);
    Show();
    std::string now = text;
    valueChanged.Raise(now);
    InvokeWithValue(onValueChanged, now);
}

void TextInput::ApplyEdit(bool changed) {
    blinkStart_ = Time::UnscaledTime();
    if (changed) {
        text = editing_.Utf8();
        std::string now = text;
        valueChanged.Raise(now);
        InvokeWithValue(onValueChanged, now);
    }
    Show();
}

void TextInput::HandleKeys() {
    const std::string& typed = Input::InputString();
    size_t enter = typed.find('\n');
    // Only what precedes the first line break is typed: "ab\ncd" enters "ab", ends the edit and
    // drops "cd". Without a break, substr takes the whole string.
    if (!typed.empty()) ApplyEdit(editing_.Type(typed.substr(0, enter)));
    if (!IsFocused()) return;
    if (enter != std::string::npos) {
        EndEdit();
        return;
    }
    struct KeyAction {
        Key key;
        void (*act)(TextEditing&);
    };
    static constexpr KeyAction kKeys[] = {
        {Key::Left, [](TextEditing& e) { e.Left(); }},
        {Key::Right, [](TextEditing& e) { e.Right(); }},
        {Key::Home, [](TextEditing& e) { e.Home(); }},
        {Key::End, [](TextEditing& e) { e.End(); }},
    };
    for (const KeyAction& k : kKeys) {
        if (Input::GetKeyDown(k.key)) {
            k.act(editing_);
            // Passing false restarts the blink, so the caret shows right after a move, without
            // notifying anyone.
            ApplyEdit(false);
        }
    }
    if (Input::GetKeyDown(Key::Delete)) ApplyEdit(editing_.Delete());
    if (Input::BackPressedThisFrame()) EndEdit();
}

void TextInput::Update() {
    if (!IsFocused()) return;
    // A press on nothing gives a null object, which IsWithin reports as outside.
    if (Input::GetMouseButtonDown(0) && !IsWithin(PointerRouter::LastPressed().TryGet(), Owner())) {
        EndEdit();
        return;
    }
    HandleKeys();
    PlaceCaret();
}

void TextInput::Show() {
    if (Text* t = textComponent.TryGet()) {
        // Rich text is off so that typed markup shows as it was entered.
        t->richText = false;
        t->SetText(text);
    }
    if (Text* p = placeholder.TryGet()) p->SetEnabled(text.empty() && !IsFocused());
    PlaceCaret();
}

void TextInput::PlaceCaret() {
    Image* c = caret.TryGet();
    if (!c) return;
    // With a rate of 0.5 the cycle lasts 1 second: 0.3 after the start the caret is on, at 0.7 it
    // is off. A rate of zero or less keeps it on and avoids fmod by zero.
    bool on = IsFocused() && (caretBlinkRate <= 0.0f ||
                              std::fmod(Time::UnscaledTime() - blinkStart_, caretBlinkRate * 2.0f) < caretBlinkRate);
    c->SetEnabled(on);
    Text* t = textComponent.TryGet();
    if (!on || !t) return;
    // The caret may sit under another parent than the text: move it by the gap between them in the canvas.
    Rectangle& r = c->Rect();
    auto* parent = dynamic_cast<Rectangle*>(r.Parent());
    if (!parent) return;
    Vector2 want = t->Rect().LocalToCanvas().Apply({t->CaretX(editing_.caret), 0.0f});
    Vector2 now = r.LocalToCanvas().Apply({});
    // Both points are taken into the parent's space, where the anchored position is measured. A
    // wanted x of 52 against a present 40 moves the caret by 12.
    float dx = parent->CanvasToLocal(want).x - parent->CanvasToLocal(now).x;
    if (std::abs(dx) > kCaretSlack) r.SetAnchoredPosition(r.AnchoredPosition() + Vector2{dx, 0.0f});
}

void TextInput::OnEnable() {
    Show();
}

void TextInput::OnDisable() {
    EndEdit();
}

}  // namespace harrow
