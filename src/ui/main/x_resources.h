#pragma once
// The X resources of the display the toolkit will connect to, read on a
// connection of its own before the toolkit's (expected_scale.h says why).

#include <string>

namespace dromly {

// The RESOURCE_MANAGER text on the root window of DISPLAY's screen; empty
// when there is no such display or no resources.
std::string ReadXResources();

}  // namespace dromly
