#pragma once
// How a colour looks to a viewer without red- or without green-sensitive
// cones: the simulation of Machado, Oliveira and Fernandes (2009) at full
// severity, on linear RGB. Then the colour's relative luminance and the
// contrast ratio of two luminances, as the web's accessibility guidelines
// define them (4.5:1 for text to be read, 7:1 for text to be read at ease).

#include <algorithm>
#include <cmath>

#include <QRgb>

namespace dromly::test {

enum class Vision { Normal, Deuteranope, Protanope };
inline constexpr Vision kVisions[] = {Vision::Normal, Vision::Deuteranope, Vision::Protanope};

inline const char* NameOf(Vision vision) {
    switch (vision) {
        case Vision::Normal: return "normal sight";
        case Vision::Deuteranope: return "deuteranopia";
        case Vision::Protanope: return "protanopia";
    }
    return "";
}

inline double Luminance(QRgb p, Vision vision) {
    const auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    double r = linear(qRed(p)), g = linear(qGreen(p)), b = linear(qBlue(p));
    static constexpr double kDeuteranope[3][3] = {{0.367322, 0.860646, -0.227968},
                                                  {0.280085, 0.672501, 0.047413},
                                                  {-0.011820, 0.042940, 0.968881}};
    static constexpr double kProtanope[3][3] = {{0.152286, 1.052583, -0.204868},
                                                {0.114503, 0.786281, 0.099216},
                                                {-0.003882, -0.048116, 1.051998}};
    if (vision != Vision::Normal) {
        const auto& m = vision == Vision::Deuteranope ? kDeuteranope : kProtanope;
        const double sr = std::clamp(m[0][0] * r + m[0][1] * g + m[0][2] * b, 0.0, 1.0);
        const double sg = std::clamp(m[1][0] * r + m[1][1] * g + m[1][2] * b, 0.0, 1.0);
        const double sb = std::clamp(m[2][0] * r + m[2][1] * g + m[2][2] * b, 0.0, 1.0);
        r = sr, g = sg, b = sb;
    }
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

inline double ContrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace dromly::test
