// An image on the renderer: an atlas page, a glyph page or a render target. Owned by whoever loaded it (the
// asset store, a font, a render target); sprites point at it with a Ref. Its pixels live only on the renderer:
// the grey copy (disabled buttons) and the inverted copy (the second pass of a two-colour tint) are made on first
// use from pixels read back, so a page costs no memory of its own beside the renderer's.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/images/pixel_image.h"

struct SDL_Texture;

namespace harrow {

struct RendererCore;

enum class TextureVariant : uint8_t { Normal = 0, Grey = 1, Inverted = 2, InvertedGrey = 3 };

class Texture : public Object {
public:
    // Uploads the pixels; throws RenderError naming the texture when the renderer refuses.
    Texture(std::shared_ptr<RendererCore> core, PixelImage pixels, std::string name);
    // A drawable target of the given size (it has no grey or inverted copy).
    Texture(std::shared_ptr<RendererCore> core, int width, int height, std::string name);
    // A texture whose pixels are left as the renderer makes them: only what Update or Clear has written may be
    // drawn. A large page written piece by piece is then not filled and sent twice.
    static std::unique_ptr<Texture> Unwritten(std::shared_ptr<RendererCore> core, int width, int height,
                                              std::string name);
    ~Texture() override;

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsTarget() const { return target_; }

    // Writes a region (clipped to the texture) into the renderer's copy; the grey and inverted copies are remade.
    void Update(int x, int y, const PixelImage& region);
    // Makes a region (clipped to the texture) fully clear.
    void Clear(int x, int y, int width, int height);
    // The pixels as the renderer holds them; empty, with the reason logged, when it cannot read them back.
    PixelImage ReadPixels() const;

    // The native texture of a variant, made on first use; a target has only its normal variant.
    SDL_Texture* Native(TextureVariant variant = TextureVariant::Normal) const;

private:
    struct UnwrittenTag {};
    Texture(UnwrittenTag, std::shared_ptr<RendererCore> core, int width, int height, std::string name);
    SDL_Texture* MakeVariant(TextureVariant variant) const;
    void DropVariants();

    std::shared_ptr<RendererCore> core_;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    bool target_ = false;
    mutable std::array<SDL_Texture*, 4> native_{};
};

}  // namespace harrow
