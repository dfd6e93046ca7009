#pragma once
// What the X window system knows of the program's windows, read from the X
// server itself: the owner a window names (WM_TRANSIENT_FOR) and whether a
// window manager runs. Only under the xcb platform; elsewhere nothing.

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace vindra::test {

inline xcb_connection_t* XConnection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window a window's WM_TRANSIENT_FOR names, 0 for none.
inline xcb_window_t XTransientFor(QWidget& w) {
    xcb_connection_t* c = XConnection();
    if (!c) return 0;
    const auto id = static_cast<xcb_window_t>(w.winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t owner = 0;
    if (reply && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        std::memcpy(&owner, xcb_get_property_value(reply), sizeof owner);
    std::free(reply);
    return owner;
}

inline xcb_window_t XId(QWidget& w) { return static_cast<xcb_window_t>(w.winId()); }

// Whether a window manager runs on the display (it names its own window in
// _NET_SUPPORTING_WM_CHECK on the root window).
inline bool WindowManagerRuns() {
    xcb_connection_t* c = XConnection();
    if (!c) return false;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom) return false;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_ATOM_NONE) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = reply && xcb_get_property_value_length(reply) == sizeof(xcb_window_t);
    std::free(reply);
    return runs;
}

}  // namespace vindra::test
