#pragma once
// The application's icon: a pipe bend with water running out of it.

#include <QImage>
#include <QString>

namespace dromly::art {

QImage AppIcon(int size);

// Writes DIR/<N>x<N>/apps/org.dromly.Dromly.png for the usual hicolor sizes.
bool WriteIcons(const QString& dir, QString& error);

}  // namespace dromly::art
