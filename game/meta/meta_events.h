// The change events of the meta-game model, raised on the framework's event dispatcher after the data changed,
// so a listener reads the new state. The home screens listen; the model never listens to its own events.
#pragma once

#include "framework/core/events/event_dispatcher.h"

namespace harrow {

struct CurrencyChangedEvent : BaseEvent {
    CurrencyChangedEvent(int id_, int addedValue_, int newValue_)
        : id(id_), addedValue(addedValue_), newValue(newValue_) {}
    int id;
    // The amount added; for a set, the new value.
    int addedValue;
    int newValue;
};

// Events that carry one id.
struct IdEvent : BaseEvent {
    explicit IdEvent(int id_) : id(id_) {}
    int id;
};

struct MapUnlockedEvent : IdEvent {
    using IdEvent::IdEvent;
};
struct MapCompletedEvent : IdEvent {
    using IdEvent::IdEvent;
};
struct HeroUnlockedEvent : IdEvent {
    using IdEvent::IdEvent;
};
// The inventory id of the new item.
struct EquipmentCraftedEvent : IdEvent {
    using IdEvent::IdEvent;
};
struct EquipmentUpgradedEvent : IdEvent {
    using IdEvent::IdEvent;
};
// 1 shop, 2 talent, 3 equipment.
struct FeatureUnlockedEvent : IdEvent {
    using IdEvent::IdEvent;
};

struct EquipmentEquippedEvent : BaseEvent {
    EquipmentEquippedEvent(int id_, int slot_) : id(id_), slot(slot_) {}
    int id;
    int slot;
};
struct EquipmentUnEquippedEvent : BaseEvent {
    EquipmentUnEquippedEvent(int id_, int slot_) : id(id_), slot(slot_) {}
    int id;
    int slot;
};

struct PlayerExpChangedEvent : BaseEvent {};
struct PlayerLevelChangedEvent : BaseEvent {};
struct NewDayCheckinEvent : BaseEvent {};

}  // namespace harrow
