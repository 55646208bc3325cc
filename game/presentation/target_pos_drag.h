// The drop marker of a drag over the battlefield: a skeletal marker that follows the finger, is held inside the
// area where a unit may be dropped, and shows a deny look once it has stayed at the area's edge for a moment and
// an apply look while inside. Gestures reach it through the scene's wiring, which also hands it the selected
// unit's stats. Owned by the battle presentation; main thread only.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

class Camera;
class SkeletonAnimator;
struct PointerEvent;

class TargetPosDrag : public Component {
public:
    FIELDS(defautIdle, deniIdle, skeletonAnimation, timeDeny)

    void SetInfo(const InfoUnitData& pInfoSelect) { infoSelect = pInfoSelect; }
    // The gesture operations do nothing for a missing gesture, without a camera, or while the battle is paused
    // or finished.
    void OnStartDrag(const PointerEvent* gesture);
    void OnDrag(const PointerEvent* gesture);
    void OnDragEnd(const PointerEvent* gesture);
    // Called by the deny countdown with its key, or directly with -1.
    void ActiveShowDeny(int key);
    void ActiveShowApply();
    // Arms the deny countdown unless it already runs.
    void CountDeny();

    std::string defautIdle;
    std::string deniIdle;
    Ref<SkeletonAnimator> skeletonAnimation;
    InfoUnitData infoSelect;
    Ref<Camera> cam;
    // Key of the deny countdown; 0 when none runs.
    int ect = 0;
    float xFix = 0.0f;
    float yFix = 0.0f;
    bool isCheckFixX = false;
    bool isCheckFixY = false;
    bool isCheckDeny = false;
    // Seconds at the edge before the deny look.
    float timeDeny = 0.5f;
    bool isDeny = true;

protected:
    void Start() override;

private:
    bool Accepts(const PointerEvent* gesture) const;
    void StopCountdown();
    void Play(const std::string& animation);
};

}  // namespace harrow
