#include "japanese_fonts.h"

#include <array>
#include <cstdio>
#include <optional>

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include "platform/regular_file.h"

namespace dromly {
namespace {

struct Substitution {
    QString name;
    QStringList installed;  // in order of preference
    QString ownFace;        // the file of the face cut from the first, if the build makes one
};

// The build's own faces (tools/faces/CMakeLists.txt names the same files).
#ifdef DROMLY_OWN_FACES
const QString kOwnPGothic = QStringLiteral("dromly-p-gothic.ttf");
const QString kOwnMincho = QStringLiteral("dromly-mincho.ttf");
const QString kOwnPMincho = QStringLiteral("dromly-p-mincho.ttf");
#else
// Empty names make UseOwnFaces skip every row, so the installed fonts draw alone.
const QString kOwnPGothic, kOwnMincho, kOwnPMincho;
#endif

// Built on the first call, copying the kOwn names above; a call from another file's static
// initialiser might come before those are constructed.
const std::array<Substitution, 4>& Substitutions() {
    static const QString notoSans = QStringLiteral("Noto Sans CJK JP");
    static const QString notoSerif = QStringLiteral("Noto Serif CJK JP");
    static const std::array<Substitution, 4> table{{
        {QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic"), notoSans}, kOwnPGothic},
        {QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("IPAGothic"), notoSans}, {}},
        {QStringLiteral("ＭＳ 明朝"), {QStringLiteral("IPAMincho"), notoSerif}, kOwnMincho},
        {QStringLiteral("ＭＳ Ｐ明朝"), {QStringLiteral("IPAPMincho"), notoSerif}, kOwnPMincho},
    }};
    return table;
}

struct OwnFace {
    int id = -1;  // in the toolkit's font database, while registered
    QString family;
};

// Parallel to Substitutions: entry n is the own face of table row n, so both arrays must keep the
// same length and order.
std::array<OwnFace, 4>& OwnFaces() {
    static std::array<OwnFace, 4> faces;
    return faces;
}

// Far above the faces the build cuts (some 100 KiB each) and the whole
// installed fonts they come from.
constexpr std::size_t kLargestFace = 16u << 20;

// A face the program holds is handed over where it lies, not copied: the
// build stores it uncompressed. Any other is read from its file.
QByteArray FaceBytes(const QString& path, QString* problem) {
    // A leading colon marks a path in the toolkit's resource system, not on disk.
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource face(path);
        if (!face.isValid()) {
            *problem = QStringLiteral("not in the program");
            return {};
        }
        if (face.compressionAlgorithm() == QResource::NoCompression)
            return QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()),
                                           static_cast<qsizetype>(face.size()));
        return face.uncompressedData();
    }
    // One byte over the limit is asked for, 16,777,217 in all, so that a longer file shows itself
    // in the size check below without being read whole.
    FileBytes file = ReadRegularFile(path.toStdString(), kLargestFace + 1);
    switch (file.problem) {
        case FileProblem::None: break;
        case FileProblem::Missing: *problem = QStringLiteral("missing"); return {};
        case FileProblem::PermissionDenied:
            *problem = QStringLiteral("not allowed to be read");
            return {};
        case FileProblem::NotRegularFile:
            *problem = QStringLiteral("not a regular file");
            return {};
        case FileProblem::Unreadable: *problem = QStringLiteral("unreadable"); return {};
    }
    if (file.bytes.size() > kLargestFace) {
        *problem = QStringLiteral("too large for a face");
        return {};
    }
    // A deep copy, since `file` and its bytes are gone once this returns.
    return QByteArray(reinterpret_cast<const char*>(file.bytes.data()),
                      static_cast<qsizetype>(file.bytes.size()));
}

// `problem` must be empty on entry: its being empty afterwards is the only sign that FaceBytes
// succeeded. On any failure the result is a default OwnFace, with id -1 and no family.
OwnFace Register(const QString& path, QString* problem) {
    const QByteArray data = FaceBytes(path, problem);
    if (!problem->isEmpty()) return {};
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        // Data can be accepted yet yield no family; it is taken out again, as its id would
        // otherwise be lost with the empty result.
        if (id >= 0) QFontDatabase::removeApplicationFont(id);
        *problem = QStringLiteral("not a font");
        return {};
    }
    return {id, families.first()};
}

// The row of the table for the face the game's texts name, if any.
std::optional<std::size_t> RowNamed(const QString& name) {
    for (std::size_t row = 0; row < Substitutions().size(); ++row)
        if (Substitutions()[row].name == name) return row;
    return std::nullopt;
}

// The own face comes first when registered. Row 0 then gives its family, IPAPGothic, Noto Sans CJK
// JP; without it, just the last two.
QStringList FacesFor(std::size_t row) {
    QStringList faces = Substitutions()[row].installed;
    if (!OwnFaces()[row].family.isEmpty()) faces.prepend(OwnFaces()[row].family);
    return faces;
}

void Substitute() {
    for (std::size_t row = 0; row < Substitutions().size(); ++row) {
        // insertSubstitutions adds to the names already there, so without this a second call would
        // keep the family of an own face since removed.
        QFont::removeSubstitutions(Substitutions()[row].name);
        QFont::insertSubstitutions(Substitutions()[row].name, FacesFor(row));
    }
}

}  // namespace

void InstallJapaneseFontSubstitutes() {
    const QString problems = UseOwnFaces(kOwnFacesFolder);
    if (!problems.isEmpty()) std::fprintf(stderr, "dromly: %s\n", qUtf8Printable(problems));
}

QString UseOwnFaces(const QString& folder) {
    QStringList problems;
    for (std::size_t row = 0; row < Substitutions().size(); ++row) {
        OwnFace& own = OwnFaces()[row];
        // The previous face is unregistered and its entry reset before anything can skip the row,
        // so an empty folder or a failed read leaves no stale id or family behind.
        if (own.id >= 0) QFontDatabase::removeApplicationFont(own.id);
        own = {};
        const QString& file = Substitutions()[row].ownFace;
        if (folder.isEmpty() || file.isEmpty()) continue;
        const QString path = folder + QLatin1Char('/') + file;
        QString problem;
        own = Register(path, &problem);
        if (!problem.isEmpty())
            problems << path + QStringLiteral(" (") + problem + QLatin1Char(')');
    }
    // After the loop, since it reads the families just recorded, and even when faces failed, so
    // that their rows fall back on the installed fonts.
    Substitute();
    if (problems.isEmpty()) return {};
    return QStringLiteral(
               "the installed fonts draw the texts in place of the game's own faces, "
               "which could not be used: ") +
           problems.join(QStringLiteral(", "));
}

QString OwnFaceFamily(const QString& name) {
    const std::optional<std::size_t> row = RowNamed(name);
    return row ? OwnFaces()[*row].family : QString();
}

QFont JapaneseFont(const QString& name, int pixels, bool bold) {
    const std::optional<std::size_t> row = RowNamed(name);
    QStringList families = row ? FacesFor(*row) : QStringList();
    families << name;
    QFont font(name);
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace dromly
