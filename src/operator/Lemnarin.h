#pragma once
// The hand-in window "Lämna in systemet till Spelbolaget": hands a range of
// the current rows in to the pool operator as a wager and opens the payment
// page of the operator's answer in the browser.

#include <filesystem>
#include <optional>
#include <string>

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TLemnain : public Form {
public:
    explicit TLemnain(AppContext& ctx);

    // The number of current rows, the row-count line and the range 1 to it.
    void FormActivate();
    // Hands rows EditFran..EditTom in: checks, writes the body file, posts
    // the body and, when the answer names a payment page, opens it in the
    // browser, just after the click-tracking address (an http or https one;
    // anything else is left out silently). A payment page that the browser
    // cannot be given, or that it fails to open, opens nothing else and is
    // said, with its address to open by hand; the hand-in counts all the
    // same. A POST whose answer was lost after the body went out says that
    // the wager may have been received; any other failed POST is not caught
    // here: it reaches the error box. Either way the body file stays on
    // disk, nothing is opened and nothing is counted.
    void Button1Click();

    Label* LabelNRader = nullptr;  // "System: n rader."
    Edit* EditFran = nullptr;      // first row, digits only
    Edit* EditTom = nullptr;       // last row, digits only
    Button* Button1 = nullptr;     // "Lämna in raderna till Spelbolaget"
    Label* Label7 = nullptr;       // the rows handed in last

    int HandInFrom = 0, HandInTo = 0;
    int HandInTotal = 0;  // the current rows when the window was last activated

private:
    // The body of rows from..to saved as bodyFile, and read back as it was
    // saved; nullopt when it could not be saved.
    std::optional<std::string> SaveBody(const std::filesystem::path& bodyFile, int from, int to);
    // The POST of body to the wager service; clickTracking is set from the
    // same settings. The reply, or nullopt when none came back (shown as
    // the request's failure says, the hourglass gone).
    std::optional<std::string> PostWager(const std::string& body, const std::filesystem::path& bodyFile,
                                         std::optional<LongWorkScope>& hourglass, std::string& clickTracking);
    // The click-tracking address and then the payment page at address; false,
    // with nothing opened, when the browser cannot be given the page, and
    // false when it fails to open it.
    bool OpenPaymentPage(const std::string& address, const std::string& clickTracking);

    AppContext& ctx_;
};

}  // namespace vindra
