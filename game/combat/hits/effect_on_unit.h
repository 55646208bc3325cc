// Unit effect markers: EffectOnUnit, the timed status-effect picture hung on a unit (poison, freeze, burn fire,
// thunder, stun, regeneration), which reports its type to the unit's animation driver when its time runs out,
// and EffectPWBuff, a power-up icon above a unit. Both are pooled by the battle pools and hand themselves back
// through ControlPoolsGP::Release. Owned by the combat mechanics; main thread only.
#pragma once

#include <functional>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace harrow {

class ParticleEmitter;
class Sprite;
class SpriteRenderer;

class EffectOnUnit : public Component {
public:
    FIELDS(typeEffect)

    void SetInfo(float time, int pTypeEffect, std::function<void(int)> pCbDone,
                 std::function<void(int, int)> pActionEventEffect);
    // One battle step.
    void UpdateMe(float deltaTime) { UpdateActive(deltaTime); }
    void UpdateActive(float deltaTime);
    void Hide();
    // Called by name from the marker's animation events.
    void EventActive(int indexEvent);

    // TypeManager TYPE_EFFECT_.
    int typeEffect = 0;
    bool isActive = false;
    // Seconds shown, and seconds to show.
    float countTime = 0.0f;
    float timeDestroy = 0.0f;
    std::function<void(int)> cbDone;
    std::function<void(int, int)> actionEventEffect;
    Ref<ParticleEmitter> particle;

protected:
    // The first enable joins the battle's marker list; destruction leaves it.
    void Start() override;
    void OnDestroy() override;

private:
    bool isListed = false;
};

class EffectPWBuff : public Component {
public:
    FIELDS(iconFear, sprite)

    static constexpr int kIdFear = 100001;

    void SetInfo(int pIdPW);
    void Hide();

    Ref<Sprite> iconFear;
    Ref<SpriteRenderer> sprite;
    int idPW = 0;

private:
    // The template's own picture, taken at the first use: a pooled icon that showed fear shows it again
    // for any other power-up.
    Ref<Sprite> templateSprite;
    bool hasTemplateSprite = false;
};

}  // namespace harrow
