// Feeds arbitrary bytes to the BMP reader as the start of the obstacle's
// file. Beyond the sanitizers' checks: whatever it accepts is a picture in
// the game's pixel format, no larger than a file of that size could hold;
// whatever it refuses comes with a reason for the player; and its check
// without the pixels says the same of the bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr dromly::PictureSize kListed{40, 40};
    const dromly::BmpResult result = dromly::DecodeBmp({data, size}, kListed);
    const QImage& image = result.image;
    const bool sane = image.isNull()
                          ? !result.problem.isEmpty()
                          : result.problem.isEmpty() && image.format() == QImage::Format_RGB32 &&
                                static_cast<std::size_t>(image.width()) *
                                        static_cast<std::size_t>(image.height()) <=
                                    dromly::LargestBmpFile(kListed);
    if (!sane) std::abort();
    const dromly::BmpShape shape = dromly::ProbeBmp({data, size}, kListed);
    const dromly::BmpShape read = dromly::ShapeOf(result);
    if (shape.size != read.size || shape.problem != read.problem) std::abort();
    return 0;
}
