// "普通": clean, polished pipes; the fixed ones are brass on a bolted plate.

#include "art_kit.h"
#include "pipe_look.h"
#include "pipe_paint.h"

namespace dromly::art {

namespace {

struct Metal {
  QColor rim;
  QColor crest;
};

class CleanLook final : public PipeLook {
 public:
  void Tile(QPainter& painter, PieceKind kind) const override {
    if (kind == PieceKind::Fixed) {
      RaisedTile(painter, QColor(74, 82, 96), QColor(130, 140, 156), QColor(36, 40, 48), 11, 0.05);
      CornerBolts(painter, QColor(200, 170, 90));
    } else {
      RaisedTile(painter, QColor(208, 214, 222), Qt::white, QColor(140, 148, 160), 12, 0.025);
    }
  }

  void Run(QPainter& painter, const QPainterPath& centre, PieceKind kind) const override {
    const Metal metal = kind == PieceKind::Fixed ? Metal{QColor(120, 80, 20), QColor(255, 222, 120)}
                                                 : Metal{QColor(70, 82, 100), QColor(236, 242, 248)};
    TubeShadow(painter, centre, 8);
    ShadedTube(painter, centre, 8, metal.rim, metal.crest);
    StrokeAlong(painter, centre, 7.4, Shade(metal.rim, 0.8));
    Channel(painter, centre, QColor(226, 230, 234));
  }

  void SourceBody(QPainter& painter, Side outlet) const override {
    SourceTank(painter, outlet, QColor(90, 150, 210), QColor(40, 60, 90), QColor(255, 255, 255));
  }
};

}  // namespace

std::unique_ptr<PipeLook> CleanPipes() { return std::make_unique<CleanLook>(); }

}  // namespace dromly::art
