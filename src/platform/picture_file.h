#pragma once
// A picture file read for a screen of a given density. Beside "NAME.bmp" may
// stand "NAME@2x.bmp", the same picture drawn at twice the resolution: at
// scale 2 it is used when it can be read and has exactly twice the size of
// "NAME.bmp"; otherwise "NAME.bmp" is used, as on any other screen. The
// copy's name is made by DoubleSizeName (game/data_files.h).

#include <QImage>
#include <QString>

#include "bmp_file.h"
#include "game/picture_sizes.h"

namespace dromly {

// The picture of `file`, a file made for a picture of `size` (read through
// the game's one BMP reader, with its limits), with its device pixel ratio
// set: 2 for the copy of twice the size, 1 for "NAME.bmp" itself. The
// ordinary file is always checked, and on its failure the result is null and
// `problem` says why; at scale 2 its pixels are made only when its double
// copy cannot stand in. A file read already by the start-up reads
// (start_up_reads.h) is taken from them, once. In English, a picture with
// words is read from its English version (player_language.h).
QImage ReadPictureFile(const QString& file, PictureSize size, int scale, QString* problem);

// What ReadPictureFile would say is wrong with `file` (empty: nothing), from
// the ordinary file's check alone, without making a pixel: its double copy,
// if unusable, gives way to it as ever.
QString ProbePictureFile(const QString& file, PictureSize size);

// The same, always from the files: what the start-up reads do for each.
QImage ReadPictureAtScale(const QString& file, PictureSize size, int scale, QString* problem);

// The scale pictures are held at for a screen of this device pixel ratio:
// 2 for any ratio above 1, since every copy above 1 is the double one.
int PictureScaleFor(double devicePixelRatio);

}  // namespace dromly
