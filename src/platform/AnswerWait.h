#pragma once
// The wait for a server's answer on the GUI thread. While a request waits
// the windows repaint and the hourglass shows, and the player's input is
// taken away before it reaches a control: no click, key or wheel turn, and
// no closing of a window, acts in the middle of the action that sent the
// request. A window's activation that arrives meanwhile is handed on when
// the wait ends. Without a GUI application (or off its thread) the wait
// does nothing.

#include <memory>

namespace vindra {

class AnswerWait {
public:
    AnswerWait();
    ~AnswerWait();
    AnswerWait(const AnswerWait&) = delete;
    AnswerWait& operator=(const AnswerWait&) = delete;

    // Handles what waits in the window system's queue: repaints, and the
    // input that the wait takes away.
    void Pump();

private:
    class Hold;
    std::unique_ptr<Hold> hold_;
};

}  // namespace vindra
