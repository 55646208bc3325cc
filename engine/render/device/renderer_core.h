// The renderer handle shared by a RenderDevice and every texture made on it. The device clears it when it
// closes, and textures then skip freeing their native textures, which closing the renderer freed already.
#pragma once

struct SDL_Renderer;

namespace harrow {

struct RendererCore {
    SDL_Renderer* renderer = nullptr;
};

}  // namespace harrow
