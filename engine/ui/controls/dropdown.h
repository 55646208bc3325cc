// A choice among texts. A click opens its list over everything else on the canvas, with a blocker behind it that
// closes it on any press outside (the back key closes it too); choosing a row sets the value and closes. Setting
// the value from code notifies at once, only when it changes: `valueChanged`, then `onValueChanged` ("{0}" the
// index). The list is a child object made inactive in data; its rows are copies of `itemTemplate`, each with a
// Button and a Text, and a child named "Check" shown on the chosen row. Owned by its scene object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/operations.h"
#include "engine/ui/control.h"

namespace harrow {

class Text;

class Dropdown : public Control {
public:
    FIELDS_WITH_BASE(Control, options, value, captionText, list, itemTemplate, onValueChanged)

    uint32_t PointerKinds() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent& e) override;

    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void SetOptions(std::vector<std::string> values);
    bool IsOpen() const { return open_; }
    void Show();
    void Hide();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> captionText;
    Ref<Rectangle> list;
    Ref<Rectangle> itemTemplate;
    OperationList onValueChanged;

    Event<int> valueChanged;

protected:
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override { Hide(); }
    void Update() override;

private:
    struct ListHome {
        Ref<Transform> parent;
        int sibling = 0;
        Vector2 anchorMin, anchorMax, pivot, position, size;
    };

    void ShowCaption();
    void BuildRows();
    void MakeBlocker(Transform& root);

    bool open_ = false;
    ListHome home_;
    Ref<SceneObject> blocker_;
    std::vector<Ref<SceneObject>> rows_;
};

// The full-canvas catcher behind an open dropdown list.
class DropdownBlocker : public Component, public PointerHandler {
public:
    uint32_t PointerKinds() const override { return kPointerDown; }
    void OnPointerDown(const PointerEvent&) override;
    Ref<Dropdown> owner;
};

}  // namespace harrow
