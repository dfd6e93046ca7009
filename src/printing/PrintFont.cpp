/*
 * Reads the printer's current page size, pixels before millimetres, heights before widths.
 */
#include "printing/PrintFont.h"

namespace vindra {

PageGeometry PageOf(Printer& printer) {
    return {printer.PageHeightPx(), printer.PageWidthPx(), printer.PageHeightMm(), printer.PageWidthMm()};
}

}  // namespace vindra
