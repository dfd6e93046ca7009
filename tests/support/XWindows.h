#pragma once
// What the X window system knows of the program's windows, read from the X
// server itself: the owner a window names (WM_TRANSIENT_FOR), the stacking
// and whether a window manager runs; and a raise as a window manager makes
// one. Only under the xcb platform; elsewhere nothing.

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <cstdlib>
#include <cstring>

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

// The root window: a window that names it as its owner is owned by the
// whole group of its program's windows.
inline xcb_window_t XRoot() {
    xcb_connection_t* c = XConnection();
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
}

// Raises a window to the top, as a window manager does with one clicked
// into; a window manager that runs restacks by its own rules instead.
inline void XRaise(QWidget& w) {
    xcb_connection_t* c = XConnection();
    if (!c) return;
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c, XId(w), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(c);
}

// Whether a window manager runs on the display (it names its own window in
// _NET_SUPPORTING_WM_CHECK on the root window).
inline bool WindowManagerRuns() {
    xcb_connection_t* c = XConnection();
    if (!c) return false;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom) return false;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_ATOM_NONE) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = reply && xcb_get_property_value_length(reply) == sizeof(xcb_window_t);
    std::free(reply);
    return runs;
}

// The window's frame as the X server holds it: the client area's place on
// the root window grown by the frame extents the window manager gives it
// (_NET_FRAME_EXTENTS). The toolkit learns of a frame only with a later
// move or resize of the window, so on a busy machine its frame geometry can
// stay the bare client area although the window is framed. Without a window
// manager, the toolkit's frame geometry; framed tells whether the window
// has a frame.
struct XFrame {
    QRect Geometry;
    bool Framed = false;
    QRect Client;  // the client area in the frame
};
inline XFrame XFrameOf(QWidget& w) {
    XFrame frame{w.frameGeometry(), w.frameGeometry() != w.geometry(), w.geometry()};
    xcb_connection_t* c = XConnection();
    if (!c || !w.isVisible() || !WindowManagerRuns()) return frame;
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    const xcb_atom_t extents = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    if (extents == XCB_ATOM_NONE) return frame;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, XId(w), extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, XId(w), XRoot(), 0, 0), nullptr);
    // Framed once the window manager has put the window into its frame (the
    // extents may be set before) and given the frame its size (it may map a
    // frame of 1 × 1 first and place it after).
    xcb_window_t outer = XId(w);
    bool reparented = false;
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, outer), nullptr);
        const xcb_window_t parent = tree ? tree->parent : XRoot();
        std::free(tree);
        if (parent == XRoot() || parent == XCB_WINDOW_NONE) break;
        outer = parent;
        reparented = true;
    }
    if (reparented) {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, outer), nullptr);
        reparented = g && g->width >= w.width() && g->height >= w.height();
        std::free(g);
    }
    if (reparented && reply && at && xcb_get_property_value_length(reply) == 4 * static_cast<int>(sizeof(uint32_t))) {
        uint32_t e[4];  // left, right, top, bottom
        std::memcpy(e, xcb_get_property_value(reply), sizeof e);
        const QRect client(at->dst_x, at->dst_y, w.width(), w.height());
        frame.Geometry = client.adjusted(-static_cast<int>(e[0]), -static_cast<int>(e[2]), static_cast<int>(e[1]),
                                         static_cast<int>(e[3]));
        frame.Framed = frame.Geometry != client;
        frame.Client = client;
    }
    std::free(reply);
    std::free(at);
    return frame;
}

// Whether the window manager has framed the shown window and the toolkit
// holds it where the X server shows it. The toolkit learns of the window
// manager's moves as it handles their events: until then its own view of
// the window (pos(), geometry()) is the old place. Always true without a
// window manager.
inline bool PlacedAsShown(QWidget& w) {
    if (!WindowManagerRuns()) return true;
    const XFrame x = XFrameOf(w);
    return x.Framed && x.Client == w.geometry();
}

// Whether the X server has the input focus in the shown window (it or a
// window inside it). The toolkit may report a window active before the
// window manager has given it the focus there, and tells of the focus when
// it comes; until then the report of an earlier activation may still be on
// its way. Always true off X.
inline bool XHasInputFocus(QWidget& w) {
    xcb_connection_t* c = XConnection();
    if (!c) return true;
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    xcb_window_t window = focus ? focus->focus : xcb_window_t{XCB_WINDOW_NONE};
    std::free(focus);
    while (window != XCB_WINDOW_NONE && window != XRoot()) {
        if (window == XId(w)) return true;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        window = tree ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
        std::free(tree);
    }
    return false;
}

// Whether window a lies above window b: in the window manager's stacking
// list when one runs (it stacks the frames), else among the root window's
// children, which the X server lists from the bottom up.
inline bool XStackedAbove(QWidget& a, QWidget& b) {
    xcb_connection_t* c = XConnection();
    if (!c) return false;
    const xcb_window_t ia = XId(a), ib = XId(b);
    int at = -1, bt = -1;
    if (WindowManagerRuns()) {
        const char name[] = "_NET_CLIENT_LIST_STACKING";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
        const xcb_atom_t list = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(atom);
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, XRoot(), list, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        if (reply) {
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
            const int n = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_window_t));
            for (int i = 0; i < n; ++i) {
                if (ids[i] == ia) at = i;
                if (ids[i] == ib) bt = i;
            }
        }
        std::free(reply);
    } else {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, XRoot()), nullptr);
        if (tree) {
            const xcb_window_t* ids = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                if (ids[i] == ia) at = i;
                if (ids[i] == ib) bt = i;
            }
        }
        std::free(tree);
    }
    return at >= 0 && bt >= 0 && at > bt;
}

}  // namespace vindra::test
