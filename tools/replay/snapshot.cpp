/*
 * Repeats the host's logged drawing steps on a canvas and writes the result as a PNG. With
 * DROMLY_REPLAY_SNAPSHOTS defined, a SnapshotPainter loads the pictures, paints the steps in order
 * and hands over its back buffer; otherwise WriteSnapshot just throws. Errors carry the script
 * line that asked for the snapshot.
 */
#include "snapshot.h"

#include "script_error.h"

#ifdef DROMLY_REPLAY_SNAPSHOTS
#include <map>
#include <variant>

#include <QImageWriter>
#include <QString>

#include "platform/board_canvas.h"
#include "platform/picture_set.h"
#endif

namespace dromly::replay {

#ifdef DROMLY_REPLAY_SNAPSHOTS

bool SnapshotsAvailable() {
    return true;
}

namespace {

// Pictures that nothing is drawn from may be missing.
class SnapshotPainter {
public:
    SnapshotPainter(const PictureFiles& files, int line) : line_(line) {
        for (int i = 0; i < kPictureCount; ++i) {
            const auto id = static_cast<PictureId>(i);
            const std::string& file = files[static_cast<std::size_t>(i)];
            QString problem;
            // A failed load is noted with its reason and becomes an error when a step copies from
            // that picture.
            if (!pictures_.Load(id, file, &problem))
                missing_[id] = file + ": " + problem.toStdString();
        }
        // The background is needed even when there are no steps, so it is checked at once.
        if (missing_.contains(PictureId::BackBuffer)) Fail(PictureId::BackBuffer);
    }

    void Paint(const std::vector<DrawStep>& steps) {
        // The generic lambda picks the Do overload for the step's type; a new kind of step without
        // one does not compile.
        for (const DrawStep& step : steps) std::visit([this](const auto& s) { Do(s); }, step);
    }
    const Picture& BackBuffer() const { return canvas_.BackBuffer(); }

private:
    void Do(const CopyStep& s) {
        if (missing_.contains(s.picture)) Fail(s.picture);
        canvas_.DrawOnBoard(s.picture, s.source, s.dest);
    }
    void Do(const PenStep& s) { canvas_.SetPenColour(s.colour); }
    void Do(const LineStep& s) { canvas_.DrawLine(s.from, s.to); }

    [[noreturn]] void Fail(PictureId picture) const {
        // at() needs an entry, so callers test missing_ first.
        throw ScriptError(line_, "snapshot: cannot read the picture " + missing_.at(picture));
    }

    int line_;
    PictureSet pictures_;
    // Built from pictures_, which must stay declared above it.
    BoardCanvas canvas_{pictures_};
    std::map<PictureId, std::string> missing_;
};

}  // namespace

void WriteSnapshot(const PictureFiles& files, const std::vector<DrawStep>& steps,
                   const std::string& file, int line) {
    SnapshotPainter painter(files, line);
    painter.Paint(steps);
    // The format is given, so the file's extension does not choose it.
    QImageWriter writer(QString::fromStdString(file), "png");
    if (!writer.write(painter.BackBuffer().image()))
        throw ScriptError(
            line, "snapshot: cannot write " + file + ": " + writer.errorString().toStdString());
}

#else

bool SnapshotsAvailable() {
    return false;
}

void WriteSnapshot(const PictureFiles&, const std::vector<DrawStep>&, const std::string&,
                   int line) {
    throw ScriptError(
        line, "snapshot: snapshots are not available in this build (it has no picture support)");
}

#endif

}  // namespace dromly::replay
