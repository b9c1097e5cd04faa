#pragma once
// One picture that shows every generated picture at 1:1, each labelled.

#include <QImage>

namespace dromly::art {

QImage ContactSheet();

}  // namespace dromly::art
