/*
 * Fits a content rectangle to its children and scrolls it to one of them. AutoSize gathers the
 * active child rectangles and their outer corners; RepositionChildren and MoveContentToChild both
 * work from that stored result. AutoSize therefore has to run before a move, and again after
 * children are added, removed, shown or hidden, because a child's index is its place in the
 * gathered list.
 */
#include "framework/ui/layout/content_rect_size_filter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene_object.h"
#include "framework/core/helpers/component_extension.h"

namespace harrow {

void ContentRectSizeFilter::AutoSize() {
    if (!m_Content) return;
    m_Children.clear();
    m_ChildTopRight = {};
    m_ChilBotLeft = {};
    for (Transform* child : m_Content->Children()) {
        auto* rect = dynamic_cast<Rectangle*>(child);
        if (!rect || !child->Owner().ActiveSelf()) continue;
        m_Children.emplace_back(rect);
        const Vector2 tr = TransformExtension::TopRight(*rect);
        const Vector2 bl = TransformExtension::BotLeft(*rect);
        m_ChildTopRight = {std::max(m_ChildTopRight.x, tr.x), std::max(m_ChildTopRight.y, tr.y)};
        m_ChilBotLeft = {std::min(m_ChilBotLeft.x, bl.x), std::min(m_ChilBotLeft.y, bl.y)};
    }
    m_Content->SetSize({m_ChildTopRight.x - m_ChilBotLeft.x + m_ContentSizeBonus.x,
                        m_ChildTopRight.y - m_ChilBotLeft.y + m_ContentSizeBonus.y});
}

void ContentRectSizeFilter::RepositionChildren() {
    AutoSize();
    if (!m_Content) return;
    const Vector2 size = m_Content->Size();
    const Vector2 p = m_Content->Pivot();
    // The pivot terms cancel out, which leaves the centre of the children's box. With corners at 0
    // and 300 and a bonus of 20, the size is 320 and the shift 300 - 160 + 10 = 150, so the box
    // then runs from -150 to 150.
    const Vector2 shift{m_ChildTopRight.x - size.x * (1 - p.x) + m_ContentSizeBonus.x * 0.5f - size.x * (p.x - 0.5f),
                        m_ChildTopRight.y - size.y * (1 - p.y) + m_ContentSizeBonus.y * 0.5f - size.y * (p.y - 0.5f)};
    for (const Ref<Rectangle>& child : m_Children) {
        if (child) child->SetAnchoredPosition(child->AnchoredPosition() - shift);
    }
    // The stored corners still describe the old positions, so they and the size are measured
    // again.
    AutoSize();
}

void ContentRectSizeFilter::MoveContentToChild(int index, bool smooth) {
    if (index < 0 || index >= static_cast<int>(m_Children.size()) || !m_Children[static_cast<size_t>(index)] ||
        !m_Content) {
        Log::Error("Index is invalid");
        return;
    }
    m_Index = index;
    Ref<Rectangle> content = m_Content;
    const Vector2 target =
        TransformExtension::CovertAnchoredPosFromChildToParent(*m_Children[static_cast<size_t>(index)], *content) -
        m_ChildPosOffset;
    const float dt = Time::DeltaTime();
    if (!smooth || dt <= 0.0f) {
        content->SetAnchoredPosition(target);
        return;
    }
    const Vector2 from = content->AnchoredPosition();
    const float distance =
        std::sqrt((target.x - from.x) * (target.x - from.x) + (target.y - from.y) * (target.y - from.y));
    // The speed is per frame, so dividing by dt makes it per second: 400 units at 10 a frame and a
    // dt of 1/60 take 400 / 600, about 0.67 seconds, before the limits apply.
    const float t = distance / (m_TransitionSpeed / dt);
    if (t == 0.0f) return;
    const float duration = std::min(std::max(t, m_mMinTweenTime), m_mMaxTweenTime);
    Tweens::Kill(GetInstanceId());
    Tweens::To([content] { return content->AnchoredPosition().y; },
               [content](float y) {
                   content->SetAnchoredPosition({content->AnchoredPosition().x, y});
               },
               target.y, duration)
        .SetId(GetInstanceId())
        .SetTarget(*content)
        .OnComplete([content, target] { content->SetAnchoredPosition(target); });
}

}  // namespace harrow
