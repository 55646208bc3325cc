#include "game/battle/pools/bullet_shell.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"

namespace harrow {

void BulletShell::SetInfo(Vector3 posStart, float xEnd, float yEnd, float heightArc, float timeMove, bool /*isRight*/,
                          float angleEnd, float /*groundX*/, float groundY) {
    start_ = posStart;
    end_ = {xEnd, yEnd};
    arc_ = heightArc;
    time_ = timeMove > 0.0f ? timeMove : 0.01f;
    angle_ = angleEnd;
    depth_ = groundY + 500.0f;
    elapsed_ = 0.0f;
    flying_ = true;
    GetTransform().SetPosition({posStart.x, posStart.y, depth_});
}

void BulletShell::Update() {
    if (!flying_) return;
    elapsed_ += Time::DeltaTime();
    float t = elapsed_ < time_ ? elapsed_ / time_ : 1.0f;
    float x = start_.x + (end_.x - start_.x) * t;
    float y = start_.y + (end_.y - start_.y) * t + arc_ * 4.0f * t * (1.0f - t);
    GetTransform().SetPosition({x, y, depth_});
    GetTransform().SetRotation(Quaternion::Euler({0.0f, 0.0f, angle_ * t}));
    if (elapsed_ < time_ + timeWait) return;
    flying_ = false;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace harrow
