#pragma once
// Builds WAVE images byte by byte for the tests, the sound probe and the
// fuzzer's seed corpus, so that any header field can be set right or wrong.
// Plain C++: the fuzz build has no toolkit.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace dromly::test {

using ByteVector = std::vector<std::uint8_t>;

inline void PutU16(ByteVector& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(ByteVector& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

struct FormatFields {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::optional<std::uint16_t> blockAlign =
        std::nullopt;  // right for the fields above when empty

    ByteVector Body() const {
        const auto align = blockAlign.value_or(static_cast<std::uint16_t>(channels * bits / 8));
        ByteVector body;
        PutU16(body, tag);
        PutU16(body, channels);
        PutU32(body, rate);
        PutU32(body, rate * align);
        PutU16(body, align);
        PutU16(body, bits);
        return body;
    }
};

class WaveBuilder {
public:
    // A chunk whose header announces `announced` bytes, or else its true size
    // (and then a body of odd size gets its pad byte).
    WaveBuilder& Chunk(std::string_view id, const ByteVector& body,
                       std::optional<std::uint32_t> announced = {}) {
        chunks_.insert(chunks_.end(), id.begin(), id.end());
        PutU32(chunks_, announced.value_or(static_cast<std::uint32_t>(body.size())));
        chunks_.insert(chunks_.end(), body.begin(), body.end());
        if (!announced && body.size() % 2 == 1) chunks_.push_back(0);
        return *this;
    }
    WaveBuilder& Format(const FormatFields& fields = {}) { return Chunk("fmt ", fields.Body()); }
    WaveBuilder& Data(const ByteVector& samples, std::optional<std::uint32_t> announced = {}) {
        return Chunk("data", samples, announced);
    }

    ByteVector Bytes(std::string_view riff = "RIFF", std::string_view wave = "WAVE") const {
        ByteVector out(riff.begin(), riff.end());
        PutU32(out, static_cast<std::uint32_t>(4 + chunks_.size()));
        out.insert(out.end(), wave.begin(), wave.end());
        out.insert(out.end(), chunks_.begin(), chunks_.end());
        return out;
    }

private:
    ByteVector chunks_;
};

// A sine tone as interleaved PCM in the layout `fields` describe (8 or 16 bits).
// A tone whose amplitude at each frame is `amplitude(frame)`.
template <class Amplitude>
ByteVector ShapedSineSamples(const FormatFields& fields, int frames, double hertz,
                             Amplitude amplitude) {
    ByteVector out;
    const double pi = std::acos(-1.0);
    for (int frame = 0; frame < frames; ++frame) {
        const double value = amplitude(frame) * std::sin(2 * pi * hertz * frame / fields.rate);
        for (int channel = 0; channel < fields.channels; ++channel) {
            if (fields.bits == 8)
                out.push_back(static_cast<std::uint8_t>(std::lround(128 + 127 * value)));
            else
                PutU16(out, static_cast<std::uint16_t>(std::lround(32767 * value)));
        }
    }
    return out;
}

inline ByteVector SineSamples(const FormatFields& fields, int frames, double hertz,
                              double amplitude) {
    return ShapedSineSamples(fields, frames, hertz, [amplitude](int) { return amplitude; });
}

// A plain valid image: one format chunk, then the samples.
inline ByteVector SimpleWave(const FormatFields& fields, const ByteVector& samples) {
    return WaveBuilder().Format(fields).Data(samples).Bytes();
}

}  // namespace dromly::test
