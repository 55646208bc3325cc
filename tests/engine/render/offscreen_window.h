// Test helper: the accelerated renderer on SDL's offscreen video driver. The system's OpenGL driver never frees
// some of what it allocates, so while such a window lives, the sanitize build's leak checker ignores what this
// thread allocates; the same drawing code runs leak-checked through the headless device in the other tests.
#pragma once

#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/device/render_device.h"

namespace harrow {

class OffscreenWindow {
public:
    explicit OffscreenWindow(const WindowSettings& settings) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        device_ = RenderDevice::OpenWindow(settings);
    }
    RenderDevice& operator*() const { return *device_; }
    RenderDevice* operator->() const { return device_.get(); }

private:
    struct LeakCheckPause {
#if defined(__SANITIZE_ADDRESS__)
        LeakCheckPause() {
            __lsan_disable();
        }
        ~LeakCheckPause() {
            __lsan_enable();
        }
#endif
    };
    // Declared first so that it ends last, after the window and its driver are gone.
    LeakCheckPause pause_;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace harrow
