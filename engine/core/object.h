// The base of everything a scene holds (objects, components, assets that scenes point at), and Ref<T>,
// the checked handle that is the only way one of them keeps another.
//
// An object owns a small shared core. Destroying the object marks the core; every Ref to it then tests false,
// and using it throws DeadReference. A Ref that was never set is "really null", which differs from one whose
// target has gone.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace harrow {

class Object;

struct ObjectCore {
    Object* target = nullptr;
    bool destroyed = false;
};

// Thrown on use of a Ref whose target has been destroyed, or of one that was never set.
class DeadReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    // Objects come from slabs by size, so that many objects of one kind lie together (see object.cpp).
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    // Non-zero and never reused within a process.
    int GetInstanceId() const { return instanceId_; }
    bool IsDestroyed() const { return core_->destroyed; }
    const std::shared_ptr<ObjectCore>& Core() const { return core_; }

protected:
    // Called by the owner when the object's life ends; Refs test false from here on.
    void MarkDestroyed() { core_->destroyed = true; }

private:
    std::shared_ptr<ObjectCore> core_;
    int instanceId_;
};

// Untyped part of Ref, used by the field visitors that read, write and remap references.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* o) : core_(o ? o->Core() : nullptr) {}

    explicit operator bool() const { return core_ && !core_->destroyed; }
    // True only for a Ref that was never given a target; a destroyed target is not "really null".
    bool IsReallyNull() const { return !core_; }
    Object* RawObject() const { return core_ && !core_->destroyed ? core_->target : nullptr; }
    const std::shared_ptr<ObjectCore>& Core() const { return core_; }
    void Reset() { core_.reset(); }
    // Points at another object; used by the field visitors that resolve and remap references.
    void Retarget(const Object* o) { Assign(o); }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.core_ == b.core_; }

protected:
    [[noreturn]] void ThrowDead() const;
    void Assign(const Object* o) { core_ = o ? o->Core() : nullptr; }

    std::shared_ptr<ObjectCore> core_;
};

template <class T>
class Ref : public RefBase {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(AsObject(p)) {}
    Ref(T& p) : RefBase(AsObject(&p)) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) {
        core_ = o.Core();
    }

    Ref& operator=(T* p) {
        Assign(AsObject(p));
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    // The target, or nullptr when it is absent or destroyed.
    T* TryGet() const { return *this ? Cast() : nullptr; }
    // The target; throws DeadReference when it is absent or destroyed.
    T* Get() const {
        if (!*this) ThrowDead();
        return Cast();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Core() == b.Core(); }

    // Builds a typed Ref from any Ref; empty when the target is not a T.
    template <class U>
    static Ref From(const Ref<U>& o) {
        Ref r;
        if (o && dynamic_cast<T*>(o.RawObject())) r.core_ = o.Core();
        return r;
    }

private:
    static const Object* AsObject(T* p) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return p;
        } else {
            return dynamic_cast<const Object*>(p);
        }
    }
    T* Cast() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(core_->target);
        } else {
            return dynamic_cast<T*>(core_->target);
        }
    }
};

}  // namespace harrow
