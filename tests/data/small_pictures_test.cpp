// Digits, badges, result pictures and the celebration strips: the facts the
// game's drawing relies on.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "colour_vision.h"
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

// The ten digit cells of a strip reduced to light (true) and dark, split
// halfway between the strip's darkest and lightest pixel as the eye adapts
// to a display's own brightness.
std::vector<bool> LightAndDark(const QImage& strip) {
    std::vector<double> luminance;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 120; ++x) {
            luminance.push_back(Luminance(strip.pixel(x, y), Vision::Deuteranope));
        }
    }
    const auto [dark, light] = std::minmax_element(luminance.begin(), luminance.end());
    const double middle = (*dark + *light) / 2;
    std::vector<bool> reduced;
    for (double l : luminance) reduced.push_back(l > middle);
    return reduced;
}

TEST(DigitStrips, TheSimulatedEyesSeeAsTheyShould) {
    // A red and a green that differ only in hue to a deuteranope come out
    // within a few percent of each other; a protanope sees red darkened.
    EXPECT_NEAR(Luminance(qRgb(255, 40, 0), Vision::Deuteranope),
                Luminance(qRgb(160, 140, 0), Vision::Deuteranope), 0.03);
    EXPECT_LT(Luminance(qRgb(255, 0, 0), Vision::Protanope),
              Luminance(qRgb(255, 0, 0), Vision::Normal) * 0.6);
    for (const Vision v : kVisions) {
        EXPECT_GT(Luminance(qRgb(200, 200, 200), v), Luminance(qRgb(60, 60, 60), v));
        EXPECT_NEAR(ContrastRatio(Luminance(qRgb(255, 255, 255), v), Luminance(0, v)), 21, 0.01);
    }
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

// Below zero every digit stands at least 7:1 against its plate, to normal
// sight and as deuteranopes and protanopes see it, at both resolutions: the
// digit's segments (the median of its dark pixels) against the darkest part
// of the plate clear of them (light pixels whose eight neighbours are light).
TEST(DigitStrips, BelowZeroTheDigitsStandSevenToOneAgainstTheirPlateToEveryEye) {
    for (const auto& [file, scale] : {std::pair{"as_dig.bmp", 1}, std::pair{"as_dig@2x.bmp", 2}}) {
        const QImage strip = LoadData(file);
        ASSERT_EQ(strip.width(), 132 * scale) << file;
        for (const Vision vision : kVisions) {
            for (int d = 0; d < 10; ++d) {
                // Inside the plate's one-pixel rim.
                const int w = 10 * scale, h = 18 * scale;
                std::vector<double> l(static_cast<std::size_t>(w * h));
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        l[y * w + x] =
                            Luminance(strip.pixel(12 * d * scale + scale + x, scale + y), vision);
                const auto [darkest, lightest] = std::minmax_element(l.begin(), l.end());
                const double middle = (*darkest + *lightest) / 2;
                std::vector<double> ink;
                double plate = 1;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const double here = l[y * w + x];
                        if (here < middle) {
                            ink.push_back(here);
                            continue;
                        }
                        bool clear = true;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) {
                                const int nx = std::clamp(x + dx, 0, w - 1);
                                const int ny = std::clamp(y + dy, 0, h - 1);
                                clear = clear && l[ny * w + nx] >= middle;
                            }
                        if (clear) plate = std::min(plate, here);
                    }
                }
                ASSERT_FALSE(ink.empty());
                std::nth_element(ink.begin(), ink.begin() + ink.size() / 2, ink.end());
                EXPECT_GE(ContrastRatio(plate, ink[ink.size() / 2]), 7.0)
                    << file << ", digit " << d << ", " << NameOf(vision);
            }
        }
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
