/*
 * Reads a sprite list from JSON text and checks its lookups by index and by name, including the
 * fallback to a default sprite. The fixture owns the sprites and registers a loader that finds
 * them by path, so the "@" references in the JSON resolve without files. Loader and resources are
 * global, so TearDown must drop them before the sprites are destroyed.
 */
#include <map>
#include <memory>
#include <string>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "framework/core/assets_list.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

// Sprites made in memory and served to "@path" references, as the drawing layer serves files.
class SpritesListTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        for (const char* path : {"Icons/icon_gold", "Icons/icon_gem", "Icons/missing"}) {
            // Cuts off the six characters of "Icons/", so the sprite's name is the last part of
            // its path.
            std::string name = std::string(path).substr(6);
            sprites[path] = std::make_unique<Sprite>(name, nullptr, Rect{0, 0, 64, 64}, SpriteSettings{});
        }
        Resources::RegisterLoader(typeid(Sprite), [this](std::string_view path) -> std::shared_ptr<Object> {
            auto found = sprites.find(std::string(path));
            if (found == sprites.end()) return nullptr;
            // Aliasing an empty owner gives a pointer that is not null but owns nothing, so
            // releasing the resource never deletes a sprite that the map's unique_ptr holds.
            return std::shared_ptr<Object>(std::shared_ptr<Object>{}, found->second.get());
        });
    }
    void TearDown() override {
        // Drops the loaded resources while the sprites they point to still exist.
        Resources::UnloadAll();
        // The loader points into this fixture's sprites.
        Resources::RegisterLoader(typeid(Sprite), [](std::string_view) { return std::shared_ptr<Object>(); });
        CoreTest::TearDown();
    }
    Sprite* At(const char* path) { return sprites.at(path).get(); }

    std::map<std::string, std::unique_ptr<Sprite>> sprites;
};

TEST_F(SpritesListTest, ADesignersListFindsItsIconsAndFallsBackToTheDefault) {
    SpritesList icons;
    // The null entry keeps its place in the list, so the gem stays at index 2 and the size is 3.
    ASSERT_TRUE(ReadDataAsset("GeneralAssets", R"({"source":["@Icons/icon_gold",null,"@Icons/icon_gem"],
                                                  "defaultAsset":"@Icons/missing"})",
                              icons));
    ASSERT_EQ(icons.source.size(), 3u);
    struct Case {
        int index;
        Sprite* expected;
    };
    // Index 1 returns the empty entry itself; only 3 and -1, outside the list, give the default.
    // The index operator below must agree with GetAsset.
    for (Case c : {Case{0, At("Icons/icon_gold")}, Case{1, nullptr}, Case{2, At("Icons/icon_gem")},
                   Case{3, At("Icons/missing")}, Case{-1, At("Icons/missing")}}) {
        EXPECT_EQ(icons.GetAsset(c.index).TryGet(), c.expected) << c.index;
        EXPECT_EQ(icons[c.index].TryGet(), c.expected) << c.index;
    }
    EXPECT_TRUE(Logged("Index 3 Sprite is invalid!"));
    EXPECT_EQ(icons.GetAsset("ICON_GEM").TryGet(), At("Icons/icon_gem"));  // the empty entry is skipped
    // Unlike GetAsset by name, this lookup respects case, and it reports a miss as -1 without a
    // fallback.
    EXPECT_EQ(icons.GetAssetIndex("ICON_GEM"), -1);
    EXPECT_EQ(icons.GetAssetIndex("icon_gem"), 2);
    EXPECT_EQ(icons.GetAsset("chest").TryGet(), At("Icons/missing"));
    EXPECT_TRUE(Logged("Not found Sprite with name chest"));
    EXPECT_TRUE(icons.showBox());
    EXPECT_FALSE(icons.readonly());
}

TEST_F(SpritesListTest, AListWithoutADefaultGivesNothingForAMiss) {
    SpritesList empty;
    // With no default set, a miss yields an empty reference, which tests as false.
    EXPECT_FALSE(empty.GetAsset(0));
    EXPECT_FALSE(empty.GetAsset("icon_gold"));
    SpritesList broken;
    // A reference that the loader cannot resolve makes the whole read fail, whereas a plain null
    // entry is allowed.
    EXPECT_FALSE(ReadDataAsset("GeneralAssets", R"({"source":["@Icons/nowhere"]})", broken));
}

}  // namespace
}  // namespace harrow
