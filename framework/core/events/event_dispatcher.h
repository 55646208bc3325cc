// A process-wide event bus keyed by event class: listeners register a method of theirs for one class, and a
// raise calls the listeners of exactly the raised object's class (never those of its bases). The meta-game
// raises its change events here; screens listen while they exist and must remove themselves when they go.
//
// A listener is (object, method): registering the same pair twice keeps one. A raise calls the listeners as
// they stood when it began, in registration order; a listener removed meanwhile is still called, one added
// meanwhile waits for the next raise. A destroyed scene object's listener is skipped. Main thread only.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace harrow {

class BaseEvent {
public:
    virtual ~BaseEvent() = default;
};

class EventDispatcher {
public:
    // The untyped listener, as the chains hold it.
    using EventDelegate = std::function<void(const BaseEvent&)>;

    static EventDispatcher& Instance();

    template <class E, class Owner>
    static void AddListener(Owner* object, void (Owner::*method)(const E&)) {
        static_assert(std::is_base_of_v<BaseEvent, E>);
        Key key = MakeKey<E>(object, method);
        if (Find(key) >= 0) return;
        auto listener = std::make_shared<Listener>();
        listener->key = key;
        listener->life = LifeOf(object);
        listener->call = [object, method](const BaseEvent& e) { (object->*method)(static_cast<const E&>(e)); };
        Add(std::move(listener));
    }

    template <class E, class Owner>
    static void RemoveListener(Owner* object, void (Owner::*method)(const E&)) {
        Remove(MakeKey<E>(object, method));
    }

    // Calls the chain of the event's exact class; nothing when it has none. A throwing listener ends the raise.
    static void Raise(const BaseEvent& e);
    static int DelegateLookupCount();

private:
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 16> method{};
        const void* methodType = nullptr;
        std::type_index event = typeid(void);
        bool operator==(const Key&) const = default;
    };
    struct Listener {
        Key key;
        std::shared_ptr<ObjectCore> life;
        EventDelegate call;
    };
    using Chain = std::vector<std::shared_ptr<const Listener>>;

    template <class E, class Owner>
    static Key MakeKey(Owner* object, void (Owner::*method)(const E&)) {
        static_assert(sizeof(method) <= 16);
        static const char tag = 0;
        Key key;
        key.object = object;
        std::memcpy(key.method.data(), &method, sizeof(method));
        key.methodType = &tag;
        key.event = typeid(E);
        return key;
    }
    template <class Owner>
    static std::shared_ptr<ObjectCore> LifeOf(Owner* object) {
        if constexpr (std::is_polymorphic_v<Owner>) {
            auto* o = dynamic_cast<const Object*>(object);
            return o ? o->Core() : nullptr;
        } else {
            return nullptr;
        }
    }

    static int Find(const Key& key);
    static void Add(std::shared_ptr<const Listener> listener);
    static void Remove(const Key& key);

    // Chains are replaced, never edited, so that a raise in progress keeps the one it began with.
    static std::map<std::type_index, std::shared_ptr<const Chain>>& delegates();
    static std::vector<Key>& delegateLookup();
};

}  // namespace harrow
