/*
 * Packs named images into atlas pages in two stages. Pack works on pixels alone, choosing a page
 * and a place for each source; Build then turns the pages into textures and the placements into
 * sprites. Placements are stored by source index rather than packing order, which is what lets
 * Build pair them with the sources again.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <numeric>

#include "engine/render/atlas_packer.h"
#include "engine/render/render_device.h"
#include "engine/render/render_error.h"

namespace harrow {

Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const auto& s : sprites) {
        // The first match wins when several sprites share a name.
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

namespace {

// The first page with room for a w x h cell, a new page when none has; answers the page and the cell's corner.
std::pair<size_t, Vector2Int> FindRoom(std::vector<AtlasPacker>& packers, PackedAtlas& out, int w, int h,
                                       int pageSize) {
    for (size_t page = 0; page < packers.size(); ++page) {
        if (std::optional<Vector2Int> at = packers[page].Insert(w, h)) return {page, *at};
    }
    // Packers and pages grow together, so one index serves both.
    packers.emplace_back(pageSize, pageSize);
    out.pages.emplace_back(pageSize, pageSize);
    // The result is used unchecked: Pack has already refused cells larger than a page, so one on a
    // new, empty page must fit.
    return {packers.size() - 1, *packers.back().Insert(w, h)};
}

}  // namespace

// Tallest first, each sprite on the first page with room for it and its padding.
PackedAtlas SpriteAtlasBuilder::Pack() const {
    std::vector<size_t> order(sources_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The sort is stable, so images of equal height keep the order they were added in and the same
    // input gives the same layout.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sources_[a].image.Height() > sources_[b].image.Height(); });

    PackedAtlas out;
    out.placements.resize(sources_.size());
    std::vector<AtlasPacker> packers;
    for (size_t index : order) {
        const SpriteSource& src = sources_[index];
        int w = src.image.Width() + 2 * kPadding;
        int h = src.image.Height() + 2 * kPadding;
        // The limit applies to the padded size, so an image can be refused although its own size,
        // the one in the message, is within the page. An empty image ends here too.
        if (src.image.Empty() || w > pageSize_ || h > pageSize_) {
            throw RenderError("sprite " + src.name + " (" + std::to_string(src.image.Width()) + "x" +
                              std::to_string(src.image.Height()) + ") does not fit an atlas page of " +
                              std::to_string(pageSize_));
        }
        auto [page, at] = FindRoom(packers, out, w, h, pageSize_);
        int x = at.x + kPadding;
        int y = at.y + kPadding;
        out.pages[page].Paste(src.image, x, y, kPadding / 2);
        // The rectangle covers the image without its padding, in page pixels.
        out.placements[index] = {static_cast<int>(page),
                                 Rect{static_cast<float>(x), static_cast<float>(y),
                                      static_cast<float>(src.image.Width()), static_cast<float>(src.image.Height())}};
    }
    return out;
}

SpriteAtlas SpriteAtlasBuilder::Build(RenderDevice& device, const std::string& atlasName) {
    PackedAtlas packed = Pack();
    SpriteAtlas atlas;
    for (size_t i = 0; i < packed.pages.size(); ++i) {
        atlas.pages.push_back(device.CreateTexture(std::move(packed.pages[i]), atlasName + "#" + std::to_string(i)));
    }
    for (size_t i = 0; i < sources_.size(); ++i) {
        const PackedAtlas::Placement& p = packed.placements[i];
        // Sprites point at textures owned by atlas.pages, so they must not be used after the atlas
        // is gone.
        atlas.sprites.push_back(std::make_unique<Sprite>(
            sources_[i].name, atlas.pages[static_cast<size_t>(p.page)].get(), p.pixelRect, sources_[i].settings));
    }
    // Reached only on success: when Pack throws, the sources are still in the builder. A second
    // Build without new sources gives an empty atlas.
    sources_.clear();
    return atlas;
}

}  // namespace harrow
