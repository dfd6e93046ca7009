#pragma once
// The hand-in's plain parts: the range check, the JSON body of a wager (as
// the lines of "test.txt" and as the bytes posted), the payment address
// read from the operator's reply, and the check of the click-tracking
// address.

#include <string>
#include <vector>

#include "model/SystemModel.h"

namespace vindra {

// 1 <= from <= to <= total.
bool ValidHandInRange(int from, int to, int total);

// The body's lines for rows from..to of the current row set (the reduced
// rows while a reduction is in force); no lines for a range that is not
// valid.
std::vector<std::string> WagerBodyLines(const SystemModel& m, int from, int to);

// The lines as saved and posted: CR LF after every line.
std::string WagerBodyText(const std::vector<std::string>& lines);

// The address the reply asks the player to pay at, as the reply writes it:
// from the first "https://" of the reply, the part before the first double
// quote within 300 characters. Empty when the reply holds no "https://" or
// no such quote; a JSON-escaped "https:\/\/" is not an address. Whether
// the browser can be given it is for the caller to find out.
std::string PaymentAddress(const std::string& reply);

// An address that begins with "https://" or "http://", a host of letters,
// digits, '-' and '.' (no user part), an optional port, and no blank or
// control character anywhere: the click-tracking address of the settings.
bool IsSafeWebAddress(const std::string& address);

}  // namespace vindra
