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
    // browser, after the click-tracking address (an http or https one;
    // anything else is left out silently). A payment page that the browser
    // cannot be given opens nothing else and is said at once, with its
    // address to open by hand; one that the browser then fails to open is
    // said so when the browser reports it. The hand-in counts all the same.
    // A POST whose answer was lost after the body went out says that the
    // wager may have been received; any other failed POST is not caught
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
    // The click-tracking address and then the payment page at address, as
    // the reply writes it; false, with nothing opened, when the browser
    // cannot be given the page. A failure to open it that comes later is
    // said then.
    bool OpenPaymentPage(const std::string& address, const std::string& clickTracking);
    // The message that the hand-in counts but its payment page did not open.
    void SayPaymentPageNotOpened(const std::string& address);

    AppContext& ctx_;
};

}  // namespace vindra
