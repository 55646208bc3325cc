// These tests draw headless through the software rasteriser, which they were written for and which keeps no
// display driver loaded; the accelerated offscreen path has tests of its own (offscreen_window.h).
#include <cstdlib>

namespace {

const bool kSoftwareDrawing = [] { return setenv("HARROWLINE_SOFTWARE_DRAWING", "1", 0) == 0; }();

}  // namespace
