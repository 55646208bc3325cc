/*
 * Fills the picture lists of the asset collection by hand and looks up ids inside and just outside
 * them, expecting null wherever a list has no entry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/images/sprite.h"
#include "tools/editor/screens/create_map_assets_collection.h"

namespace harrow {
namespace {

// Lists of stand-in pictures: the lookups only index them, so any sprites tell the entries apart.
TEST(MapAssets, PicturesAreLookedUpOneBasedWithMountsAboveNineHundredNinetyNine) {
    // Owns the sprites. The refs and the collection are declared later, so they are destroyed
    // before the sprites they point at.
    std::vector<std::unique_ptr<Sprite>> owned;
    std::vector<Ref<Sprite>> sprites;
    for (const char* name : {"a", "b", "c"}) {
        owned.push_back(std::make_unique<Sprite>(name, nullptr, Rect{0, 0, 1, 1}, SpriteSettings{}));
        sprites.emplace_back(owned.back().get());
    }
    CreateMapAssetsCollection assets;
    assets.iconUnit.Init({sprites[0], sprites[1]}, sprites[2]);
    assets.iconMount.Init({sprites[1], sprites[2]}, sprites[0]);
    assets.iconDoor.Init({sprites[2]}, sprites[0]);
    struct Case {
        int id;
        Sprite* unit;
    };
    // Ids count from 1, so 1 finds sprites[0] while 0 and 3 miss. From 1000 up the mount list
    // answers by the remainder: 1002 is its second entry, sprites[2], and 1000 and 2003 miss.
    const Case cases[] = {{1, sprites[0].TryGet()},    {2, sprites[1].TryGet()},    {3, nullptr},    {0, nullptr},
                          {2001, sprites[1].TryGet()}, {1002, sprites[2].TryGet()}, {2003, nullptr}, {1000, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(assets.GetIconUnit(c.id), c.unit) << c.id;
    EXPECT_EQ(assets.GetIconDoor(1), sprites[2].TryGet());
    EXPECT_EQ(assets.GetIconDoor(2), nullptr) << "never the list's default";
    EXPECT_EQ(assets.GetIconBarrier1002(1), nullptr);
    EXPECT_EQ(assets.GetObj1002(1), nullptr);
}

}  // namespace
}  // namespace harrow
