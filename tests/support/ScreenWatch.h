#pragma once
// What the screen showed of a window from the moment it appeared: where the
// window manager put it when it mapped it, and every move after. Read on an
// X connection of the test's own, which hears every window on the screen
// (the root window's children: the frames, or windows with no frame) appear
// and move in the order the X server made it so, whatever the toolkit has
// heard of yet. A player's move is made as a pager or a drag makes one:
// the window manager is asked to move the frame. Under the xcb platform
// only.

#include <xcb/xcb.h>
#include <QPoint>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <vector>

#include "support/XWindows.h"

namespace vindra::test {

class ScreenWatch {
public:
    ScreenWatch() {
        if (!XConnection()) return;
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            xcb_disconnect(c_);
            c_ = nullptr;
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        // Where the windows on the screen lie now, before any event tells.
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
        if (tree) {
            const xcb_window_t* ids = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, ids[i]), nullptr);
                if (g) events_.push_back({XCB_CONFIGURE_NOTIFY, ids[i], QPoint(g->x, g->y)});
                std::free(g);
            }
        }
        std::free(tree);
    }
    ~ScreenWatch() {
        if (c_) xcb_disconnect(c_);
    }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    bool Watching() const { return c_ != nullptr; }

    // What the screen showed of w since the watch began: where the outermost
    // window holding it (its frame, or w itself) lay when it was first
    // mapped, and where it moved to after that.
    struct Showing {
        std::optional<QPoint> AtMap;
        std::vector<QPoint> Moves;
        QPoint Now;
    };
    Showing Of(QWidget& w) {
        Take();
        Showing s;
        const xcb_window_t top = Outermost(XId(w));
        bool mapped = false;
        for (const Event& e : events_) {
            if (e.Window != top) continue;
            if (e.Type == XCB_MAP_NOTIFY) {
                mapped = true;
                if (!s.AtMap) s.AtMap = s.Now;
            } else if (e.Type == XCB_UNMAP_NOTIFY) {
                mapped = false;
            } else if (e.At != s.Now) {
                if (mapped) s.Moves.push_back(e.At);
                s.Now = e.At;
            }
        }
        return s;
    }

    // Moves w's frame to at as the player does, through the window manager
    // (_NET_MOVERESIZE_WINDOW from a pager or a drag, by the frame's corner).
    void MoveAsThePlayer(QWidget& w, QPoint at) {
        const char name[] = "_NET_MOVERESIZE_WINDOW";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof name - 1, name), nullptr);
        xcb_client_message_event_t move{};
        move.response_type = XCB_CLIENT_MESSAGE;
        move.format = 32;
        move.window = XId(w);
        move.type = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(atom);
        const uint32_t northWest = 1, xAndY = (1u << 8) | (1u << 9), byThePlayer = 2u << 12;
        move.data.data32[0] = northWest | xAndY | byThePlayer;
        move.data.data32[1] = static_cast<uint32_t>(at.x());
        move.data.data32[2] = static_cast<uint32_t>(at.y());
        xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&move));
        xcb_flush(c_);
    }

private:
    struct Event {
        uint8_t Type;
        xcb_window_t Window;
        QPoint At;
    };

    // Reads the events that have come.
    void Take() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_create_notify_event_t*>(e);
                events_.push_back({XCB_CONFIGURE_NOTIFY, n->window, QPoint(n->x, n->y)});
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                if (n->event == root_) events_.push_back({XCB_CONFIGURE_NOTIFY, n->window, QPoint(n->x, n->y)});
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
                if (n->parent == root_) events_.push_back({XCB_CONFIGURE_NOTIFY, n->window, QPoint(n->x, n->y)});
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (n->event == root_) events_.push_back({XCB_MAP_NOTIFY, n->window, {}});
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
                if (n->event == root_) events_.push_back({XCB_UNMAP_NOTIFY, n->window, {}});
                break;
            }
            default: break;
            }
            std::free(e);
        }
    }

    // The root window's child that holds window.
    xcb_window_t Outermost(xcb_window_t window) {
        for (;;) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr);
            const xcb_window_t parent = tree ? tree->parent : root_;
            std::free(tree);
            if (parent == root_ || parent == XCB_WINDOW_NONE) return window;
            window = parent;
        }
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::vector<Event> events_;
};

}  // namespace vindra::test
