#pragma once
// Large pictures go to the X server through shared memory (large_uploads.cpp
// says how and why); the rest through the socket.

#include <cstddef>
#include <xcb/xcb.h>

namespace dromly {

// Readies the first whole picture's way while the window is built: asks the
// server for its version of the extension and makes the pages of a segment
// of `bytes` on a thread. Call once the toolkit is connected to the display.
void PrepareLargeUploads(xcb_connection_t* connection, std::size_t bytes);

}  // namespace dromly
