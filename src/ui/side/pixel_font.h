#pragma once
// Fonts of the side windows, given by character height in pixels.

#include <QFont>
#include <QString>

#include "platform/japanese_fonts.h"

namespace dromly {

inline QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    return JapaneseFont(family, pixels, bold);
}

}  // namespace dromly
