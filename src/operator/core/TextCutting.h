#pragma once
// Cutting of the operator's answers as plain text, character by character:
// anchors are found with Pos, texts taken with Copy, the working text is
// shortened with Drop. None of these throws, whatever the positions: a
// missing anchor gives 0 and so a short or empty text.
//
// The answers arrive as UTF-8 and are cut as Unicode characters (code
// points), never as bytes, so a name with å, ä or ö is never split.

#include <optional>
#include <string>
#include <string_view>

#include "model/Table.h"
#include "model/TextCodec.h"

namespace vindra {

using Text = std::u32string;

// UTF-8 to characters; an invalid byte sequence becomes U+FFFD.
Text ToText(std::string_view utf8);

// The 1-based position of the first occurrence of key in s; 0 when key is
// absent or empty.
long long Pos(std::u32string_view key, std::u32string_view s);

// At most n characters of s from position i. A position below 1 counts as 1;
// a length of 0 or less, or a position past the end, gives an empty text.
Text Copy(std::u32string_view s, long long i, long long n);

// Deletes the first n characters of s (all of them when n is larger; nothing
// when n is 0 or less).
void Drop(Text& s, long long n);

// The characters of s before its first double quote (all of s without one).
Text UpToQuote(std::u32string_view s);

// From position i of s (below 1 counts as 1): the blanks there and the whole
// run of digits after them, e.g. " 10" from " 10, lördag". Empty when
// neither follows.
Text BlanksAndDigits(std::u32string_view s, long long i);

// The integer reading of the answers: leading blanks, an optional sign and
// decimal digits, nothing after them, within the range of Integer. Anything
// else (an empty text, "12.5", "3 ", "F") is no whole number.
std::optional<Integer> ReadInteger(std::u32string_view s);
std::optional<Integer> ReadInteger(std::string_view utf8);

// s without control characters (U+0000..U+001F, U+007F..U+009F), so a text
// stored one value a line can never break its line.
Text WithoutControlCharacters(std::u32string_view s);
// The same as UTF-8: a value cut from an answer, ready to show or store.
std::string WithoutControlCharactersUtf8(std::u32string_view s);

// Only the ASCII digits of s.
std::string DigitsOnly(std::string_view s);

}  // namespace vindra
