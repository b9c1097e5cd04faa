#pragma once
// The board backgrounds: a themed field under the grid, and the right-hand
// panel that frames the game's own drawing places. Each background of
// game/looks.h has its theme here, `ArtTheme()` after the art its row names.

#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "game/looks.h"
#include "pictures.h"

namespace dromly::art {

struct PanelColours {
    QColor face;    // the panel's body
    QColor light;   // raised edges
    QColor dark;    // sunken edges and shadows
    QColor ink;     // lettering
    QColor accent;  // trims
};

struct BackgroundTheme {
    QString file;  // filled in by BackgroundThemes()
    // Paints the field the board lies on; `area` is the whole surface.
    void (*field)(QPainter&, const QRect& area);
    QColor gridLight;  // the cells' raised edge
    QColor gridDark;   // the cells' shadowed edge
    PanelColours panel;
};

#define DROMLY_DECLARE_THEME(art, caption, name) BackgroundTheme art##Theme();
DROMLY_BACKGROUNDS(DROMLY_DECLARE_THEME)
#undef DROMLY_DECLARE_THEME

// Every background's theme, in the order of the looks, its file named.
std::vector<BackgroundTheme> BackgroundThemes();

QImage Background(const BackgroundTheme& theme, Words words = Words::Japanese);

void CoarseField(QPainter& painter, const QRect& area);
void SakuraField(QPainter& painter, const QRect& area);
void AyuField(QPainter& painter, const QRect& area);
void GrapeField(QPainter& painter, const QRect& area);
void PlainField(QPainter& painter, const QRect& area);

// The grid of 16 x 12 cells over the board, each with a faint edge.
void BoardGrid(QPainter& painter, const QColor& light, const QColor& dark);
// The surface around the board: the panel's face and the board's sunken well.
void PanelFace(QPainter& painter, const PanelColours& colours);
// What the panel holds around the game's own places, lettered in `words`.
void SidePanel(QPainter& painter, const PanelColours& colours, Words words = Words::Japanese);

}  // namespace dromly::art
