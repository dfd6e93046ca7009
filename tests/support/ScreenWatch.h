#pragma once
// What the screen showed of a window from the moment it appeared: where its
// client area lay on the screen when the window manager showed it, and every
// move after. Read on an X connection of the test's own, which hears the
// followed windows and every window on the screen (the root window's
// children: the frames, or windows with no frame) appear and move in the
// order the X server made it so, whatever the toolkit has heard of yet.
// The client area is followed, not its frame: window managers map a frame
// before it has its size (1 × 1 at the corner of the screen, or at the
// client area's size) and give it its size and place after, and a frame
// window may reach beyond the frame the window manager names. A player's
// move is made as a pager or a drag makes one: the window manager is asked
// to move the frame. Under the xcb platform only.

#include <xcb/xcb.h>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <cstdlib>
#include <map>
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
        // The windows on the screen as they lie now, before any event tells.
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
        if (tree) {
            const xcb_window_t* ids = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) Record(ids[i], root_, root_);
        }
        std::free(tree);
    }
    ~ScreenWatch() {
        if (c_) xcb_disconnect(c_);
    }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    bool Watching() const { return c_ != nullptr; }

    // Follows w's client area from now on: made before w is shown.
    void Follow(QWidget& w) {
        if (!c_) return;
        const xcb_window_t id = XId(w);
        // The window the toolkit made exists on the server.
        xcb_connection_t* toolkit = XConnection();
        std::free(xcb_get_input_focus_reply(toolkit, xcb_get_input_focus(toolkit), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, id, XCB_CW_EVENT_MASK, &mask);
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, id), nullptr);
        if (tree) Record(id, tree->parent, id);
        std::free(tree);
    }

    // What the screen showed of the followed window w at its showing now:
    // where its client area lay on the screen when it appeared (it and its
    // frame mapped, the frame at its size), where it moved to after that,
    // and where it lies now. Nothing appeared while it is hidden.
    struct Showing {
        std::optional<QPoint> AtMap;
        std::vector<QPoint> Moves;
        std::optional<QPoint> Now;
    };
    Showing Of(QWidget& w) {
        Take();
        const xcb_window_t client = XId(w);
        Showing s;
        std::map<xcb_window_t, Geometry> top;  // the root window's children
        Geometry self;
        xcb_window_t parent = XCB_WINDOW_NONE, outer = XCB_WINDOW_NONE;
        // Where the client area lies in the outermost window, once known.
        QPoint offset;
        bool offsetKnown = false;
        bool shown = false;
        for (const Event& e : events_) {
            if (e.Event == root_ && e.Window != client) {
                Geometry& g = top[e.Window];
                if (e.Type == XCB_MAP_NOTIFY || e.Type == XCB_UNMAP_NOTIFY)
                    g.Mapped = e.Type == XCB_MAP_NOTIFY;
                else if (e.Type == XCB_CONFIGURE_NOTIFY)
                    g.At = e.At, g.Size = e.Size;
                if (e.Window == outer && offsetKnown) s.Now = g.At + offset;
            } else if (e.Window == client && e.Event == client) {
                if (e.Type == XCB_MAP_NOTIFY || e.Type == XCB_UNMAP_NOTIFY) {
                    self.Mapped = e.Type == XCB_MAP_NOTIFY;
                } else if (e.Type == XCB_REPARENT_NOTIFY || e.Type == XCB_CONFIGURE_NOTIFY) {
                    if (e.Type == XCB_REPARENT_NOTIFY) {
                        parent = e.Parent;
                        // A frame's own window may lie in a window of its
                        // frame: the client area's place then comes from the
                        // window manager's word.
                        outer = parent == root_ ? client : top.count(parent) ? parent : Outermost(parent);
                        offsetKnown = false;
                        s.Now.reset();
                    } else {
                        self.Size = e.Size;
                    }
                    if (e.Synthetic) {
                        // The window manager names the place on the screen.
                        s.Now = e.At;
                        if (top.count(outer)) offset = e.At - top[outer].At, offsetKnown = true;
                    } else if (parent == root_) {
                        s.Now = e.At;
                        offset = QPoint(), offsetKnown = true;
                    } else if (parent == outer) {
                        offset = e.At, offsetKnown = true;
                        s.Now = top[outer].At + e.At;
                    }
                }
            } else {
                continue;
            }
            // Shown once the window and the outermost window holding it are
            // mapped, the outermost at its size: the showing begins.
            const Geometry& o = outer == client ? self : top[outer];
            const bool nowShown = s.Now && self.Mapped && (outer == client || o.Mapped) &&
                                  o.Size.width() >= self.Size.width() && o.Size.height() >= self.Size.height();
            if (nowShown && !shown) {
                s.AtMap = s.Now;
                s.Moves.clear();
            } else if (nowShown && s.Now != (s.Moves.empty() ? s.AtMap : s.Moves.back())) {
                s.Moves.push_back(*s.Now);
            } else if (!nowShown && shown && !self.Mapped) {
                // Hidden: the showing is over.
                s.AtMap.reset();
                s.Moves.clear();
            }
            shown = nowShown;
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
    struct Geometry {
        QPoint At;
        QSize Size;
        bool Mapped = false;
    };
    // What the X server told: Event is the window it was told for, Window
    // the one it is about; At is relative to the parent, or on the screen
    // when Synthetic (the window manager's word).
    struct Event {
        uint8_t Type;
        xcb_window_t Event, Window;
        QPoint At;
        QSize Size;
        xcb_window_t Parent = XCB_WINDOW_NONE;
        bool Synthetic = false;
    };

    // Records where a window lies in its parent now, and whether it is
    // mapped, as if the X server had just told it to told: the root window
    // for its children, or a followed window itself.
    void Record(xcb_window_t id, xcb_window_t parent, xcb_window_t told) {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, id), nullptr);
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, id), nullptr);
        if (g && a) {
            if (told == id) events_.push_back({XCB_REPARENT_NOTIFY, id, id, QPoint(g->x, g->y), {}, parent});
            events_.push_back({XCB_CONFIGURE_NOTIFY, told, id, QPoint(g->x, g->y), QSize(g->width, g->height)});
            if (a->map_state != XCB_MAP_STATE_UNMAPPED) events_.push_back({XCB_MAP_NOTIFY, told, id, {}, {}});
        }
        std::free(g);
        std::free(a);
    }

    // Reads the events that have come.
    void Take() {
        // Every event the server made so far has come.
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            const bool synthetic = (e->response_type & 0x80) != 0;
            switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_create_notify_event_t*>(e);
                events_.push_back(
                    {XCB_CONFIGURE_NOTIFY, n->parent, n->window, QPoint(n->x, n->y), QSize(n->width, n->height)});
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                events_.push_back({XCB_CONFIGURE_NOTIFY, n->event, n->window, QPoint(n->x, n->y),
                                   QSize(n->width, n->height), XCB_WINDOW_NONE, synthetic});
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
                // Into the root window, it lies there as a window of its own.
                if (n->event == root_ && n->parent == root_)
                    events_.push_back({XCB_CONFIGURE_NOTIFY, root_, n->window, QPoint(n->x, n->y), {}});
                else if (n->event == n->window)
                    events_.push_back({XCB_REPARENT_NOTIFY, n->event, n->window, QPoint(n->x, n->y), {}, n->parent});
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_map_notify_event_t*>(e);
                events_.push_back({XCB_MAP_NOTIFY, n->event, n->window, {}, {}});
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
                events_.push_back({XCB_UNMAP_NOTIFY, n->event, n->window, {}, {}});
                break;
            }
            default: break;
            }
            std::free(e);
        }
    }

    // The root window's child that holds window now.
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
