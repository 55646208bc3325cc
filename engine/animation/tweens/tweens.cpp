/*
 * Keeps the running tweens in one shared list and advances them from a loop hook that the first
 * Add installs. Callbacks may add, adopt or kill tweens while Update or Complete walks the list,
 * so Kill and Adopt leave dead entries in place and Prune removes them after the outermost walk.
 * The list shares ownership: an adopted tween lives on through its sequence.
 */
#include "engine/animation/tweens/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/loop.h"

namespace harrow {
namespace {

struct System {
    std::vector<std::shared_ptr<Tween>> running;
    int hook = 0;
    // Above 0 while the list is being walked; pruning waits for the walk to end.
    int walking = 0;
};

System& State() {
    static System system;
    return system;
}

void Prune(System& s) {
    std::erase_if(s.running, [](const std::shared_ptr<Tween>& t) { return !t || !t->IsActive(); });
}

// A tween that throws is killed, so it cannot throw again next frame, and the others still get
// their step. Catching here also lets Update reach its --walking; a count stuck above 0 would make
// later updates return at once.
void AdvanceGuarded(Tween& tween, float seconds) {
    try {
        tween.Advance(seconds);
    } catch (const std::exception& e) {
        Log::Exception(e, "tween callback");
        tween.Kill();
    }
}

}  // namespace

void Tweens::Add(std::shared_ptr<Tween> tween) {
    System& s = State();
    if (!s.hook) {
        s.hook = Loop::AddHook(LoopPhase::AfterUpdate, [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
        Loop::Resetting().Add([] { Clear(); });
    }
    s.running.push_back(std::move(tween));
}

void Tweens::Adopt(Tween& tween) {
    for (auto& t : State().running) {
        // Nulled rather than erased, so the indexes of a walk in progress stay valid. The caller
        // must already share ownership, as this may drop the last other pointer.
        if (t.get() == &tween) t.reset();
    }
}

TweenSequence& Tweens::Sequence() {
    auto sequence = std::make_shared<TweenSequence>();
    TweenSequence& made = *sequence;
    Add(std::move(sequence));
    return made;
}

int Tweens::Kill(int64_t id) {
    int count = 0;
    for (auto& t : State().running) {
        if (t && t->IsActive() && t->HasId() && t->Id() == id) {
            t->Kill();
            count++;
        }
    }
    return count;
}

int Tweens::Kill(const Object& target) {
    int count = 0;
    for (auto& t : State().running) {
        if (t && t->IsActive() && t->IsTargeting(target)) {
            t->Kill();
            count++;
        }
    }
    return count;
}

int Tweens::Complete(int64_t id) {
    // Completion callbacks may add tweens: walk by index over the tweens that were there.
    System& s = State();
    auto& running = s.running;
    int count = 0;
    const size_t n = running.size();
    s.walking++;
    for (size_t i = 0; i < n && i < running.size(); i++) {
        std::shared_ptr<Tween> t = running[i];
        if (!t || !t->IsActive() || !t->HasId() || t->Id() != id) continue;
        t->Complete();
        count++;
    }
    // Called from a callback inside Update, walking goes 1, 2, 1 and the prune is left to Update.
    if (--s.walking == 0) Prune(s);
    return count;
}

bool Tweens::IsTweening(int64_t id) {
    for (auto& t : State().running) {
        if (t && t->IsActive() && t->HasId() && t->Id() == id) return true;
    }
    return false;
}

int Tweens::Count() {
    int count = 0;
    for (auto& t : State().running) count += t && t->IsActive() ? 1 : 0;
    return count;
}

void Tweens::Clear() {
    State().running.clear();
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    System& s = State();
    if (s.walking > 0) return;  // a callback that asks for another frame gets none
    s.walking++;
    // Tweens that callbacks append past n wait for the next update. The second bound in the loop
    // ends the walk if a callback clears the list.
    const size_t n = s.running.size();
    for (size_t i = 0; i < n && i < s.running.size(); i++) {
        std::shared_ptr<Tween> t = s.running[i];  // a copy: callbacks may grow the list
        if (!t || !t->IsActive()) continue;
        AdvanceGuarded(*t, t->Unscaled() ? unscaledDelta : scaledDelta);
    }
    if (--s.walking == 0) Prune(s);
}

}  // namespace harrow
