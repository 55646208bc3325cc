// Sizes a content rectangle to the box around its active children (and the origin), can move the children so
// the box sits on the content's own rectangle, and scrolls the content to bring a child into view, smoothly by a
// tween that carries this component's instance id. Owned by its scene object.
#pragma once

#include <vector>

#include "engine/ui/layout/rectangle.h"

namespace harrow {

class ContentRectSizeFilter : public Component {
public:
    FIELDS(m_Content, m_mMinTweenTime, m_mMaxTweenTime, m_TransitionSpeed, m_ChildPosOffset, m_ContentSizeBonus)

    void AutoSize();
    void RepositionChildren();
    // An index outside the children is logged and changes nothing.
    void MoveContentToChild(int index, bool smooth = false);
    int Index() const { return m_Index; }

    Ref<Rectangle> m_Content;
    float m_mMinTweenTime = 0.25f;
    float m_mMaxTweenTime = 0.75f;
    // Units a frame.
    float m_TransitionSpeed = 10.0f;
    Vector2 m_ChildPosOffset;
    Vector2 m_ContentSizeBonus;

private:
    std::vector<Ref<Rectangle>> m_Children;
    int m_Index = 0;
    Vector2 m_ChildTopRight;
    Vector2 m_ChilBotLeft;
};

}  // namespace harrow
