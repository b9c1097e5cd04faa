/*
 * Builds the board backgrounds as data plus one shared painting routine. Each theme function pairs
 * a field painter with its grid and panel colours and leaves the file name empty;
 * BackgroundThemes() collects them and fills the names in. Background() then paints any theme in
 * layers, each over the last, so the order of its calls decides what stays visible.
 */
#include "backgrounds.h"

#include "art_kit.h"
#include "board_layout.h"

namespace dromly::art {

BackgroundTheme CoarseTheme() {
    // Filled by position: file, field, grid light, grid dark, then the panel's face, light, dark,
    // ink and accent. Two colours swapped would still compile.
    return {{},
            CoarseField,
            QColor(255, 240, 210, 90),
            QColor(60, 36, 14, 120),
            {QColor(122, 84, 52), QColor(186, 146, 104), QColor(62, 38, 20), QColor(255, 236, 200),
             QColor(224, 178, 92)}};
}

BackgroundTheme SakuraTheme() {
    return {{},
            SakuraField,
            QColor(255, 255, 255, 110),
            QColor(150, 70, 100, 90),
            {QColor(112, 64, 84), QColor(176, 120, 142), QColor(58, 28, 42), QColor(255, 232, 240),
             QColor(246, 170, 196)}};
}

BackgroundTheme AyuTheme() {
    return {{},
            AyuField,
            QColor(255, 255, 255, 80),
            QColor(0, 40, 60, 110),
            {QColor(54, 88, 96), QColor(110, 150, 158), QColor(22, 40, 46), QColor(226, 246, 244),
             QColor(150, 214, 200)}};
}

BackgroundTheme GrapeTheme() {
    return {{},
            GrapeField,
            QColor(255, 255, 240, 90),
            QColor(50, 30, 60, 110),
            {QColor(86, 62, 92), QColor(146, 118, 152), QColor(40, 24, 46), QColor(244, 232, 250),
             QColor(178, 206, 96)}};
}

BackgroundTheme PlainTheme() {
    return {{},
            PlainField,
            QColor(255, 255, 255, 70),
            QColor(0, 0, 0, 60),
            {QColor(96, 104, 112), QColor(150, 158, 166), QColor(46, 50, 56), QColor(240, 244, 248),
             QColor(170, 190, 210)}};
}

std::vector<BackgroundTheme> BackgroundThemes() {
    std::vector<BackgroundTheme> themes;
// A row whose art is Sakura calls SakuraTheme(), so a row without such a function fails to build.
// The name goes to the theme just pushed.
#define DROMLY_THEME(art, caption, name) \
    themes.push_back(art##Theme());      \
    themes.back().file = QStringLiteral(name);
    DROMLY_BACKGROUNDS(DROMLY_THEME)
#undef DROMLY_THEME
    return themes;
}

QImage Background(const BackgroundTheme& theme, Words words) {
    QImage image = NewPicture(kSurfaceWidth, kSurfaceHeight, theme.panel.face);
    QPainter painter(&image);
    SmoothPainter(painter);
    PanelFace(painter, theme.panel);
    painter.save();
    // The field is handed the whole surface, so only this clip keeps it off the panel; restore()
    // lifts it for the side panel.
    painter.setClipRect(kBoard);
    theme.field(painter, Bounds(image));
    painter.restore();
    BoardGrid(painter, theme.gridLight, theme.gridDark);
    SidePanel(painter, theme.panel, words);
    return image;
}

void BoardGrid(QPainter& painter, const QColor& light, const QColor& dark) {
    painter.save();
    // Unsmoothed, the thin edges stay crisp; restore() gives the caller its antialiasing back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QRect cell(kBoard.x() + column * kCell, kBoard.y() + row * kCell, kCell, kCell);
            Bevel(painter, cell, light, dark);
        }
    }
    painter.restore();
}

}  // namespace dromly::art
