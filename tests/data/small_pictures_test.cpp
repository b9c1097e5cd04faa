// Digits, badges, result pictures and the celebration strips: the facts the
// game's drawing relies on.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "generated_data.h"

namespace dromly::test {
namespace {

// Pixels that differ clearly between two pictures of one size.
int DifferingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += ColourDistance(a.pixel(x, y), b.pixel(x, y)) > 80 ? 1 : 0;
        }
    }
    return n;
}

// The eleventh cell, which the game never draws, is left blank: no digit
// may look like it, nor like another digit.
TEST(DigitStrips, TheTenDigitsOfEachStripAreClearlyDistinct) {
    for (const char* file : {"as_dig_g.bmp", "as_dig.bmp"}) {
        SCOPED_TRACE(file);
        const QImage strip = LoadData(file);
        for (int a = 0; a < 10; ++a) {
            for (int b = a + 1; b < 11; ++b) {
                SCOPED_TRACE(testing::Message() << a << " vs " << b);
                // At least a whole segment (a dozen pixels) tells any two apart.
                EXPECT_GE(
                    DifferingPixels(strip.copy(12 * a, 0, 12, 20), strip.copy(12 * b, 0, 12, 20)),
                    12);
            }
        }
    }
}

// The brightest pixel of digit 8, which lights every segment.
QRgb Lamp(const QImage& strip) {
    QRgb best = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 12 * 8; x < 12 * 9; ++x) {
            const QRgb p = strip.pixel(x, y);
            if (qGray(p) > qGray(best)) best = p;
        }
    }
    return best;
}

TEST(DigitStrips, BelowZeroTheDigitsTakeAWarningColour) {
    const QRgb normal = Lamp(LoadData("as_dig_g.bmp"));
    const QRgb warning = Lamp(LoadData("as_dig.bmp"));
    EXPECT_GT(qGreen(normal), qRed(normal));
    EXPECT_GT(qRed(warning), qGreen(warning) + 60);
}

// The luminance a viewer without green-sensitive cones sees: the colour as
// a deuteranope sees it (Machado, Oliveira and Fernandes 2009, full
// severity, on linear RGB), then its relative luminance.
double DeuteranopeLuminance(QRgb p) {
    const auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(qRed(p)), g = linear(qGreen(p)), b = linear(qBlue(p));
    const double sr = std::clamp(0.367322 * r + 0.860646 * g - 0.227968 * b, 0.0, 1.0);
    const double sg = std::clamp(0.280085 * r + 0.672501 * g + 0.047413 * b, 0.0, 1.0);
    const double sb = std::clamp(-0.011820 * r + 0.042940 * g + 0.968881 * b, 0.0, 1.0);
    return 0.2126 * sr + 0.7152 * sg + 0.0722 * sb;
}

// The ten digit cells of a strip reduced to light (true) and dark, split
// halfway between the strip's darkest and lightest pixel as the eye adapts
// to a display's own brightness.
std::vector<bool> LightAndDark(const QImage& strip) {
    std::vector<double> luminance;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 120; ++x) {
            luminance.push_back(DeuteranopeLuminance(strip.pixel(x, y)));
        }
    }
    const auto [dark, light] = std::minmax_element(luminance.begin(), luminance.end());
    const double middle = (*dark + *light) / 2;
    std::vector<bool> reduced;
    for (double l : luminance) reduced.push_back(l > middle);
    return reduced;
}

TEST(DigitStrips, ADeuteranopeSeesRedAndGreenLampsOfOneLuminanceAlike) {
    // The simulation's own check: a red and a green that differ only in hue
    // to this viewer come out within a few percent of each other.
    EXPECT_NEAR(DeuteranopeLuminance(qRgb(255, 40, 0)), DeuteranopeLuminance(qRgb(160, 140, 0)),
                0.03);
    EXPECT_GT(DeuteranopeLuminance(qRgb(200, 200, 200)), DeuteranopeLuminance(qRgb(60, 60, 60)));
}

TEST(DigitStrips, BelowZeroEveryDigitHasAnotherShapeInLightAndDark) {
    const std::vector<bool> normal = LightAndDark(LoadData("as_dig_g.bmp"));
    const std::vector<bool> negative = LightAndDark(LoadData("as_dig.bmp"));
    for (int d = 0; d < 10; ++d) {
        int differing = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 12 * d; x < 12 * d + 12; ++x) {
                differing += normal[y * 120 + x] != negative[y * 120 + x] ? 1 : 0;
            }
        }
        // A tenth of the 12 x 20 cell at least.
        EXPECT_GE(differing, 24) << "digit " << d;
    }
}

