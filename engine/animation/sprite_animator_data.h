// The data of the sprite animator, as data assets ("<path>.asset.json"): clips that key sprites, transforms and
// colours of an object and its children by path, and controllers of named states, parameters and transitions.
// Loaded once and shared by every SpriteAnimator that names them.
//
// A clip:
//     {"length": 0.6, "loop": true,
//      "curves": [{"path": "Body/ArmFront", "property": "rotation", "keys": [[0, -10], [0.3, 25], [0.6, -10]]},
//                 {"path": "", "property": "position.y", "keys": [[0, 0], [0.15, 0.04]], "stepped": false}],
//      "sprites": [{"path": "Body/Head", "keys": [{"time": 0, "sprite": "@Art/Hero/head"},
//                                                 {"time": 0.3, "sprite": "@Art/Hero/head_shout"}]}],
//      "events": [{"time": 0.3, "operation": "ActiveAttack", "argument": "0"}]}
//
// Keys are [time, value] in seconds, joined linearly unless "stepped". Properties: position.x, position.y,
// rotation (degrees about z), scale.x, scale.y, color.r, color.g, color.b, color.a, and any that a layer
// registers. An event calls the named operation on every component of the animator's object (an int argument is
// written as its text).
//
// A controller:
//     {"defaultState": "idle",
//      "parameters": [{"name": "attack", "type": "trigger"}, {"name": "speed", "type": "float", "value": 0}],
//      "states": [{"name": "idle", "clip": "@Anim/Hero/idle",
//                  "transitions": [{"to": "walk", "conditions": [{"parameter": "speed", "mode": "greater",
//                                                                 "threshold": 0.1}]}]},
//                 {"name": "attack", "clip": "@Anim/Hero/attack", "speed": 1,
//                  "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]}],
//      "anyState": [{"to": "attack", "conditions": [{"parameter": "attack", "mode": "if"}]}]}
//
// Parameter types: trigger, bool, int, float. Condition modes: if, ifNot (bools and triggers), greater, less,
// equals, notEquals (numbers). A transition fires when all its conditions hold and, with hasExitTime, once the
// state's normalised time reaches exitTime; the triggers it used are consumed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/images/sprite.h"

namespace harrow {

struct SpriteClipCurve {
    FIELDS(path, property, keys, stepped)
    std::string path;
    std::string property;
    std::vector<std::vector<float>> keys;
    bool stepped = false;
    // Value at a time; outside the keys the nearest end holds. A key with fewer than two numbers is skipped.
    float Evaluate(float time) const;
};

struct SpriteKey {
    FIELDS(time, sprite)
    float time = 0.0f;
    Ref<Sprite> sprite;
};

struct SpriteClipSprites {
    FIELDS(path, keys)
    std::string path;
    std::vector<SpriteKey> keys;
};

struct SpriteClipEvent {
    FIELDS(time, operation, argument)
    float time = 0.0f;
    std::string operation;
    std::string argument;
};

class SpriteClip : public Object {
public:
    FIELDS(length, loop, curves, sprites, events)
    ~SpriteClip() override { MarkDestroyed(); }
    float length = 1.0f;
    bool loop = true;
    std::vector<SpriteClipCurve> curves;
    std::vector<SpriteClipSprites> sprites;
    std::vector<SpriteClipEvent> events;
};

struct AnimatorCondition {
    FIELDS(parameter, mode, threshold)
    std::string parameter;
    std::string mode = "if";
    float threshold = 0.0f;
};

struct AnimatorTransition {
    FIELDS(to, conditions, hasExitTime, exitTime)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorParameter {
    FIELDS(name, type, value)
    std::string name;
    std::string type = "trigger";
    float value = 0.0f;
};

struct AnimatorState {
    FIELDS(name, clip, speed, transitions)
    std::string name;
    Ref<SpriteClip> clip;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

class SpriteAnimatorData : public Object {
public:
    FIELDS(defaultState, parameters, states, anyState)
    ~SpriteAnimatorData() override { MarkDestroyed(); }
    // -1 when absent.
    int FindState(const std::string& name) const;

    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
};

}  // namespace harrow
