#pragma once
// Tool tips that name where a value sits in the scanner's memory image. The
// panels put them on the controls whose effect on the scanner we do not know,
// so that a user who studies the image can still find the byte.

#include "document/image_fields.h"

#include <QString>

namespace uvo {

// "Image byte 12672, bit 3 (value 8)", "Image bytes 12658–12660". A field the
// two models keep at different places names both; one only the PRO-96 image
// holds says so. `offset` counts from the field's first byte.
[[nodiscard]] QString imagePlace(codec::Field field, int offset = 0, int length = 1, int bit = -1);

// For values the memory image has no room for.
[[nodiscard]] QString notInImage();

// The line every "Advanced" group opens with.
[[nodiscard]] QString advancedNote();

} // namespace uvo
