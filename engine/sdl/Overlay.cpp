/*
 * Keeps one non-owning overlay pointer per thread, null until SetOverlay installs one.
 */
#include "engine/sdl/Overlay.h"

namespace eng {

namespace {
thread_local Overlay* g_overlay = nullptr;
}

void SetOverlay(Overlay* overlay) { g_overlay = overlay; }
Overlay* CurrentOverlay() { return g_overlay; }

}  // namespace eng
