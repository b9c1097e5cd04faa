#include "water_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QtEndian>

#include "art_kit.h"

namespace dromly::art {

namespace {

using Signal = std::vector<double>;

// A one-pole low-pass run around the loop: the first lap only settles the
// filter, so the lap that is kept ends where it begins and the seam is clean.
Signal CircularLowPass(const Signal& in, double cutoffHz) {
    const double k = 1 - std::exp(-2 * std::numbers::pi * cutoffHz / kWaterRate);
    Signal out(in.size());
    double y = 0;
    for (int lap = 0; lap < 2; ++lap) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            y += k * (in[i] - y);
            out[i] = y;
        }
    }
    return out;
}

Signal WhiteNoise(Rng& rng) {
    Signal noise(kWaterSamples);
    for (double& s : noise) {
        s = rng.Real(-1, 1);
    }
    return noise;
}

// Two one-pole passes: a gentler slope than a wall, steeper than one pole.
Signal CircularLowPass2(const Signal& in, double cutoffHz) {
    return CircularLowPass(CircularLowPass(in, cutoffHz), cutoffHz);
}

// Slow swells that fit the loop a whole number of times, so they too join
// up at the seam.
double Swell(int i) {
    const double phase = 2 * std::numbers::pi * i / kWaterSamples;
    return 1 + 0.3 * std::sin(2 * phase) + 0.2 * std::sin(5 * phase + 1.3) +
           0.12 * std::sin(11 * phase + 0.4);
}

// The stream's rush: noise in the band where running water is loudest,
// with a little hiss of spray above it.
Signal Rush(Rng& rng) {
    const Signal noise = WhiteNoise(rng);
    const Signal body = CircularLowPass2(noise, 1600);
    const Signal floor = CircularLowPass2(noise, 220);
    const Signal belowHiss = CircularLowPass(noise, 5000);
    Signal rush(kWaterSamples);
    for (int i = 0; i < kWaterSamples; ++i) {
        rush[i] = Swell(i) * (2.2 * (body[i] - floor[i]) + 0.12 * (noise[i] - belowHiss[i]));
    }
    return rush;
}

// A bubble: a short tone whose pitch rises as it dies away, laid in at
// `start` and wrapped around the end of the loop.
void AddBubble(Signal& out, int start, double hz, double seconds, double gain) {
    const int length = static_cast<int>(seconds * kWaterRate * 6);
    double phase = 0;
    for (int n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / kWaterRate;
        const double attack = std::min(1.0, n / 16.0);
        phase += 2 * std::numbers::pi * hz * (1 + 14 * t) / kWaterRate;
        out[(start + n) % kWaterSamples] +=
            gain * attack * std::exp(-t / seconds) * std::sin(phase);
    }
}

Signal Bubbles(Rng& rng) {
    Signal bubbles(kWaterSamples, 0.0);
    constexpr int kBubbles = 40;
    for (int b = 0; b < kBubbles; ++b) {
        const int start = rng.Int(0, kWaterSamples - 1);
        const double hz = 520 * std::pow(2.0, rng.Real(0, 1.4));
        AddBubble(bubbles, start, hz, rng.Real(0.006, 0.022), rng.Real(0.1, 0.35));
    }
    return bubbles;
}

}  // namespace

std::vector<std::int16_t> WaterLoop() {
    Rng rng(0x6d697a75);
    const Signal rush = Rush(rng);
    const Signal bubbles = Bubbles(rng);
    Signal mix(kWaterSamples);
    double peak = 1e-9;
    for (int i = 0; i < kWaterSamples; ++i) {
        mix[i] = rush[i] + bubbles[i];
        peak = std::max(peak, std::abs(mix[i]));
    }
    std::vector<std::int16_t> samples(kWaterSamples);
    const double scale = 0.5 * 32767 / peak;
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [scale](double s) { return static_cast<std::int16_t>(std::lround(s * scale)); });
    return samples;
}

QByteArray WaveFile(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray wave;
    const auto u32 = [&wave](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto u16 = [&wave](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char*>(&le), 2);
    };
    wave.append("RIFF");
    u32(36 + dataBytes);
    wave.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<quint32>(rate));
    u32(static_cast<quint32>(rate * 2));
    u16(2);
    u16(16);
    wave.append("data");
    u32(dataBytes);
    for (std::int16_t s : samples) {
        u16(static_cast<quint16>(s));
    }
    return wave;
}

}  // namespace dromly::art
