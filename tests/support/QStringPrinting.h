#pragma once
// GoogleTest prints a QString it knows nothing of as a dump of its bytes; a
// failing test then shows a Swedish message as numbers. Printed as text
// instead (UTF-8, in quotes); so are the points and rectangles that the
// window tests compare, as their coordinates. Every window test's sources
// see it first (the tests' precompiled header), so that each prints the
// same way.

#include <QPoint>
#include <QRect>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ',' << p.y() << ')'; }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
