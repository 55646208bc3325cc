// The CPU side of drawing a battle frame: 2000 moving sprites submitted, sorted by depth and batched into vertex
// arrays, stopping where the arrays would be handed to the renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/device/draw_list.h"
#include "engine/render/device/render_device.h"
#include "engine/render/images/sprite.h"
#include "engine/render/ortho_camera.h"

namespace harrow {
namespace {

constexpr int kKinds = 8;

struct Mover {
    Vector2 start;
    Vector2 velocity;
    int kind;
};

void Draw(benchmark::State& state) {
    auto count = static_cast<int>(state.range(0));
    auto device = RenderDevice::OpenHeadless(16, 16);
    auto page = device->CreateTexture(PixelImage(1024, 256), "units");
    std::vector<std::unique_ptr<Sprite>> kinds;
    for (int k = 0; k < kKinds; ++k) {
        Rect region{static_cast<float>(k * 128), 0.0f, 128.0f, 170.0f};
        kinds.push_back(std::make_unique<Sprite>("unit", page.get(), region, SpriteSettings{{0.5f, 0.0f}, 100.0f}));
    }
    std::vector<Mover> movers;
    for (int i = 0; i < count; ++i) {
        float a = static_cast<float>(i) * 0.618034f;
        movers.push_back({{std::fmod(a * 7.0f, 19.2f) - 9.6f, std::fmod(a * 3.0f, 8.0f) - 5.4f},
                          {std::sin(a), std::cos(a) * 0.5f},
                          i % kKinds});
    }
    OrthoCamera camera;
    DrawList list;
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        list.Clear();
        list.SetView(camera.WorldToScreen({0, 0, 1920, 1080}));
        for (const Mover& m : movers) {
            SpriteDraw d{kinds[static_cast<size_t>(m.kind)].get()};
            Vector2 at = m.start + m.velocity * t;
            // Units sort by their feet: lower on screen is nearer.
            d.transform = Affine2::TRS(at, 0.0f, {m.velocity.x < 0.0f ? -1.0f : 1.0f, 1.0f});
            d.order.depth = at.y;
            list.AddSprite(d);
        }
        list.Build();
        benchmark::DoNotOptimize(list.Batches().data());
    }
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}

BENCHMARK(Draw)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harrow
