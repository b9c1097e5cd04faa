#pragma once
// The sound of the side windows' acting buttons. The windows take it as a
// function so that a test can count the beeps; left empty, it is the main
// window's own OK beep.

#include <functional>

namespace dromly {

class SideWindowHost;

using OkBeep = std::function<void()>;

OkBeep OrMainWindowBeep(OkBeep beep, SideWindowHost& host);

}  // namespace dromly
