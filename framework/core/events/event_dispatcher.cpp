/*
 * Routes an event object to the listeners registered for its exact class. Two process-wide stores
 * work together: a map from class to an immutable chain of listeners, which Raise walks, and a
 * flat list of keys, which Find searches to detect duplicates. Add and Remove must change both, or
 * a listener could be called yet count as unregistered.
 */
#include "framework/core/events/event_dispatcher.h"

#include <algorithm>

namespace harrow {

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher instance;
    return instance;
}

std::map<std::type_index, std::shared_ptr<const EventDispatcher::Chain>>& EventDispatcher::delegates() {
    // Built on first use, so listeners registered during static initialisation find it ready.
    static std::map<std::type_index, std::shared_ptr<const Chain>> chains;
    return chains;
}

std::vector<EventDispatcher::Key>& EventDispatcher::delegateLookup() {
    static std::vector<Key> lookup;
    return lookup;
}

int EventDispatcher::Find(const Key& key) {
    const auto& lookup = delegateLookup();
    auto found = std::find(lookup.begin(), lookup.end(), key);
    return found == lookup.end() ? -1 : static_cast<int>(found - lookup.begin());
}

void EventDispatcher::Add(std::shared_ptr<const Listener> listener) {
    auto& slot = delegates()[listener->key.event];
    // Copies the chain before adding to it, since a raise in progress may still be walking the old
    // one.
    auto chain = slot ? std::make_shared<Chain>(*slot) : std::make_shared<Chain>();
    delegateLookup().push_back(listener->key);
    chain->push_back(std::move(listener));
    slot = std::move(chain);
}

void EventDispatcher::Remove(const Key& key) {
    int index = Find(key);
    if (index < 0) return;
    auto found = delegates().find(key.event);
    if (found != delegates().end()) {
        auto chain = std::make_shared<Chain>(*found->second);
        std::erase_if(*chain, [&](const std::shared_ptr<const Listener>& l) { return l->key == key; });
        if (chain->empty()) {
            // A class without listeners has no map entry, so Raise can stop at its lookup.
            delegates().erase(found);
        } else {
            found->second = std::move(chain);
        }
    }
    // The index from Find still holds here, because only the chains have changed since.
    delegateLookup().erase(delegateLookup().begin() + index);
}

void EventDispatcher::Raise(const BaseEvent& e) {
    auto found = delegates().find(typeid(e));
    if (found == delegates().end()) return;
    // Sharing ownership keeps this chain alive when a listener adds or removes others and the
    // map's entry is replaced or erased.
    std::shared_ptr<const Chain> snapshot = found->second;
    for (const auto& listener : *snapshot) {
        if (listener->life && listener->life->destroyed) continue;
        listener->call(e);
    }
}

int EventDispatcher::DelegateLookupCount() {
    return static_cast<int>(delegateLookup().size());
}

}  // namespace harrow
