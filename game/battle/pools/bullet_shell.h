// An ejected casing: flies from the gun to the ground on an arc, spinning, lies there a moment and goes back
// to the battle pools. Taken from the pools by ControlPoolsGP::spawnBulletShell; its flight follows the frame
// clock (scaled time), as the battle's decorations do.
#pragma once

#include "engine/core/fields.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class BulletShell : public Component {
public:
    FIELDS(timeWait)

    // End x and y are ground positions; groundX is not used; the depth follows groundY.
    void SetInfo(Vector3 posStart, float xEnd, float yEnd, float heightArc, float timeMove, bool isRight,
                 float angleEnd, float groundX, float groundY);

    // Seconds the casing lies on the ground before it goes back to its pool.
    float timeWait = 1.0f;

protected:
    void Update() override;

private:
    Vector3 start_;
    Vector2 end_;
    float arc_ = 0.0f;
    float time_ = 0.0f;
    float angle_ = 0.0f;
    float depth_ = 0.0f;
    float elapsed_ = 0.0f;
    bool flying_ = false;
};

}  // namespace harrow
