// What the allies' vehicle drivers ask of the battle: their timers, the vehicle explosions with their shake, the
// camera and the fan-skill flag. Private to the vehicle drivers; main thread only.
#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/presentation/camera_shake.h"

namespace harrow::vehicle_links {

inline void Stop(int& key) {
    if (key > 0 && CountTimeFinish::instance()) CountTimeFinish::instance()->Stop(key);
    key = 0;
}

// A one-shot timer calling done on the driver while it still exists; 0 without a timer service.
template <class T>
int Arm(T* self, float seconds, void (T::*done)(int)) {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return 0;
    return timers->SetInfo(
        seconds,
        [ref = Ref<T>(self), done](int key) {
            if (T* p = ref.TryGet()) (p->*done)(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

inline void ActiveFanSkill(bool on) {
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->ActiveFanSkill(on);
}

inline CameraShake* BattleCamera() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    return battle ? battle->cameraShake.TryGet() : nullptr;
}

// A vehicle explosion at the point with a normal shake.
inline void Blast(Vector3 at) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (ControlPoolsGP* pools = battle ? battle->controlPoolsGP.TryGet() : nullptr) pools->CreateExplosionVehicle(at);
    if (CameraShake* camera = BattleCamera()) camera->ShakeCameraNormal();
}

}  // namespace harrow::vehicle_links
