#include "platform/XFrames.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace vindra {

namespace {
// How long the program waits for the window manager to answer or act.
constexpr std::chrono::milliseconds WindowManagerTurn{2000};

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
std::optional<QMargins> ExtentsOn(xcb_connection_t* c, xcb_window_t id) {
    const xcb_atom_t extents = FrameExtents(c);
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
// longer the root window).
bool InFrame(xcb_connection_t* c, xcb_window_t id) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    const bool framed = tree && tree->parent != tree->root;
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
    const xcb_window_t root = Root(c);
    static const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    xcb_get_property_reply_t* list =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool answers = false;
    if (list && list->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list));
        const int n = xcb_get_property_value_length(list) / static_cast<int>(sizeof(xcb_atom_t));
        for (int i = 0; i < n && !answers; ++i) answers = atoms[i] == question;
    }
    std::free(list);
    return answers;
}

// Polls until done() holds or the window manager's turn is over.
template <typename Done>
bool WithinTheWindowManagersTurn(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + WindowManagerTurn;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
}  // namespace

xcb_connection_t* XConnection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

std::optional<QMargins> AskFrameOf(const QWidget& w) {
    xcb_connection_t* c = XConnection();
    if (!c || w.isVisible()) return std::nullopt;
    const xcb_atom_t question = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (question == XCB_ATOM_NONE || !WindowManagerAnswersFrameQuestions(c, question)) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(w.winId());
    // Extents left from an earlier showing are no answer.
    xcb_delete_property(c, id, FrameExtents(c));
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = question;
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    std::optional<QMargins> frame;
    WithinTheWindowManagersTurn([&] { return (frame = ExtentsOn(c, id)).has_value(); });
    return frame;
}

std::optional<QMargins> XFrameOf(const QWidget& w) {
    xcb_connection_t* c = XConnection();
    const xcb_window_t id = NativeWindow(w);
    if (!c || id == XCB_WINDOW_NONE || !w.isVisible() || !InFrame(c, id)) return std::nullopt;
    return ExtentsOn(c, id);
}

bool XWindowManagerRuns() {
    xcb_connection_t* c = XConnection();
    return c && WindowManagerRuns(c);
}

std::optional<QPoint> XFramedFramePosition(const QWidget& w) {
    xcb_connection_t* c = XConnection();
    const xcb_window_t id = NativeWindow(w);
    if (!c || id == XCB_WINDOW_NONE || !w.isVisible() || !InFrame(c, id)) return std::nullopt;
    const std::optional<QMargins> frame = ExtentsOn(c, id);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, Root(c), 0, 0), nullptr);
    std::optional<QPoint> position;
    if (at && frame) position = QPoint(at->dst_x - frame->left(), at->dst_y - frame->top());
    std::free(at);
    return position;
}

void XMoveClientTo(const QWidget& w, QPoint topLeft) {
    xcb_connection_t* c = XConnection();
    const xcb_window_t id = NativeWindow(w);
    if (!c || id == XCB_WINDOW_NONE) return;
    const int32_t at[] = {topLeft.x(), topLeft.y()};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
    xcb_flush(c);
}

void AwaitReleaseFromFrame(const QWidget& w) {
    xcb_connection_t* c = XConnection();
    const xcb_window_t id = NativeWindow(w);
    if (!c || id == XCB_WINDOW_NONE || w.isVisible()) return;
    WithinTheWindowManagersTurn([&] { return !InFrame(c, id); });
}

}  // namespace vindra
