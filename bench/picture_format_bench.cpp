// Which pixel format the pictures are held in: each repaint draws BackBuffer
// onto the window's backing store, so a format other than the store's own
// is converted on every paint. Drawn here from the real background in each
// format onto an image of the backing store's format: a water tick's two
// rectangles (a line, the score row) and the whole surface (an expose, a
// Start). `bytes` is what the picture holds in that format.
#include <QBackingStore>
#include <QPainter>
#include <QRect>

#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "game/picture_sizes.h"
#include "platform/bmp_file.h"

namespace dromly::bench {
namespace {

constexpr QImage::Format kFormats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                       QImage::Format_RGB888, QImage::Format_RGB16};

const char* FormatName(QImage::Format format) {
    switch (format) {
        case QImage::Format_RGB32: return "RGB32";
        case QImage::Format_RGB888: return "RGB888";
        case QImage::Format_RGB16: return "RGB16";
        case QImage::Format_ARGB32_Premultiplied: return "ARGB32_Premultiplied";
        default: return "other";
    }
}

// The format the main window's backing store holds its pixels in.
QImage::Format StoreFormat(BenchWindow& window) {
    const auto* store = dynamic_cast<const QImage*>(window.form1.backingStore()->paintDevice());
    return store ? store->format() : QImage::Format_Invalid;
}

void Paint(benchmark::State& state, std::initializer_list<QRect> areas) {
    BenchWindow& window = BenchWindow::Get();
    const QImage::Format format = kFormats[state.range(0)];
    const QImage background =
        ReadBmpFile(QStringLiteral("bord-5.bmp"), ListedSize(PictureId::BackBuffer))
            .image.convertToFormat(format);
    if (StoreFormat(window) == QImage::Format_Invalid) {
        state.SkipWithError("the backing store holds no image");
        return;
    }
    QImage store(background.size(), StoreFormat(window));
    for (auto _ : state) {
        QPainter painter(&store);
        for (const QRect& area : areas) painter.drawImage(area.topLeft(), background, area);
    }
    state.counters["bytes"] = double(background.sizeInBytes());
    state.SetLabel(std::string(FormatName(format)) + " onto the store's " +
                   FormatName(store.format()));
}

void BM_TickPaintFromFormat(benchmark::State& state) {
    Paint(state, {QRect(300, 200, 1, 8), QRect(663, 113, 82, 20)});
}
BENCHMARK(BM_TickPaintFromFormat)->DenseRange(0, std::size(kFormats) - 1);

void BM_WholePaintFromFormat(benchmark::State& state) {
    Paint(state, {QRect(0, 0, 759, 494)});
}
BENCHMARK(BM_WholePaintFromFormat)
    ->DenseRange(0, std::size(kFormats) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dromly::bench
