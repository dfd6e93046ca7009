#pragma once
// What the X window system tells of a window's frame: the frame a window
// manager will put round a window, asked before the window is mapped, and
// where a shown window and its frame lie on the screen. Under the xcb
// platform only; elsewhere, and with no window manager, there is no frame.

#include <QMargins>
#include <QPoint>
#include <optional>

#include <xcb/xcb.h>

class QWidget;

namespace vindra {

// The toolkit's X connection, under the xcb platform only; else null.
xcb_connection_t* XConnection();

// Asks the window manager for the frame it will put round the window, which
// is not mapped yet, and waits for the answer (_NET_REQUEST_FRAME_EXTENTS),
// two seconds at most: the window appears only afterwards, so a silent
// window manager holds nothing up for long. Nothing when no window manager
// runs, when it answers no such question or not in time, or off X.
std::optional<QMargins> AskFrameOf(const QWidget& w);

// The frame round a shown window, once the window manager has put the window
// into it (it may name the frame before); nothing before, and off X.
std::optional<QMargins> XFrameOf(const QWidget& w);

// Whether a window manager runs on the display.
bool XWindowManagerRuns();

// Where the frame's corner of a shown window lies on the screen as the X
// server holds it, once the window manager has framed the window; nothing
// before, and off X. The window manager places a window it has not framed
// yet in its own time: until then the X server may still hold it where it
// lay.
std::optional<QPoint> XFramedFramePosition(const QWidget& w);

// Puts the window's client area at topLeft on the X server itself: the
// toolkit sends no move to where it believes the window lies already, which
// on a busy desktop may be an old place.
void XMoveClientTo(const QWidget& w, QPoint topLeft);

// Waits until the window manager has taken the hidden window out of its
// frame, two seconds at most: until it has, it may still move the window
// as it lets go of it, over a place given meanwhile.
void AwaitReleaseFromFrame(const QWidget& w);

}  // namespace vindra
