#include "platform/XFrames.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <xcb/xcb.h>

namespace vindra {

namespace {
// How long the program waits for the window manager to answer or act.
constexpr std::chrono::milliseconds WindowManagerTurn{2000};

// The toolkit's X connection, under the xcb platform only; else null.
xcb_connection_t* ToolkitConnection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    return a;
}

xcb_atom_t FrameExtents(xcb_connection_t* c) {
    static const xcb_atom_t atom = Atom(c, "_NET_FRAME_EXTENTS");
    return atom;
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The native window, when the toolkit has made it.
xcb_window_t NativeWindow(const QWidget& w) {
    const QWindow* window = w.windowHandle();
    if (!window || !window->handle()) return XCB_WINDOW_NONE;
    return static_cast<xcb_window_t>(window->winId());
}

// The frame extents the window carries; nothing while none is set.
std::optional<QMargins> ExtentsOn(xcb_connection_t* c, xcb_window_t id, xcb_atom_t extents) {
    if (extents == XCB_ATOM_NONE) return std::nullopt;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> margins;
    if (reply && reply->format == 32 &&
        xcb_get_property_value_length(reply) == 4 * static_cast<int>(sizeof(uint32_t))) {
        uint32_t e[4];  // left, right, top, bottom
        std::memcpy(e, xcb_get_property_value(reply), sizeof e);
        margins =
            QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
    }
    std::free(reply);
    return margins;
}

// Whether the window lies in a window manager's frame (its parent is no
// longer the root window); nothing when the window is gone.
std::optional<bool> InFrame(xcb_connection_t* c, xcb_window_t id) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    std::optional<bool> framed;
    if (tree) framed = tree->parent != tree->root;
    std::free(tree);
    return framed;
}

// Whether a window manager runs: it names itself on the root window.
bool WindowManagerRuns(xcb_connection_t* c) {
    static const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    xcb_get_property_reply_t* manager =
        xcb_get_property_reply(c, xcb_get_property(c, 0, Root(c), check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = manager && xcb_get_property_value_length(manager) == sizeof(xcb_window_t);
    std::free(manager);
    return runs;
}

// Whether a window manager runs that says it answers frame questions.
bool WindowManagerAnswersFrameQuestions(xcb_connection_t* c, xcb_atom_t question) {
    if (!WindowManagerRuns(c)) return false;
    static const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    xcb_get_property_reply_t* list =
        xcb_get_property_reply(c, xcb_get_property(c, 0, Root(c), supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool answers = false;
    if (list && list->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list));
        const int n = xcb_get_property_value_length(list) / static_cast<int>(sizeof(xcb_atom_t));
        for (int i = 0; i < n && !answers; ++i) answers = atoms[i] == question;
    }
    std::free(list);
    return answers;
}

// The size hints of a window (WM_NORMAL_HINTS) as 32-bit fields: flags
// first, the window gravity last.
constexpr int SizeHintFields = 18, GravityField = 17;
constexpr uint32_t WindowGravityGiven = 1u << 9;

// Sets the window gravity among the window's size hints, keeping the rest.
void SetWindowGravity(xcb_connection_t* c, xcb_window_t id, uint32_t gravity) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, SizeHintFields), nullptr);
    uint32_t hints[SizeHintFields] = {};
    if (reply && reply->format == 32) {
        const int given = xcb_get_property_value_length(reply);
        std::memcpy(hints, xcb_get_property_value(reply), std::min<size_t>(sizeof hints, static_cast<size_t>(given)));
    }
    std::free(reply);
    if ((hints[0] & WindowGravityGiven) && hints[GravityField] == gravity) return;
    hints[0] |= WindowGravityGiven;
    hints[GravityField] = gravity;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        SizeHintFields, hints);
}

// Whether the program holds the X server while a window is mapped (see
// XMappingAnchor): the server then hears no other connection.
bool& ServerHeld() {
    static bool held = false;
    return held;
}

// An X connection of the program's own, on which it waits for what the
// window manager does to a window: it hears only the events chosen for the
// wait, so the toolkit's connection keeps every event of its own. Made at
// the first wait; a display that refuses it leaves nothing to wait on.
xcb_connection_t* WaitingConnection() {
    static xcb_connection_t* const c = [] {
        xcb_connection_t* own = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(own)) {
            xcb_disconnect(own);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return own;
    }();
    return c;
}

// Watches a window on the waiting connection for the events chosen, from
// its making to its end. The toolkit's requests so far reach the server
// first, so the window it made exists there.
class WindowWatch {
public:
    WindowWatch(xcb_window_t id, uint32_t events) : id_(id) {
        if (ServerHeld()) return;
        xcb_connection_t* toolkit = ToolkitConnection();
        xcb_connection_t* c = WaitingConnection();
        if (!toolkit || !c || id == XCB_WINDOW_NONE) return;
        std::free(xcb_get_input_focus_reply(toolkit, xcb_get_input_focus(toolkit), nullptr));
        // Refused when the window is not on the display the waiting
        // connection reaches, or gone.
        if (xcb_generic_error_t* refused =
                xcb_request_check(c, xcb_change_window_attributes_checked(c, id, XCB_CW_EVENT_MASK, &events))) {
            std::free(refused);
            return;
        }
        c_ = c;
    }
    ~WindowWatch() {
        if (!c_) return;
        const uint32_t none = 0;
        xcb_change_window_attributes(c_, id_, XCB_CW_EVENT_MASK, &none);
        // What came meanwhile is of no further use.
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) std::free(e);
    }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // The connection to send on and ask on; null when nothing is watched.
    xcb_connection_t* Connection() const { return c_; }

    // Waits until holds(), asked at once and again whenever an event came,
    // says what was waited for came (true), or that it cannot come (empty),
    // or the window manager's turn is over. True when it came in time.
    template <typename Holds>
    bool Until(Holds holds) {
        if (!c_) return false;
        const auto deadline = std::chrono::steady_clock::now() + WindowManagerTurn;
        std::optional<bool> held = holds(c_);
        while (held == false) {
            bool heard = false;
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                heard = true;
                std::free(e);
            }
            if (heard) {
                held = holds(c_);
                continue;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(c_)) break;
            pollfd x{xcb_get_file_descriptor(c_), POLLIN, 0};
            (void)poll(&x, 1, static_cast<int>(left.count()) + 1);
        }
        return held.value_or(false);
    }

