/*
 * Loads and saves the table of best scores on disk, leaving the text format to ParseScoreTable and
 * FormatScoreTable. Read and Add both take a lock file beside the table and then go through
 * ReadLocked, which sorts out a missing, unusable or damaged file. Add holds the lock from that
 * reading until the new table has replaced the old, so no other run's game can slip in between and
 * be lost.
 */
#include "score_file.h"

#include <cstdio>
#include <optional>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/regular_file.h"

namespace dromly {
namespace {

// Another run holds the lock only while it rewrites the file, a few
// milliseconds; one that died holding it is noticed by the lock at once.
constexpr int kLockWaitMs = 3000;

void Tell(const QString& line) {
    std::fprintf(stderr, "dromly: %s\n", qUtf8Printable(line));
}

QString Reason(FileProblem problem) {
    switch (problem) {
        case FileProblem::None:
        case FileProblem::Missing: return QStringLiteral("is missing");
        case FileProblem::PermissionDenied: return QStringLiteral("may not be read");
        case FileProblem::NotRegularFile: return QStringLiteral("is not a regular file");
        case FileProblem::Unreadable: return QStringLiteral("cannot be read");
    }
    return {};
}

}  // namespace

ScoreFile::ScoreFile()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/dromly/scores")) {}

// Qt writes a UTC time in this format with whole seconds and a closing Z, which gives the 20
// characters IsTableDate asks for.
std::string TableDateNow() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

// With the lock held: a damaged table goes aside, where the player can
// still look at it, and the next write begins a new one.
std::optional<std::vector<ScoreRecord>> ScoreFile::ReadLocked() const {
    // One byte more than the limit is asked for, so that a file that is too large shows as such
    // below instead of passing for a table cut short.
    const FileBytes file =
        ReadRegularFile(QFile::encodeName(path_).toStdString(), kLargestScoreFile + 1);
    if (file.problem == FileProblem::Missing) return std::vector<ScoreRecord>{};
    if (file.problem != FileProblem::None) {
        Tell(QStringLiteral("%1 %2; the best scores are left alone")
                 .arg(path_, Reason(file.problem)));
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()),
                                file.bytes.size());
    ScoreTableText table = text.size() > kLargestScoreFile
                               ? ScoreTableText{{}, "larger than any table of scores"}
                               : ParseScoreTable(text);
    if (table.problem.empty()) return std::move(table.records);
    const QString aside = path_ + QStringLiteral(".bak");
    // QFile::rename does not replace an existing file, so an earlier .bak has to go first; only
    // the latest damaged table is kept.
    QFile::remove(aside);
    const bool kept = QFile::rename(path_, aside);
    Tell(QStringLiteral("%1 is damaged (%2); %3, and the best scores start afresh")
             .arg(path_, QString::fromStdString(table.problem),
                  kept ? QStringLiteral("kept as ") + aside
                       : QStringLiteral("it could not be moved aside")));
    return std::vector<ScoreRecord>{};
}

std::vector<ScoreRecord> ScoreFile::Read() const {
    // Before the first game the folder may not exist, and no lock file can be made there; leaving
    // early keeps that from being told as a lock held by another run.
    if (!QFileInfo::exists(path_)) return {};
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        Tell(QStringLiteral("%1 is locked by another run; the best scores are not shown")
                 .arg(path_));
        return {};
    }
    return ReadLocked().value_or(std::vector<ScoreRecord>{});
}

std::optional<std::vector<ScoreRecord>> ScoreFile::Add(const ScoreRecord& record) const {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        Tell(QStringLiteral("the folder %1 cannot be made; this game's score is not kept")
                 .arg(folder));
        return std::nullopt;
    }
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        Tell(QStringLiteral("%1 stays locked; this game's score is not kept").arg(path_));
        return std::nullopt;
    }
    std::optional<std::vector<ScoreRecord>> table = ReadLocked();
    // A file that is there but unusable ends the work here, before the commit below could replace
    // it.
    if (!table) return std::nullopt;
    AddRecord(*table, record);
    const std::string text = FormatScoreTable(*table);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed or short
    // write leaves the old table untouched.
    QSaveFile out(path_);
    const bool written = out.open(QIODevice::WriteOnly) &&
                         out.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         out.commit();
    if (!written) {
        Tell(QStringLiteral("%1 cannot be written (%2); this game's score is not kept")
                 .arg(path_, out.errorString()));
        return std::nullopt;
    }
    return table;
}

}  // namespace dromly
