// A speech bubble: a line of text on a background beside a talking unit, shown for a few seconds of step time
// and following the unit while it moves. Long lines wrap at the template's text box width; the background
// grows with the text. Owned by the battle pools (three bubbles); main thread only.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class SpriteRenderer;
class TextRenderer;
class Transform;

class SpeechUnit : public Component {
public:
    FIELDS(txt, spriteRender, isRight, timeDestroy, addWidth, addHeight)

    // Shows the line beside the talker for timeDestroy seconds; the side is the bubble's own isRight.
    void ShowTextSpeech(const std::string& text, Transform& pTargetTalk, bool facingRight, float pTimeDestroy);
    // Moves the bubble to the talker's other side with mirrored art.
    void FlipBubble();
    void UpdateMe(float deltaTime);
    void UpdateTimeDestroy(float deltaTime);
    void UpdateFaceOut() {}
    void Hide();

    Ref<TextRenderer> txt;
    Ref<SpriteRenderer> spriteRender;
    // World units: the widest line allowed, the text box width of the template.
    float oldWidth = 0.0f;
    bool isRight = true;
    Ref<Transform> targetTalk;
    // Seconds.
    float timeDestroy = 3.0f;
    float countTime = 0.0f;
    bool isActive = false;
    Vector3 posOld;
    // World units between the talker and the bubble's near edge and lower edge.
    float addWidth = 0.4f;
    float addHeight = 0.9f;

protected:
    void OnCreate() override;
    // The first activation lists the bubble in the battle for the rest of the battle.
    void Start() override;
    void OnDestroy() override;

private:
    void Place();
    bool isListed = false;
};

}  // namespace harrow
