// The container half of every screen and popup: the child panels opened on this panel, the newest on top, and
// the rules for what happens to the panel underneath when one opens or closes (hidden and dropped, hidden and
// kept, or left showing because it is locked). Stacks nest; show and hide notices travel up to the root, whose
// overrides react to them. The stack does not own its panels: they are scene objects under the UI, and the ones
// it makes from templates are children of the stack's own object. Owned by its scene object.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/core/helpers/component_extension.h"

namespace harrow {

class PanelController;

class PanelStack : public Component {
public:
    FIELDS(mParentPanel)

    PanelController* TopPanel() const;
    int StackCount() const { return static_cast<int>(panelStack.size()); }
    // This stack's place in its parent's stack from the top (0 = top); 0 without a parent; the parent's count
    // when the parent does not hold it.
    int Index() const;
    int PanelOrder() const;
    PanelStack* GetRootPanel();
    PanelStack* GetHighestPanel();
    PanelStack* ParentPanel() const { return mParentPanel.TryGet(); }

    virtual void PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                           bool sameTimePopAndPush = true);
    virtual void PopPanel(bool actionSameTime = true);
    virtual void PushPanelToTop(PanelController* panel);
    virtual void PopAllThenPush(PanelController* panel);
    virtual void PopTillOneLeft();
    virtual void PopTillNoPanel(PanelController* panel);
    virtual void PopTillPanel(PanelController* panel);
    virtual void PopAllPanels();
    virtual void PopChildrenThenParent();
    virtual void OnAnyChildHide(PanelController* panel);
    virtual void OnAnyChildShow(PanelController* panel);

    // Makes the panel from a template (see the .cpp), then pushes it; returns the panel pushed.
    template <class T>
    T* PushPanel(Ref<T>& prefab, bool keepCurrentInStack, bool onlyInactivePanel = true,
                 bool sameTimePopAndPush = true) {
        T* panel = CreatePanel(prefab);
        PushPanel(static_cast<PanelController*>(panel), keepCurrentInStack, onlyInactivePanel, sameTimePopAndPush);
        return panel;
    }
    template <class T>
    T* PushPanelToTop(Ref<T>& prefab) {
        T* panel = CreatePanel(prefab);
        if (panel) PushPanelToTop(static_cast<PanelController*>(panel));
        return panel;
    }
    // A once-use template gives a new instance each time (the newest is cached); another template is copied
    // once and the caller's reference then holds the copy; a scene object is returned as it is.
    template <class T>
    T* CreatePanel(Ref<T>& prefab) {
        T* source = prefab.TryGet();
        if (!source) return nullptr;
        if (IsOnceUse(*source)) {
            if (!ComponentExtension::IsPrefab(source->Owner())) WarnNotPrefab();
            T& made = Instantiate(*source, &GetTransform());
            Prepare(made, source->GetInstanceId());
            return &made;
        }
        if (!ComponentExtension::IsPrefab(source->Owner())) return source;
        T& made = Instantiate(*source, &GetTransform());
        prefab = &made;
        Prepare(made, 0);
        return &made;
    }
    template <class T>
    T* GetCachedPanel(const Ref<T>& prefab) const {
        T* source = prefab.TryGet();
        if (!source || !IsOnceUse(*source)) return source;
        auto found = mCachedOnceUsePanels.find(source->GetInstanceId());
        if (found == mCachedOnceUsePanels.end()) return nullptr;
        return dynamic_cast<T*>(found->second.TryGet());
    }

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

protected:
    void OnCreate() override;
    // Shows the top when it is not showing, with its show notice.
    void ShowNewTop();
    bool Holds(const PanelController* panel) const;

    std::vector<Ref<PanelController>> panelStack;
    std::map<int, Ref<PanelController>> mCachedOnceUsePanels;
    Ref<PanelStack> mParentPanel;

private:
    friend class PanelController;
    static bool IsOnceUse(const PanelController& panel);
    static void WarnNotPrefab();
    // Deactivates a made panel and calls its Init; caches it under a once-use template's id (non-zero).
    void Prepare(PanelController& made, int onceUseTemplateId);
    PanelController* PopTop();
    void Push(PanelController& panel) { panelStack.emplace_back(&panel); }
    // Takes panels off while `more` holds, hiding the ones that can go and putting the locked ones back; the
    // last panel taken off, or nullptr.
    template <class More>
    PanelController* TakeOff(More more);
};

}  // namespace harrow
