/*
 * Paints the table as one picture, on which the window then places its live buttons and bars.
 * Coordinates are fixed, and the row table supplies each row's band, slot and words, so the lines,
 * slots and texts all follow from one set of numbers. Painting goes from back to front: red
 * ground, panels, table lines, then the rows.
 */
#include "difficulty_picture.h"

#include <QCoreApplication>
#include <QPainter>

#include "pixel_font.h"
#include "raised_panel.h"
#include "ui/common/pixel_ratio.h"

namespace dromly {

namespace {

constexpr int kWidth = 294, kHeight = 216;
const QColor kFrameRed{255, 0, 0};

// Neighbouring rows share a border: one row's bottom is the next one's top, and the rule is drawn
// on that pixel row. Each slot starts 7 below its row's top, level with the window's step buttons
// at 20, 55 and 90.
struct TableRow {
    int top, bottom;  // the row's band within the table
    int slotTop;      // the slot is 13 rows high from here
    const char* label;
    const char* lowEnd;
    const char* highEnd;
};

constexpr TableRow kRows[] = {
    {13, 48, 20, QT_TRANSLATE_NOOP("dromly::DifficultyPicture", "流水までの時間"),
     QT_TRANSLATE_NOOP("dromly::DifficultyPicture", "５秒"),
     QT_TRANSLATE_NOOP("dromly::DifficultyPicture", "１５秒")},
    {48, 83, 55, QT_TRANSLATE_NOOP("dromly::DifficultyPicture", "水 の 速 度"),
     QT_TRANSLATE_NOOP("dromly::DifficultyPicture", "遅い"),
     QT_TRANSLATE_NOOP("dromly::DifficultyPicture", "速い")},
    {83, 119, 90, QT_TRANSLATE_NOOP("dromly::DifficultyPicture", "昇進する点数"), "600", "6000"},
};

// The table's words in the language the game speaks.
QString Words(const char* text) {
    // The table holds only marked source text, so the lookup happens at each painting. Text
    // without a translation, such as "600", comes back unchanged.
    return QCoreApplication::translate("dromly::DifficultyPicture", text);
}

constexpr int kTableLeft = 12, kTableRight = 280;
constexpr int kLabelLeft = 14, kLabelRight = 145;
constexpr int kScaleRight = 278;
constexpr int kSlotLeft = 162, kSlotRight = 264;

void DrawFrameAndPanels(QPainter& painter) {
    // Red goes over everything first; what the two panels leave uncovered is the frame, including
    // the strip at rows 161 to 163 between them.
    painter.fillRect(0, 0, kWidth, kHeight, kFrameRed);
    RaisedPanel(painter, QRect(QPoint(3, 3), QPoint(290, 160)));
    RaisedPanel(painter, QRect(QPoint(3, 164), QPoint(290, 211)));
}

// Two outlines a pixel apart round the table, and single rules between its
// cells: one down the middle, one under each of the first two rows.
void DrawTableLines(QPainter& painter) {
    const int top = kRows[0].top, bottom = kRows[2].bottom;
    Outline(painter, QRect(QPoint(kTableLeft, top), QPoint(kTableRight, bottom)), Qt::black);
    Outline(painter, QRect(QPoint(kTableLeft + 2, top + 2), QPoint(kTableRight - 2, bottom - 2)),
            Qt::black);
    painter.fillRect(QRect(QPoint(kLabelRight + 1, top + 2), QPoint(kLabelRight + 1, bottom - 2)),
                     Qt::black);
    for (const int rule : {kRows[0].bottom, kRows[1].bottom})
        painter.fillRect(QRect(QPoint(kLabelLeft, rule), QPoint(kScaleRight, rule)), Qt::black);
}

void DrawRow(QPainter& painter, const TableRow& row) {
    const QRect slot(QPoint(kSlotLeft, row.slotTop), QPoint(kSlotRight, row.slotTop + 12));
    painter.fillRect(slot, Qt::white);
    Outline(painter, slot, Qt::black);

    painter.setPen(Qt::black);
    painter.setFont(PixelFont(QStringLiteral("ＭＳ Ｐ明朝"), 14, true));
    const QRect labelCell(QPoint(kLabelLeft + 1, row.top + 1), QPoint(kLabelRight, row.bottom - 1));
    painter.drawText(labelCell, Qt::AlignCenter, Words(row.label));

    painter.setFont(PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 11));
    // The slot's last row is slotTop + 12, so the end labels start one clear row below it.
    const int endTop = row.slotTop + 14;
    painter.drawText(QRect(kSlotLeft - 6, endTop, 60, 12), Qt::AlignLeft | Qt::AlignTop,
                     Words(row.lowEnd));
    // The box is 60 wide and ends 6 past the slot, mirroring the low end's 6 before it.
    painter.drawText(QRect(kSlotRight + 6 - 60, endTop, 60, 12), Qt::AlignRight | Qt::AlignTop,
                     Words(row.highEnd));
}

}  // namespace

QImage DifficultyPicture(double ratio) {
    QImage picture = ImageAtRatio({kWidth, kHeight}, ratio);
    QPainter painter(&picture);
    DrawFrameAndPanels(painter);
    DrawTableLines(painter);
    for (const TableRow& row : kRows) DrawRow(painter, row);
    return picture;
}

}  // namespace dromly
