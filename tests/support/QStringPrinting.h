#pragma once
// GoogleTest prints a QString it knows nothing of as a dump of its bytes; a
// failing test then shows a Swedish message as numbers. Printed as text
// instead (UTF-8, in quotes). Every window test's sources see it first (the
// tests' precompiled header), so that each prints the same way.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
