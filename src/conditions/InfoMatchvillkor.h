#pragma once
// The help window of the match-condition editor.

#include "context/AppContext.h"
#include "context/HelpForm.h"

namespace vindra {

class TInfoMatchvillkorF : public HelpForm {
public:
    explicit TInfoMatchvillkorF(AppContext& ctx);
    // Each activation places the window 350 pixels right of and 150 pixels
    // below the editor's top-left corner.
    void FormActivate();
    Button* Button1;  // "Stäng"

private:
    AppContext& ctx_;
};

}  // namespace vindra
