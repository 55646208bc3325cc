/*
 * Drives coroutines through one process-wide list of entries. Start hands a coroutine to Register,
 * which lists it and runs its first step at once. A co_await stores what the routine waits for in
 * its promise, and the two resume passes read that back through Due and step the entries that are
 * ready. Ending a routine only marks its entry; Sweep destroys marked and finished frames once no
 * step or pass is in progress, since such a frame may still be on the call stack.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace harrow {
namespace {

struct Entry {
    Routine::Handle handle;
    Ref<Component> owner;
    // Tells a routine started without an owner from one whose owner is gone: OwnerAlive accepts
    // the first and rejects the second.
    bool hasOwner = false;
    bool cancelled = false;
    bool running = false;
    int parentId = 0;  // resumed when this one ends
};

struct Runner {
    // Held by pointer so that an Entry keeps its address when a step starts another routine and
    // the vector grows; Step and ResumeDue hold references across such steps.
    std::vector<std::unique_ptr<Entry>> entries;
    int lastId = 0;
    int depth = 0;  // resumes in progress; entries are freed only at depth 0

    Entry* Find(int id) {
        for (auto& e : entries) {
            if (e->handle && e->handle.promise().id == id) return e.get();
        }
        return nullptr;
    }
};

Runner& Get() {
    static Runner runner;
    return runner;
}

bool OwnerAlive(const Entry& e) {
    if (!e.hasOwner) return true;
    const Component* c = e.owner.TryGet();
    return c && c->Owner().ActiveInHierarchy();
}

void Sweep() {
    Runner& r = Get();
    if (r.depth > 0) return;
    std::erase_if(r.entries, [](const std::unique_ptr<Entry>& e) {
        if (!e->cancelled && !e->handle.done()) return false;
        e->handle.destroy();
        return true;
    });
}

void Finish(Entry& e);

// Runs one step; reports an escaping exception and ends the routine.
void Step(Entry& e) {
    Runner& r = Get();
    e.running = true;
    r.depth++;
    // Cleared before the resume so that no old wait lingers; the next co_await sets a new one
    // while the body runs.
    e.handle.promise().wait = RoutineWait::None;
    e.handle.resume();
    r.depth--;
    e.running = false;
    if (e.handle.done()) Finish(e);
}

void Finish(Entry& e) {
    if (auto ex = e.handle.promise().exception) {
        e.handle.promise().exception = nullptr;
        try {
            std::rethrow_exception(ex);
        } catch (const std::exception& err) {
            const Component* owner = e.owner.TryGet();
            Log::Exception(err, owner ? "routine of " + owner->Type().name : std::string("routine"));
        } catch (...) {
            Log::Write(LogType::Exception, "unknown exception", "routine");
        }
    }
    e.cancelled = true;
    if (e.parentId != 0) {
        Entry* parent = Get().Find(e.parentId);
        // A parent that is still running is inside the co_await that started this child.
        // ChildAwaiter::await_suspend lets it go on, so resuming it here as well would advance it
        // twice.
        if (parent && !parent->cancelled && !parent->running && OwnerAlive(*parent)) Step(*parent);
    }
}

bool Due(const Entry& e, bool endOfFrame) {
    const auto& p = e.handle.promise();
    switch (p.wait) {
        case RoutineWait::NextFrame:
            // With frame 10 recorded, the test fails for the rest of frame 10 and first holds at
            // 11.
            return !endOfFrame && Time::FrameCount() > p.frame;
        case RoutineWait::EndOfFrame:
            return endOfFrame;
        case RoutineWait::ScaledTime:
            return !endOfFrame && Time::TimeSinceStart() >= p.until;
        case RoutineWait::RealTime:
            return !endOfFrame && Time::RealtimeSinceStartup() >= p.until;
        case RoutineWait::Condition:
            return !endOfFrame && (!p.condition || p.condition());
        case RoutineWait::Child:
            return false;
        case RoutineWait::None:
            return !endOfFrame;
    }
    return false;
}

void ResumeDue(bool endOfFrame) {
    Runner& r = Get();
    r.depth++;  // nothing is freed while this walk runs
    // Routines started during the walk are appended past count. They have already run their first
    // step, so they wait for a later pass.
    const size_t count = r.entries.size();
    for (size_t i = 0; i < count && i < r.entries.size(); i++) {
        Entry& e = *r.entries[i];
        if (e.cancelled || e.running || e.handle.done()) continue;
        if (!OwnerAlive(e)) {
            // An inactive owner ends the routine for good rather than pausing it, so reactivating
            // the object does not bring it back.
            e.cancelled = true;
            continue;
        }
        bool due = false;
        try {
            due = Due(e, endOfFrame);
        } catch (const std::exception& err) {
            Log::Exception(err, "routine condition");
            e.cancelled = true;
        }
        if (due) Step(e);
    }
    r.depth--;
    Sweep();
}

int Register(Routine::Handle h, const Component* owner, int parentId) {
    Runner& r = Get();
    auto e = std::make_unique<Entry>();
    e->handle = h;
    e->hasOwner = owner != nullptr;
    if (owner) e->owner = const_cast<Component*>(owner);
    e->parentId = parentId;
    // Ids count up from 1, which leaves 0 free to mean no parent in an entry and no routine in
    // Routines::Start.
    const int id = ++r.lastId;
    h.promise().id = id;
    h.promise().owner = owner;
    Entry& entry = *e;
    r.entries.push_back(std::move(e));
    Step(entry);
    // The step may have ended the routine; the sweep then frees its frame, so the id was read before.
    Sweep();
    return id;
}

}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    wait = RoutineWait::NextFrame;
    frame = Time::FrameCount();
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    wait = RoutineWait::EndOfFrame;
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    wait = RoutineWait::ScaledTime;
    // At 2.0 s of scaled time, Seconds{0.5f} gives 2.5, and the first frame pass at or after that
    // resumes the routine.
    until = Time::TimeSinceStart() + s.value;
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
    wait = RoutineWait::RealTime;
    until = Time::RealtimeSinceStartup() + s.value;
    return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Until u) {
    wait = RoutineWait::Condition;
    condition = std::move(u.done);
    return {};
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    // Release takes the frame out of the child Routine, whose destructor would otherwise destroy
    // it while the list still holds it.
    return ChildAwaiter{child.Release(), Handle::from_promise(*this)};
}

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    promise_type& p = parent.promise();
    p.wait = RoutineWait::Child;
    // A child that ends in its first step is still listed afterwards, because the parent's own
    // step keeps depth above 0 and Sweep frees nothing. Finding it cancelled returns false, which
    // continues the parent without suspending it.
    int childId = Register(child, p.owner, p.id);
    p.childId = childId;
    // The child ran its first step; when it already ended, the parent goes straight on.
    Entry* e = Get().Find(childId);
    if (!e || e->cancelled) {
        p.wait = RoutineWait::None;
        return false;
    }
    return true;
}

int Routines::Start(Routine routine, const Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (owner && !owner->Owner().ActiveInHierarchy()) {
        Log::Warning("a routine cannot start on inactive object " + owner->Owner().Name());
        h.destroy();
        return 0;
    }
    return Register(h, owner, 0);
}

void Routines::Stop(int id) {
    // A routine that stops itself runs on to its next suspension; the mark only keeps it from
    // being resumed again.
    if (Entry* e = Get().Find(id)) e->cancelled = true;
    Sweep();
}

void Routines::StopAllOf(const Component* owner) {
    bool any = false;
    for (auto& e : Get().entries) {
        // Compares addresses without reading the owner. Children carry their parent's owner and
        // are stopped too; a null owner matches nothing.
        if (e->hasOwner && e->handle && e->handle.promise().owner == owner) {
            e->cancelled = true;
            any = true;
        }
    }
    if (any) Sweep();
}

bool Routines::IsRunning(int id) {
    Entry* e = Get().Find(id);
    return e && !e->cancelled && !e->handle.done();
}

int Routines::Count() {
    int n = 0;
    for (auto& e : Get().entries) n += (!e->cancelled && !e->handle.done()) ? 1 : 0;
    return n;
}

void Routines::ResumeFrame() {
    ResumeDue(false);
}
void Routines::ResumeEndOfFrame() {
    ResumeDue(true);
}

void Routines::Clear() {
    Runner& r = Get();
    for (auto& e : r.entries) e->cancelled = true;
    if (r.depth == 0) Sweep();
}

}  // namespace harrow
