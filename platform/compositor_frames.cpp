// SPDX-License-Identifier: MIT
// The compositor's answer about frames, asked with a window that never gets a picture.
#include "platform/compositor_frames.h"

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <cstring>

namespace velmo_platform {

namespace {

// What the compositor offers, bound as the registry lists it.
struct Globals {
    wl_compositor* compositor = nullptr;
    xdg_wm_base* shell = nullptr;
    zxdg_decoration_manager_v1* decorations = nullptr;
};

void Listed(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t /*version*/) {
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        globals.compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 1));
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        globals.shell =
            static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
    } else if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0) {
        globals.decorations = static_cast<zxdg_decoration_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
    }
}

void Unlisted(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {Listed, Unlisted};

// A compositor may ask whether the program still answers while it waits for the configure.
void Pinged(void*, xdg_wm_base* shell, uint32_t serial) {
    xdg_wm_base_pong(shell, serial);
}

const xdg_wm_base_listener ShellListener = {Pinged};

struct Answer {
    bool configured = false;
    uint32_t mode = ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE;
};

void Configured(void* data, xdg_surface*, uint32_t) {
    static_cast<Answer*>(data)->configured = true;
}

const xdg_surface_listener SurfaceListener = {Configured};

void ModeChosen(void* data, zxdg_toplevel_decoration_v1*, uint32_t mode) {
    static_cast<Answer*>(data)->mode = mode;
}

const zxdg_toplevel_decoration_v1_listener DecorationListener = {ModeChosen};

// The decoration's mode comes with the first configure of the window, which follows its first
// commit; a compositor that never sends it within a few round trips counts as declining.
bool AskedMode(wl_display* display, const Globals& globals) {
    Answer answer;
    wl_surface* surface = wl_compositor_create_surface(globals.compositor);
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(globals.shell, surface);
    xdg_surface_add_listener(shellSurface, &SurfaceListener, &answer);
    // The toplevel's own events tell nothing of the frame: with no listener, libwayland drops them.
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
    zxdg_toplevel_decoration_v1* decoration =
        zxdg_decoration_manager_v1_get_toplevel_decoration(globals.decorations, toplevel);
    zxdg_toplevel_decoration_v1_add_listener(decoration, &DecorationListener, &answer);
    // Qt leaves the choice to the compositor for its windows; the question is put the same way.
    zxdg_toplevel_decoration_v1_unset_mode(decoration);
    wl_surface_commit(surface);
    for (int trip = 0; trip < 3 && !answer.configured; ++trip) {
        if (wl_display_roundtrip(display) < 0) {
            break;
        }
    }
    zxdg_toplevel_decoration_v1_destroy(decoration);
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    return answer.configured && answer.mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE;
}

} // namespace

bool CompositorDrawsFrames() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        return false;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    wl_display_roundtrip(display);
    bool drawn = false;
    if (globals.compositor && globals.shell && globals.decorations) {
        xdg_wm_base_add_listener(globals.shell, &ShellListener, nullptr);
        drawn = AskedMode(display, globals);
    }
    if (globals.decorations) {
        zxdg_decoration_manager_v1_destroy(globals.decorations);
    }
    if (globals.shell) {
        xdg_wm_base_destroy(globals.shell);
    }
    if (globals.compositor) {
        wl_compositor_destroy(globals.compositor);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return drawn;
}

} // namespace velmo_platform
