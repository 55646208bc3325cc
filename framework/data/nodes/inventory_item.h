// The item of an inventory: IInventoryItem is what an inventory needs of its items, InventoryItem the plain
// record that game item types derive from (adding fields after "b", "id", "r", "l", "q"). Items are shared:
// the inventory holds them and screens edit them in place.
#pragma once

#include "engine/core/fields.h"

namespace harrow {

class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    virtual int Id() const = 0;
    virtual void Id(int value) = 0;
    virtual int BaseId() const = 0;
    virtual void BaseId(int value) = 0;
    virtual int Rarity() const = 0;
    virtual void Rarity(int value) = 0;
    virtual int Level() const = 0;
    virtual void Level(int value) = 0;
    virtual int Quantity() const = 0;
    virtual void Quantity(int value) = 0;
    virtual int CompareTo(const IInventoryItem& other) const = 0;
};

class InventoryItem : public IInventoryItem {
public:
    FIELDS(b, id, r, l, q)

    InventoryItem() = default;

    int Id() const override { return id; }
    void Id(int value) override { id = value; }
    int BaseId() const override { return b; }
    void BaseId(int value) override { b = value; }
    int Rarity() const override { return r; }
    void Rarity(int value) override { r = value; }
    int Level() const override { return l; }
    void Level(int value) override { l = value; }
    int Quantity() const override { return q; }
    void Quantity(int value) override { q = value; }
    // By id, then rarity, then level, each ascending.
    int CompareTo(const IInventoryItem& other) const override;

    int b = 0;
    int id = 0;
    int r = 0;
    int l = 0;
    int q = 0;
};

}  // namespace harrow
