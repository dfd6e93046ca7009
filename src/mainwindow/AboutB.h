#pragma once
// The about window "Kavett": the program's name and version and a few lines
// on its maker. Shown modally; OK closes it.

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TAboutBox : public Form {
public:
    explicit TAboutBox(AppContext& ctx);

    Shape* Panel1;
    Label* ProgramIcon;
    Label* ProductName;
    Label* Version;
    Label* Copyright;
    Label* Comments;
    Button* OKButton;
};

}  // namespace vindra
