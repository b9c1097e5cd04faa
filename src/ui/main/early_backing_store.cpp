#include "early_backing_store.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include "platform/idle_thread.h"

namespace dromly {
namespace {

// Pages made in one call: 16 of 4 KiB.
constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

EarlyBackingStore::EarlyBackingStore(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // The X window and its store as the first show would make them.
    window.winId();
    QBackingStore* store = window.backingStore();
    if (!store) return;
    store->resize(window.size());
    // Only between these two calls is the store's picture its paint device.
    const QRect corner(0, 0, 1, 1);
    store->beginPaint(corner);
    const QPaintDevice* device = store->paintDevice();
    if (device && device->devType() == QInternal::Image) {
        const auto* picture = static_cast<const QImage*>(device);
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto first = reinterpret_cast<std::uintptr_t>(picture->constBits());
        const std::uintptr_t begin = first & ~(page - 1);
        const auto bytes = static_cast<std::size_t>(first - begin + picture->sizeInBytes());
        // Made as a write would make them, without writing: should the
        // window paint meanwhile, the two only meet in the kernel. A piece
        // at a time, since the kernel holds the program's map of its memory
        // while it makes them, and the main thread's own mappings (every
        // block of 128 KiB or more) wait for it.
        pageMaker_ = std::make_unique<IdleThread>([begin, bytes] {
            for (std::size_t done = 0; done < bytes; done += kPiece)
                madvise(reinterpret_cast<void*>(begin + done), std::min(kPiece, bytes - done),
                        MADV_POPULATE_WRITE);
        });
    }
    store->endPaint();
}

EarlyBackingStore::~EarlyBackingStore() = default;

}  // namespace dromly
