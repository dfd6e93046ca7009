#pragma once
// The hand-in window "Lämna in systemet till Spelbolaget": hands a range of
// the current rows in to the pool operator as a wager and opens the payment
// page of the operator's answer in the browser.

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TLemnain : public Form {
public:
    explicit TLemnain(AppContext& ctx);

    // The number of current rows, the row-count line and the range 1 to it.
    void FormActivate();
    // Hands rows EditFran..EditTom in: checks, writes the body file, posts
    // the body and, when the answer names a payment page, opens in the
    // browser the click-tracking address (an http or https one; anything
    // else is left out silently) and then the payment page. A POST whose
    // answer was lost after the body went out says that the wager may have
    // been received; any other failed POST is not caught here: it reaches
    // the error box. Either way the body file stays on disk, nothing is
    // opened and nothing is counted.
    void Button1Click();

    Label* LabelNRader = nullptr;  // "System: n rader."
    Edit* EditFran = nullptr;      // first row, digits only
    Edit* EditTom = nullptr;       // last row, digits only
    Button* Button1 = nullptr;     // "Lämna in raderna till Spelbolaget"
    Label* Label7 = nullptr;       // the rows handed in last

    int HandInFrom = 0, HandInTo = 0;
    int HandInTotal = 0;  // the current rows when the window was last activated

private:
    AppContext& ctx_;
};

}  // namespace vindra
