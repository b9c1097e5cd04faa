#pragma once
// Fonts of the side windows, given by character height in pixels.

#include <QFont>
#include <QString>

namespace dromly {

inline QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace dromly
