// "劣化": weathered, rusty pipes.

#include "art_kit.h"
#include "pipe_look.h"
#include "pipe_paint.h"

namespace dromly::art {

namespace {

class Look final : public PipeLook {
 public:
  void Tile(QPainter& painter, PieceKind kind) const override {
    const QColor face(90,80,70);
    if (kind == PieceKind::Fixed) {
      RaisedTile(painter, Shade(face, 0.6), face, QColor(20, 20, 20), 21, 0.05);
      CornerBolts(painter, QColor(200, 170, 90));
    } else {
      RaisedTile(painter, face, Shade(face, 1.4), Shade(face, 0.6), 22, 0.05);
    }
  }

  void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const override {
    const bool fixed = kind == PieceKind::Fixed;
    TubeShadow(painter, centre, 8);
    ShadedTube(painter, centre, 8, fixed ? QColor(40,90,80) : QColor(90,50,30),
               fixed ? QColor(120,190,170) : QColor(190,110,60));
    Channel(painter, centre, QColor(226, 230, 234));
  }

  void SourceBody(QPainter& painter, Side outlet) const override {
    SourceTank(painter, outlet, QColor(90, 150, 210), QColor(40, 60, 90), QColor(255, 255, 255));
  }
};

}  // namespace

std::unique_ptr<PipeLook> RustyPipes() { return std::make_unique<Look>(); }

}  // namespace dromly::art
