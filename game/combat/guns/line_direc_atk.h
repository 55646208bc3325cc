// Attack telegraphs and the auto-aim window: LineDirecAtk, a line along the coming attack's direction;
// RangeAtkCB, a box the size of the attack's hit box; ShowRangeAttack, the rectangle of the controlled unit's
// auto-aim window. Pooled sprites placed by the battle pools under the unit; the telegraphs take themselves
// down on a timer of the battle's timer service. Owned by the combat mechanics; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class BaseUnit;
class SpriteRenderer;

class LineDirecAtk : public Component {
public:
    // Restarts the hide timer.
    void SetInfo(float timeShow);
    // Mirrored units face right with their picture flipped: the angle loses 180 degrees then.
    void ChangeDirection(Vector2 pDirectionAtk, bool isRight);
    void Hide(int keyDic);

    int eCd = 0;
    // The unit that shows it; none once it is back in its pool, so a former owner cannot take it down.
    Ref<BaseUnit> owner;
};

class RangeAtkCB : public Component {
public:
    FIELDS(imgArea)

    void SetInfo(float timeShow, Vector2 sizeColl, Vector2 offsetColl);
    void Hide(int keyDic);

    Ref<SpriteRenderer> imgArea;
    int eCd = 0;
    Ref<BaseUnit> owner;
};

class ShowRangeAttack : public Component {
public:
    void SetInfo(float xRange, float yRange);
    void Hide();

    Ref<SpriteRenderer> imgRange;

protected:
    void OnCreate() override;
};

}  // namespace harrow
