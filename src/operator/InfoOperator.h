#pragma once
// Help windows of the hand-in: "Om filen Egna rader" and "Om inlämningen
// till Spelbolaget".

#include "context/AppContext.h"
#include "context/HelpForm.h"

namespace vindra {

class TInfoEgnaR : public HelpForm {
public:
    explicit TInfoEgnaR(AppContext& ctx);
    Button* Button1;  // "Stäng"
};

class TInfoInl : public HelpForm {
public:
    explicit TInfoInl(AppContext& ctx);
    // Shows the help on the rights the hand-in needs.
    void Button1Click();
    Memo* Memo1;      // the steps of a hand-in
    Button* Button1;  // "Klicka här för nödvändiga admin.rättigheter."
    Button* Button2;  // "Stäng"

private:
    AppContext& ctx_;
};

}  // namespace vindra
