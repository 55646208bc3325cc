// Event<Args...>: a multicast callback. Subscribers are called in the order they were added, duplicates
// included; a raise walks a snapshot, so handlers may add or remove subscribers (themselves too) while it runs,
// and a subscriber removed mid-raise is still called by that raise. A subscriber that is an Object is skipped
// once destroyed. Removal by (object, method) takes the last equal pair. Raising allocates nothing.
//
// Copying an object that holds an Event gives an Event with no subscribers: listeners belong to the original.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace harrow {

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // A method of an object; removable by the same pair.
    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        Slot slot;
        slot.object = object;
        slot.life = LifeOf(object);
        static_assert(sizeof(method) <= sizeof(slot.method));
        std::memcpy(slot.method.data(), &method, sizeof(method));
        slot.methodType = TypeTag<T>();
        slot.invoke = [](const Slot& s, Args... args) {
            void (T::*m)(Args...);
            std::memcpy(&m, s.method.data(), sizeof(m));
            (static_cast<T*>(const_cast<void*>(s.object))->*m)(args...);
        };
        Mutable().push_back(std::move(slot));
    }

    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        if (!slots_) return;
        std::array<unsigned char, kMethodBytes> bytes{};
        std::memcpy(bytes.data(), &method, sizeof(method));
        for (size_t i = slots_->size(); i-- > 0;) {
            const Slot& s = (*slots_)[i];
            if (s.object == object && s.methodType == TypeTag<T>() && s.method == bytes) {
                auto& list = Mutable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    // A function object that lives as long as `owner`; RemoveAll(owner) drops it. Returns an id for Remove(id).
    template <class F>
    int Add(const Object* owner, F&& fn) {
        Slot slot;
        slot.object = owner;
        slot.life = owner ? owner->Core() : nullptr;
        slot.fn = std::make_shared<std::function<void(Args...)>>(std::forward<F>(fn));
        slot.invoke = [](const Slot& s, Args... args) { (*s.fn)(args...); };
        slot.id = ++lastId_;
        Mutable().push_back(std::move(slot));
        return slot.id;
    }

    // A free-standing function object; removable only by its id.
    template <class F>
    int Add(F&& fn) {
        return Add(static_cast<const Object*>(nullptr), std::forward<F>(fn));
    }

    void Remove(int id) {
        if (!slots_ || id == 0) return;
        for (size_t i = slots_->size(); i-- > 0;) {
            if ((*slots_)[i].id == id) {
                auto& list = Mutable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    // Every subscription of one object, methods and function objects alike.
    void RemoveAll(const void* object) {
        if (!slots_) return;
        bool any = false;
        for (const Slot& s : *slots_) any = any || s.object == object;
        if (!any) return;
        auto& list = Mutable();
        std::erase_if(list, [&](const Slot& s) { return s.object == object; });
    }

    void Clear() { slots_.reset(); }
    bool Empty() const { return !slots_ || slots_->empty(); }
    int Count() const { return slots_ ? static_cast<int>(slots_->size()) : 0; }

    void Raise(Args... args) const {
        std::shared_ptr<const std::vector<Slot>> snapshot = slots_;
        if (!snapshot) return;
        for (const Slot& s : *snapshot) {
            if (s.life && s.life->destroyed) continue;
            s.invoke(s, args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    static constexpr size_t kMethodBytes = 16;

    struct Slot {
        const void* object = nullptr;
        std::shared_ptr<ObjectCore> life;
        std::array<unsigned char, kMethodBytes> method{};
        const void* methodType = nullptr;
        void (*invoke)(const Slot&, Args...) = nullptr;
        std::shared_ptr<std::function<void(Args...)>> fn;
        int id = 0;
    };

    template <class T>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }

    template <class T>
    static std::shared_ptr<ObjectCore> LifeOf(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object ? object->Core() : nullptr;
        } else if constexpr (std::is_polymorphic_v<T>) {
            auto* o = dynamic_cast<const Object*>(object);
            return o ? o->Core() : nullptr;
        } else {
            return nullptr;
        }
    }

    // Copy on write: a raise in progress keeps its own snapshot.
    std::vector<Slot>& Mutable() {
        if (!slots_) {
            slots_ = std::make_shared<std::vector<Slot>>();
        } else if (slots_.use_count() > 1) {
            slots_ = std::make_shared<std::vector<Slot>>(*slots_);
        }
        return *slots_;
    }

    std::shared_ptr<std::vector<Slot>> slots_;
    int lastId_ = 0;
};

}  // namespace harrow
