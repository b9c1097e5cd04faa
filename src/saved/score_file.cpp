/*
 * Reads the table of scores and adds games to it by rewriting the whole file. Both ways go through
 * LinkedFile and ReadText, which decides whether the file may be used at all. TryAdd does its
 * reading and writing under the folder's lock, keeps a damaged file aside first, and returns the
 * new table. Every failure is told through Tell, while a busy lock is returned silently for the
 * caller to try again.
 */
#include "score_file.h"

#include <cerrno>
#include <cstdio>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTime>

#include "platform/regular_file.h"
#include "replaced_file.h"

namespace dromly {
namespace {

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

QString Named(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// A plain function, since RemoveStaleTemporaries takes a function pointer.
bool IsScoreTable(std::string_view text) {
    return ParseScoreTable(text).isTable;
}

}  // namespace

ScoreFile::ScoreFile()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/dromly/scores")) {}

// The time is in UTC, so records from different time zones or from either side of a clock change
// compare properly.
std::string TableDateNow() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate d = now.date();
    const QTime t = now.time();
    return TableDate(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

void ScoreFile::Tell(const QString& line) {
    // insert reports whether the line is new, so a retry that fails in the same way stays quiet. A
    // line with another cause or file name is still printed.
    if (told_.insert(line).second) std::fprintf(stderr, "dromly: %s\n", qUtf8Printable(line));
}

// `usable` stays false on each path that gives up, and callers must test it before they use the
// table. A missing file is usable and has an empty table, so the first game can create it.
ScoreFile::Text ScoreFile::ReadText(const std::string& file) {
    Text text;
    // Asking for one byte more than the limit tells a file of exactly the largest size, which is
    // parsed, from a larger one, which is refused below.
    const FileBytes read = ReadRegularFile(file, kLargestScoreFile + 1);
    if (read.problem == FileProblem::Missing) {
        text.usable = text.missing = true;
        return text;
    }
    if (read.problem != FileProblem::None) {
        Tell(QStringLiteral("%1 %2; the best scores are left alone")
                 .arg(Named(file), Reason(read.problem)));
        return text;
    }
    text.bytes.assign(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    text.table = text.bytes.size() > kLargestScoreFile
                     ? ScoreTableText{false, {}, 0, "it is larger than any table of scores"}
                     : ParseScoreTable(text.bytes);
    if (!text.table.isTable) {
        Tell(QStringLiteral("%1 holds something other than best scores (%2); it is left as it "
                            "is, and this run's games are not written to it")
                 .arg(Named(file), QString::fromStdString(text.table.problem)));
        return text;
    }
    text.usable = true;
    return text;
}

std::vector<ScoreRecord> ScoreFile::Read() {
    // The link is followed anew at each call, so a link changed during the run takes effect.
    const std::string file = LinkedFile(QFile::encodeName(path_).toStdString());
    Text text = ReadText(file);
    if (!text.usable) return {};
    if (text.table.skipped > 0)
        Tell(QStringLiteral("%1, %2; passed over, the other games are shown")
                 .arg(Named(file), QString::fromStdString(text.table.problem)));
    return std::move(text.table.records);
}

// The order matters: the folder must exist before it can be locked, and the lock must be held
// before the stale files go and the table is read. The lock lasts until the return, so it covers
// the rename as well.
ScoreFile::Added ScoreFile::TryAdd(const std::vector<ScoreRecord>& games) {
    const std::string file = LinkedFile(QFile::encodeName(path_).toStdString());
    const std::string folder = FolderOf(file);
    if (!QDir().mkpath(Named(folder))) {
        Tell(QStringLiteral("the folder %1 cannot be made; this run's games are not kept")
                 .arg(Named(folder)));
        return {Outcome::Failed, {}};
    }
    const FolderLock lock(folder);
    // Unsupported is not tested for: on a file system without such locks the games are added
    // unlocked rather than lost.
    if (lock.state() == FolderLock::State::Busy) return {Outcome::Busy, {}};
    if (lock.state() == FolderLock::State::Failed) {
        Tell(QStringLiteral("the folder %1 cannot be opened (%2); this run's games are not kept")
                 .arg(Named(folder), QString::fromStdString(FileCause(lock.error()))));
        return {Outcome::Failed, {}};
    }
    RemoveStaleTemporaries(file, IsScoreTable);
    // Read again under the lock, not taken from an earlier Read, so that games other runs have
    // added since are kept.
    Text text = ReadText(file);
    if (!text.usable) return {Outcome::Failed, {}};
    // Only the records are moved out; the count of skipped lines, the problem and the bytes are
    // still needed below.
    std::vector<ScoreRecord> table = std::move(text.table.records);
    if (text.table.skipped > 0) {
        // The copy is made from the very bytes that were parsed, and before the rewrite that drops
        // the skipped lines. If it fails, nothing is written, as those lines would be lost.
        const std::string aside = KeepAside(file, text.bytes);
        if (aside.empty()) {
            Tell(QStringLiteral("%1, %2, and the file cannot be kept aside; it is left as it is, "
                                "and this run's games are not written to it")
                     .arg(Named(file), QString::fromStdString(text.table.problem)));
            return {Outcome::Failed, {}};
        }
        Tell(QStringLiteral("%1, %2; the file as it was is kept as %3, and the table goes on "
                            "without that line")
                 .arg(Named(file), QString::fromStdString(text.table.problem), Named(aside)));
    }
    for (const ScoreRecord& game : games) AddRecord(table, game);
    // On failure the changed `table` is dropped and the caller still has `games`, so it can offer
    // the same ones again.
    if (const int cause = ReplaceWhole(file, FormatScoreTable(table)); cause != 0) {
        Tell(QStringLiteral("%1 cannot be written (%2); this run's games are kept until it can")
                 .arg(Named(file), QString::fromStdString(FileCause(cause))));
        return {Outcome::Failed, {}};
    }
    return {Outcome::Kept, std::move(table)};
}

}  // namespace dromly
