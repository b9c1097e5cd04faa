#pragma once
// Reading the game's BMP pictures from files the player could have replaced
// with anything. Only a regular file is read, never more than a picture of
// its size can need, and with the checks the toolkit's own reader leaves
// out: a file whose pixel data is cut short would otherwise load as a
// full-size picture with black rows.

#include <cstddef>
#include <cstdint>
#include <span>

#include <QImage>
#include <QString>

#include "game/picture_sizes.h"

namespace dromly {

struct BmpResult {
    QImage image;  // null when the file cannot be used
    // Why not, in Japanese, for the player: DescribeUnreadable
    // (problem_report.h) gives it in the language the game speaks. It may be
    // written on the start-up thread, before the translation is loaded.
    QString problem;
};

// The longest file that can hold a BMP picture of `size` in any layout the
// toolkit reads: the largest headers and palette, then 32 bits a pixel or
// the worst a run-length coding can do. Longer files are refused unread.
std::size_t LargestBmpFile(PictureSize size);

// Reads the picture at `path` (in the working directory unless absolute),
// a file made for a picture of `size`. Any path works, a picture's other
// copies too; the picture itself may differ from `size` as long as its file
// stays within LargestBmpFile(size).
BmpResult ReadBmpFile(const QString& path, PictureSize size);

// The picture held in `bytes`, the start of a file made for `size`.
BmpResult DecodeBmp(std::span<const std::uint8_t> bytes, PictureSize size);

struct BmpShape {
    QSize size;       // empty when the file cannot be used
    QString problem;  // why not, as BmpResult says it
};

// What DecodeBmp would say of `bytes`, with the picture's size in place of
// the picture: for the layout the game's own files come in, without making
// a pixel (a dense screen shows a file's double copy, but the file itself
// must still be usable); any other layout is decoded and let go.
BmpShape ProbeBmp(std::span<const std::uint8_t> bytes, PictureSize size);
// The shape of what reading gave.
BmpShape ShapeOf(const BmpResult& read);
BmpShape ProbeBmpFile(const QString& path, PictureSize size);

}  // namespace dromly
