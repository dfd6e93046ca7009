#pragma once
// What the program tells the X window system of its windows and learns from
// it: the frame a window manager will put round a window, asked before the
// window is mapped; where a shown window and its frame lie on the screen;
// the owner a window names; and how the window manager is to place a window
// whose frame nobody could tell. Under the xcb platform only; elsewhere, and
// with no window manager, there is no frame and these do nothing.

#include <QMargins>
#include <QPoint>
#include <optional>

class QWidget;
class QWindow;

namespace vindra {

// Whether a window manager runs on the display.
bool XWindowManagerRuns();

// Asks the window manager for the frame it will put round the window, which
// is not mapped yet, and waits for the answer (_NET_REQUEST_FRAME_EXTENTS),
// two seconds at most: the window appears only afterwards, so a silent
// window manager holds nothing up for long. Nothing when no window manager
// runs, when it answers no such question or not in time, or off X.
std::optional<QMargins> AskFrameOf(const QWidget& w);

// The frame round a shown window, once the window manager has put the window
// into it (it may name the frame before); nothing before, and off X.
std::optional<QMargins> XFrameOf(const QWidget& w);

// Where the frame's corner of a shown window lies on the screen as the X
// server holds it, once the window manager has framed the window; nothing
// before, and off X. The window manager places a window it has not framed
// yet in its own time: until then the X server may still hold it where it
// lay.
std::optional<QPoint> XFramedFramePosition(const QWidget& w);

// Puts the window's client area at topLeft on the X server itself: the
// toolkit sends no move to where it believes the window lies already, which
// on a busy desktop may be an old place. A window manager takes the position
// as that of the client area.
void XMoveClientTo(const QWidget& w, QPoint topLeft);

// Waits until the window manager has taken the hidden window out of its
// frame, two seconds at most: until it has, it may still move the window
// as it lets go of it, over a place given meanwhile. False when it had not
// let go by then.
bool AwaitReleaseFromFrame(const QWidget& w);

// Names the shown window's owner on the X server (WM_TRANSIENT_FOR): the
// owner's window, the root window when the program's whole group owns it,
// or none. False, and nothing done, off X or before the window exists there.
bool XNameOwner(const QWidget& w, const QWindow* owner, bool ownedByGroup);

// How the window manager places a window whose frame is not known when it
// maps it: the frame's corner where the client area's corner was put, or the
// frame's centre where the client area's centre was put (ICCCM window
// gravity).
enum class FrameAnchor { Corner, Centre };

// Gives a window its anchor as the toolkit maps it: from Hold, made right
// before the toolkit maps the window, the X server runs the program's
// requests alone, until the anchor is set at the end, so that the window
// manager reads it with the window's first hints. Nothing of the program may
// wait on another program meanwhile: the waits on the window manager above
// give up at once.
class XMappingAnchor {
public:
    XMappingAnchor() = default;
    ~XMappingAnchor();
    XMappingAnchor(const XMappingAnchor&) = delete;
    XMappingAnchor& operator=(const XMappingAnchor&) = delete;

    void Hold(const QWidget& w, FrameAnchor anchor);

private:
    const QWidget* w_ = nullptr;
    FrameAnchor anchor_ = FrameAnchor::Corner;
};

}  // namespace vindra