private:
    xcb_window_t id_;
    xcb_connection_t* c_ = nullptr;
};
}  // namespace

bool XWindowManagerRuns() {
    xcb_connection_t* c = ToolkitConnection();
    return c && WindowManagerRuns(c);
}

std::optional<QMargins> AskFrameOf(const QWidget& w) {
    xcb_connection_t* toolkit = ToolkitConnection();
    if (!toolkit || w.isVisible()) return std::nullopt;
    const xcb_atom_t question = Atom(toolkit, "_NET_REQUEST_FRAME_EXTENTS");
    if (question == XCB_ATOM_NONE || !WindowManagerAnswersFrameQuestions(toolkit, question)) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(w.winId());
    const xcb_atom_t extents = FrameExtents(toolkit);
    WindowWatch watch(id, XCB_EVENT_MASK_PROPERTY_CHANGE);
    xcb_connection_t* c = watch.Connection();
    if (!c) return std::nullopt;
    // Extents left from an earlier showing are no answer.
    xcb_delete_property(c, id, extents);
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = question;
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    std::optional<QMargins> frame;
    watch.Until([&](xcb_connection_t* on) -> std::optional<bool> {
        frame = ExtentsOn(on, id, extents);
        return frame.has_value();
    });
    return frame;
}

std::optional<QMargins> XFrameOf(const QWidget& w) {
    xcb_connection_t* c = ToolkitConnection();
    const xcb_window_t id = NativeWindow(w);
    if (!c || id == XCB_WINDOW_NONE || !w.isVisible() || !InFrame(c, id).value_or(false)) return std::nullopt;
    return ExtentsOn(c, id, FrameExtents(c));
}

std::optional<QPoint> XFramedFramePosition(const QWidget& w) {
    xcb_connection_t* c = ToolkitConnection();
    const xcb_window_t id = NativeWindow(w);
    if (!c || id == XCB_WINDOW_NONE || !w.isVisible() || !InFrame(c, id).value_or(false)) return std::nullopt;
    const std::optional<QMargins> frame = ExtentsOn(c, id, FrameExtents(c));
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, Root(c), 0, 0), nullptr);
    std::optional<QPoint> position;
    if (at && frame) position = QPoint(at->dst_x - frame->left(), at->dst_y - frame->top());
    std::free(at);
    return position;
}

void XMoveClientTo(const QWidget& w, QPoint topLeft) {
    xcb_connection_t* c = ToolkitConnection();
    const xcb_window_t id = NativeWindow(w);
    if (!c || id == XCB_WINDOW_NONE) return;
    // The position is the client area's (static gravity), also for a window
    // that was mapped with its frame anchored.
    SetWindowGravity(c, id, XCB_GRAVITY_STATIC);
    const int32_t at[] = {topLeft.x(), topLeft.y()};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
    xcb_flush(c);
}

bool AwaitReleaseFromFrame(const QWidget& w) {
    const xcb_window_t id = NativeWindow(w);
    if (id == XCB_WINDOW_NONE || w.isVisible() || !ToolkitConnection()) return true;
    WindowWatch watch(id, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    return watch.Until([&](xcb_connection_t* c) -> std::optional<bool> {
        const std::optional<bool> framed = InFrame(c, id);
        if (!framed) return std::nullopt;
        return !*framed;
    });
}

bool XNameOwner(const QWidget& w, const QWindow* owner, bool ownedByGroup) {
    xcb_connection_t* c = ToolkitConnection();
    const xcb_window_t id = NativeWindow(w);
    if (!c || id == XCB_WINDOW_NONE) return false;
    xcb_window_t ownerId = owner && owner->handle() ? static_cast<xcb_window_t>(owner->winId()) : 0;
    if (ownedByGroup) ownerId = Root(c);
    if (ownerId)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    else
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(c);
    return true;
}

void XMappingAnchor::Hold(const QWidget& w, FrameAnchor anchor) {
    xcb_connection_t* c = ToolkitConnection();
    if (w_ || !c || NativeWindow(w) == XCB_WINDOW_NONE) return;
    // The toolkit writes the window's hints, with the gravity it chooses,
    // and maps the window: the window manager, which reads the hints when
    // it handles the mapping, gets its turn only once the anchor is set.
    xcb_grab_server(c);
    xcb_flush(c);
    ServerHeld() = true;
    w_ = &w;
    anchor_ = anchor;
}

XMappingAnchor::~XMappingAnchor() {
    if (!w_) return;
    xcb_connection_t* c = ToolkitConnection();
    if (!c) return;
    if (const xcb_window_t id = NativeWindow(*w_); id != XCB_WINDOW_NONE)
        SetWindowGravity(c, id, anchor_ == FrameAnchor::Centre ? XCB_GRAVITY_CENTER : XCB_GRAVITY_NORTH_WEST);
    xcb_ungrab_server(c);
    xcb_flush(c);
    ServerHeld() = false;
}

}  // namespace vindra
