// The base of the four tab screens of the main menu: a content object switched on while the tab is in view, and
// the set-up and refresh hooks the menu calls. Owned by its scene object under the menu's pager.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {

class MainMenuScrollItem : public Component {
public:
    FIELDS(m_Main)

    virtual void Hide() {
        if (m_Main) m_Main->Owner().SetActive(false);
    }
    virtual void Show() {
        if (m_Main) m_Main->Owner().SetActive(true);
    }
    virtual void Init() {}
    virtual void Refresh() {}

    Ref<Transform> m_Main;
};

}  // namespace harrow
