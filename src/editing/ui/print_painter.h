#pragma once
// Paints a print layout onto a printer or a PDF writer: fixed-pitch text,
// as many lines per page as the page holds, a page number at the foot.

#include "editing/print_layout.h"

#include <QFont>

class QPagedPaintDevice;

namespace uvo {

// "Lucida Console" where it is installed, else the system's fixed-pitch font.
[[nodiscard]] QFont printFont(double pointSize = 10.0);

// Returns the number of pages painted; 0 when the device could not be
// painted on (a printer that failed to start, a file that cannot be made).
int paintLayout(QPagedPaintDevice& device, const PrintLayout& layout);

} // namespace uvo
