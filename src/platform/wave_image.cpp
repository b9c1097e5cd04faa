/*
 * Turns bytes in memory into a sample format and whole frames, or into nothing. ReadWaveImage
 * checks the outer tags, FindChunks finds the format and data bodies, and ParseFormat accepts or
 * refuses the format. Until the samples are copied at the end, everything is a view into the
 * caller's bytes.
 */
#include "platform/wave_image.h"

#include <algorithm>
#include <cstddef>

namespace dromly {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kPcmFormatSize = 16;
constexpr std::uint16_t kPcmFormatTag = 1;

// Callers check that the bytes read lie inside `bytes`.
std::uint16_t U16At(Bytes bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t U32At(Bytes bytes, std::size_t at) {
    return static_cast<std::uint32_t>(U16At(bytes, at)) |
           (static_cast<std::uint32_t>(U16At(bytes, at + 2)) << 16);
}

bool TagAt(Bytes bytes, std::size_t at, const char (&tag)[5]) {
    // Four characters are compared, leaving out the literal's closing zero.
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

struct Chunks {
    std::optional<Bytes> format;
    std::optional<Bytes> data;
};

// Walks the chunks after the RIFF header. A data chunk is clipped to the
// bytes held; a format chunk that does not fit is unusable, so the walk
// gives up. Every step moves at least one chunk header on, so it ends.
std::optional<Chunks> FindChunks(Bytes bytes) {
    Chunks found;
    std::size_t at = kRiffHeaderSize;
    while (at + kChunkHeaderSize <= bytes.size() && !(found.format && found.data)) {
        // Held in 64 bits so that the sum for the next chunk cannot wrap: 0xFFFFFFFF plus its pad
        // byte would be 0 in 32.
        const std::uint64_t announced = U32At(bytes, at + 4);
        const std::size_t bodyAt = at + kChunkHeaderSize;
        const std::size_t held = bytes.size() - bodyAt;
        const std::size_t length =
            static_cast<std::size_t>(std::min<std::uint64_t>(announced, held));
        const Bytes body = bytes.subspan(bodyAt, length);
        // The first chunk of each kind counts; a repeated one is stepped over.
        if (TagAt(bytes, at, "fmt ") && !found.format) {
            if (announced > held) return std::nullopt;
            found.format = body;
        } else if (TagAt(bytes, at, "data") && !found.data) {
            found.data = body;
        }
        // Chunk bodies of odd size are followed by one pad byte.
        const std::uint64_t next = bodyAt + announced + (announced & 1);
        // A chunk at 12 announcing 5 bytes has its body at 20 and the next chunk at 26. A clipped
        // chunk points past the end, so the walk stops with what it has found.
        if (next > bytes.size()) break;
        at = static_cast<std::size_t>(next);
    }
    return found;
}

std::optional<WaveFormat> ParseFormat(Bytes body) {
    // The size is tested first, because the fields below reach up to byte 15.
    if (body.size() < kPcmFormatSize || U16At(body, 0) != kPcmFormatTag) return std::nullopt;
    const std::uint16_t channels = U16At(body, 2);
    const std::uint32_t rate = U32At(body, 4);
    const std::uint16_t blockAlign = U16At(body, 12);
    const std::uint16_t bits = U16At(body, 14);
    if (channels != 1 && channels != 2) return std::nullopt;
    if (bits != 8 && bits != 16) return std::nullopt;
    if (rate < kMinSampleRate || rate > kMaxSampleRate) return std::nullopt;
    WaveFormat format{bits == 8 ? SampleKind::Unsigned8 : SampleKind::Signed16, channels,
                      static_cast<int>(rate)};
    // Stereo at 16 bits must state 2 * 2 = 4 bytes per frame.
    if (blockAlign != format.BytesPerFrame()) return std::nullopt;
    return format;
}

}  // namespace

std::optional<WaveImage> ReadWaveImage(Bytes bytes) {
    if (bytes.size() < kRiffHeaderSize || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE"))
        return std::nullopt;
    const std::optional<Chunks> chunks = FindChunks(bytes);
    if (!chunks || !chunks->format || !chunks->data) return std::nullopt;
    const std::optional<WaveFormat> format = ParseFormat(*chunks->format);
    if (!format) return std::nullopt;
    const std::size_t frame = static_cast<std::size_t>(format->BytesPerFrame());
    // Rounds down to whole frames, as clipping may cut one: 10 bytes at 4 per frame keep 8.
    const std::size_t whole = chunks->data->size() / frame * frame;
    if (whole == 0) return std::nullopt;
    const Bytes samples = chunks->data->first(whole);
    return WaveImage{*format, {samples.begin(), samples.end()}};
}

}  // namespace dromly
