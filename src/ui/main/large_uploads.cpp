// Large pictures go to the X server through shared memory.
//
// The game asks the toolkit's X platform to send every repaint through the
// socket (main.cpp): with shared memory the toolkit waits for the server
// before each water tick's repaint, two more wake-ups a tick. A whole
// window's picture is another matter: 1.5 MB, or 6 MB at twice the
// density, which the server reads in pieces off the socket while both sides
// wait on each other (at 2 ×, about 25 ms between the first paint and its
// arrival on the screen).
//
// So this program defines xcb_image_put itself. The toolkit's X platform,
// loaded after the program, finds the program's definition first (the
// program exports it for that). An image of at least kLargeUpload bytes is
// sent through a segment of shared memory when the server offers one; every
// other image, and every image when it does not, goes to the library's own
// function. The segment is handed over as a file descriptor (the extension's
// version 1.2) and forgotten at once: no reply is awaited and no completion
// event asked for, so the upload costs no wake-up, and the memory lives
// until the server lets go of it after the put.

#include "large_uploads.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb_image.h>

namespace {

// A water tick's repaint is a few kilobytes; the window's whole surface 1.5 MB.
constexpr std::uint32_t kLargeUpload = 256 * 1024;

using PutFunction = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t,
                                          xcb_image_t*, int16_t, int16_t, uint8_t);

PutFunction LibraryPut() {
    static const PutFunction put = [] {
        void* library = dlopen("libxcb-image.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) library = dlopen("libxcb-image.so.0", RTLD_LAZY);
        return library ? reinterpret_cast<PutFunction>(dlsym(library, "xcb_image_put")) : nullptr;
    }();
    return put;
}

// A segment of shared memory: its descriptor and its pages, mapped.
struct Segment {
    int descriptor = -1;
    void* memory = MAP_FAILED;
    std::size_t size = 0;
};

// Its pages are all made at once: the first picture has no time for a fault on each.
Segment MakeSegment(std::size_t size) {
    Segment segment;
    segment.descriptor = memfd_create("dromly-upload", MFD_CLOEXEC);
    if (segment.descriptor < 0) return segment;
    if (ftruncate(segment.descriptor, static_cast<off_t>(size)) == 0)
        segment.memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE,
                              segment.descriptor, 0);
    if (segment.memory == MAP_FAILED) {
        close(segment.descriptor);
        segment.descriptor = -1;
    }
    segment.size = size;
    return segment;
}

// What the program readied before the first picture (PrepareLargeUploads).
struct Prepared {
    xcb_connection_t* connection = nullptr;
    xcb_shm_query_version_cookie_t version{};
    bool versionAsked = false;
    std::thread maker;
    Segment spare;

    ~Prepared() {
        if (maker.joinable()) maker.join();
    }
};

Prepared& prepared() {
    static Prepared state;
    return state;
}

bool LocalSocket(xcb_connection_t* connection) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr*>(&address),
                       &length) == 0 &&
           address.ss_family == AF_UNIX;
}

// Whether descriptors can be passed to the server: only over a local socket,
// and only from version 1.2 of the extension on. Asked once per connection;
// the answer to a question asked while the window was built is there already.
bool OffersSharedMemory(xcb_connection_t* connection) {
    static xcb_connection_t* asked = nullptr;
    static bool offered = false;
    if (connection == asked) return offered;
    asked = connection;
    offered = false;
    Prepared& early = prepared();
    const bool askedEarly = early.versionAsked && early.connection == connection;
    early.versionAsked = false;
    if (!LocalSocket(connection)) return false;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present) return false;
    const xcb_shm_query_version_cookie_t cookie =
        askedEarly ? early.version : xcb_shm_query_version(connection);
    xcb_shm_query_version_reply_t* version =
        xcb_shm_query_version_reply(connection, cookie, nullptr);
    if (!version) return false;
    offered =
        version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2);
    std::free(version);
    return offered;
}

// The segment readied for the first picture when it is large enough, a new one otherwise.
Segment SegmentFor(std::size_t size) {
    Prepared& early = prepared();
    if (early.maker.joinable()) {
        // Waited for now: no longer only on an idle core.
        const sched_param normal{};
        pthread_setschedparam(early.maker.native_handle(), SCHED_OTHER, &normal);
        early.maker.join();
    }
    Segment spare = early.spare;
    early.spare = {};
    if (spare.descriptor >= 0 && spare.size >= size) return spare;
    if (spare.descriptor >= 0) {
        munmap(spare.memory, spare.size);
        close(spare.descriptor);
    }
    return MakeSegment(size);
}

bool PutThroughSharedMemory(xcb_connection_t* connection, xcb_drawable_t drawable,
                            xcb_gcontext_t gc, const xcb_image_t& image, int16_t x, int16_t y) {
    const Segment segment = SegmentFor(image.size);
    if (segment.descriptor < 0) return false;
    std::memcpy(segment.memory, image.data, image.size);
    munmap(segment.memory, segment.size);
    // The library takes the descriptor and closes it once it is sent.
    const xcb_shm_seg_t id = xcb_generate_id(connection);
    xcb_shm_attach_fd(connection, id, segment.descriptor, 1);
    xcb_shm_put_image(connection, drawable, gc, image.width, image.height, 0, 0, image.width,
                      image.height, x, y, image.depth, image.format, 0, id, 0);
    xcb_shm_detach(connection, id);
    return true;
}

}  // namespace

extern "C" xcb_void_cookie_t xcb_image_put(xcb_connection_t* connection, xcb_drawable_t drawable,
                                           xcb_gcontext_t gc, xcb_image_t* image, int16_t x,
                                           int16_t y, uint8_t left_pad) {
    const bool large = image && image->size >= kLargeUpload && left_pad == 0 &&
                       image->format == XCB_IMAGE_FORMAT_Z_PIXMAP;
    if (large && OffersSharedMemory(connection) &&
        PutThroughSharedMemory(connection, drawable, gc, *image, x, y))
        return {};
    const PutFunction put = LibraryPut();
    return put ? put(connection, drawable, gc, image, x, y, left_pad) : xcb_void_cookie_t{};
}

namespace dromly {

void PrepareLargeUploads(xcb_connection_t* connection, std::size_t bytes) {
    Prepared& early = prepared();
    if (!connection || early.connection || bytes < kLargeUpload) return;
    early.connection = connection;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present) return;
    early.version = xcb_shm_query_version(connection);
    early.versionAsked = true;
    xcb_flush(connection);
    early.maker = std::thread([&early, bytes] { early.spare = MakeSegment(bytes); });
    // Only on a core the window's own start-up does not want, until it is waited for.
    const sched_param idle{};
    pthread_setschedparam(early.maker.native_handle(), SCHED_IDLE, &idle);
}

}  // namespace dromly
