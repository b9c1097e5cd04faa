#pragma once

#include <QString>

namespace dromly {

// The application's title: the caption of its message boxes.
inline const QString kApplicationTitle = QStringLiteral("dromly12");
inline const QString kMainCaption = QStringLiteral("ZubekのDromly Ver1.2");
inline const QString kDesktopId = QStringLiteral("org.dromly.Dromly");

}  // namespace dromly