TEST(SmallPictures, PairsThatMeanDifferentThingsLookDifferent) {
    EXPECT_GT(MeanDistance(LoadData("lev-2.bmp"), LoadData("lev-3.bmp")), 30);
    EXPECT_GT(MeanDistance(LoadData("ome.bmp"), LoadData("go.bmp")), 60);
}

struct Animation {
    const char* strip;
    int frames;
    QRect place;  // in the backdrop
};
constexpr Animation kAnimations[] = {
    {"piero.bmp", 7, QRect(130, 115, 45, 87)},
    {"inu.bmp", 3, QRect(260, 225, 64, 70)},
};

QImage Frame(const QImage& strip, const Animation& a, int f) {
    return strip.copy(f * a.place.width(), 0, a.place.width(), a.place.height());
}

// Pixels on a picture's outermost ring that differ from `other`'s.
int RingMismatches(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool ring = x == 0 || y == 0 || x == a.width() - 1 || y == a.height() - 1;
            n += ring && a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

TEST(Celebration, EveryFramePastesIntoTheBackdropWithoutASeam) {
    const QImage backdrop = LoadData("endorg.bmp");
    for (const Animation& a : kAnimations) {
        SCOPED_TRACE(a.strip);
        const QImage strip = LoadData(a.strip);
        const QImage behind = backdrop.copy(a.place);
        // Until the first tick the backdrop shows frame 0 in its place.
        EXPECT_EQ(behind, Frame(strip, a, 0));
        for (int f = 0; f < a.frames; ++f) {
            SCOPED_TRACE(testing::Message() << "frame " << f);
            EXPECT_EQ(RingMismatches(Frame(strip, a, f), behind), 0);
        }
    }
}

TEST(Celebration, FramesMoveAndTheCycleClosesWithoutAJump) {
    for (const Animation& a : kAnimations) {
        SCOPED_TRACE(a.strip);
        const QImage strip = LoadData(a.strip);
        double largestStep = 0;
        for (int f = 0; f < a.frames; ++f) {
            const double step =
                MeanDistance(Frame(strip, a, f), Frame(strip, a, (f + 1) % a.frames));
            SCOPED_TRACE(testing::Message() << "frame " << f);
            EXPECT_GT(step, 0.5);  // something moves at every tick
            largestStep = std::max(largestStep, step);
        }
        // The step from the last frame back to the first is no bigger than the rest.
        const double wrap = MeanDistance(Frame(strip, a, a.frames - 1), Frame(strip, a, 0));
        EXPECT_LE(wrap, largestStep);
        double smallest = largestStep;
        for (int f = 0; f + 1 < a.frames; ++f) {
            smallest = std::min(smallest, MeanDistance(Frame(strip, a, f), Frame(strip, a, f + 1)));
        }
        EXPECT_LE(wrap, 2.5 * smallest);
    }
}

// The first and last rows of a dog frame with any of the dog's dark outline
// in them; the sawdust, the spotlight and the shadow under it are all
// lighter.
std::pair<int, int> InkedRows(const QImage& frame) {
    int top = frame.height(), bottom = -1;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (qGray(frame.pixel(x, y)) < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {top, bottom};
}

TEST(Celebration, TheDogHopsClearOfTheGround) {
    const Animation& dog = kAnimations[1];
    const QImage strip = LoadData(dog.strip);
    int highest = 70, lowest = 0, lowestFeet = 70, highestFeet = 0;
    for (int f = 0; f < dog.frames; ++f) {
        const auto [top, bottom] = InkedRows(Frame(strip, dog, f));
        highest = std::min(highest, top);
        lowest = std::max(lowest, top);
        lowestFeet = std::min(lowestFeet, bottom);
        highestFeet = std::max(highestFeet, bottom);
    }
    // Its head rises and its paws leave the ground by a good part of its height.
    EXPECT_GE(lowest - highest, 8) << "head between rows " << highest << " and " << lowest;
    EXPECT_GE(highestFeet - lowestFeet, 6)
        << "paws between rows " << lowestFeet << " and " << highestFeet;
}

}  // namespace
}  // namespace dromly::test
