/*
 * Loads the player's comfort choices from a small text file and writes changes back, while other
 * runs of the game may use the same file. Read fills both waiting_ (what this run wants) and
 * written_ (what it last knew to be in the file). Write replaces waiting_ and calls TryNow, which
 * locks the folder, reads the file afresh, puts in only the differences between the two and
 * replaces the file. A busy or failed try leaves the difference standing and sets a timer for
 * another. Read must come before Write, or choices would be compared with something never loaded.
 */
#include "comfort_store.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include "comfort_text.h"
#include "platform/regular_file.h"
#include "replaced_file.h"

namespace dromly {
namespace {

// The last try at the run's end waits at most this long for another run.
constexpr auto kLastWait = std::chrono::milliseconds(500);

QString Named(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Handed to RemoveStaleTemporaries; it judges by the same parse as ReadText, so both agree on what
// counts as the game's own text.
bool IsComfortText(std::string_view text) {
    return ParseComfortText(text).ours;
}

const char* ValueOf(bool on) {
    return on ? "true" : "false";
}

// The language's value in the file, and back.
const char* LanguageValue(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::Japanese: return "ja";
        case LanguageChoice::English: return "en";
        case LanguageChoice::Desktop: break;
    }
    return "desktop";
}
// Searches through LanguageValue, so reading and writing cannot drift apart. The match is exact:
// "ja" gives Japanese, "JA" gives nothing.
std::optional<LanguageChoice> LanguageOf(std::string_view value) {
    for (const LanguageChoice choice :
         {LanguageChoice::Desktop, LanguageChoice::Japanese, LanguageChoice::English})
        if (value == LanguageValue(choice)) return choice;
    return std::nullopt;
}

// Missing is kept apart from Unusable because a missing file may be created, while an unusable one
// must be left alone.
struct FileText {
    enum { Missing, Ours, Unusable } state = Unusable;
    ComfortText text;
    QString problem;  // while unusable, what is wrong
};

FileText ReadText(const std::string& file) {
    // One byte beyond the limit is asked for, so that a file of exactly kLargestComfortFile bytes
    // passes and a longer one shows itself by the extra byte instead of being parsed cut short.
    const FileBytes read = ReadRegularFile(file, kLargestComfortFile + 1);
    switch (read.problem) {
        case FileProblem::Missing: return {FileText::Missing, {}, {}};
        case FileProblem::PermissionDenied: return {FileText::Unusable, {}, "may not be read"};
        case FileProblem::NotRegularFile: return {FileText::Unusable, {}, "is not a regular file"};
        case FileProblem::Unreadable: return {FileText::Unusable, {}, "cannot be read"};
        case FileProblem::None: break;
    }
    if (read.bytes.size() > kLargestComfortFile)
        return {FileText::Unusable, {}, "is larger than any file of choices"};
    ComfortText text = ParseComfortText(
        std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    if (!text.ours)
        return {FileText::Unusable,
                {},
                QStringLiteral("holds something other than the game's choices (%1)")
                    .arg(QString::fromStdString(text.problem))};
    return {FileText::Ours, std::move(text), {}};
}

}  // namespace

QString ComfortStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/dromly/dromly.conf");
}

ComfortStore::ComfortStore(QString path) : path_(std::move(path)) {
    retry_.setSingleShot(true);
    QObject::connect(&retry_, &QTimer::timeout, &retry_, [this] { TryNow(); });
}

// At least one try is made, and only Busy is tried again, since another run may soon let go of the
// folder. The closing line is left out if anything was told before.
ComfortStore::~ComfortStore() {
    const auto until = std::chrono::steady_clock::now() + kLastWait;
    while (TryNow() == Outcome::Busy && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(kBusyRetryMs));
    if (Waiting() && told_.empty())
        Tell(QStringLiteral("is not written; this run's last choices are not kept"));
}

// told_ remembers each full line, so a retry that keeps failing for the same cause prints it once,
// while a new cause still gets through.
void ComfortStore::Tell(const QString& what) {
    const QString line = path_ + QLatin1Char(' ') + what;
    if (told_.insert(line).second) std::fprintf(stderr, "dromly: %s\n", qUtf8Printable(line));
}

void ComfortStore::TellUnusable(const QString& problem) {
    Tell(problem + QStringLiteral("; it is left as it is, the comforts start at their defaults "
                                  "and are not remembered"));
}

// Needs no store and prints nothing: a missing file, an unusable one or an unknown value all give
// Desktop.
LanguageChoice ComfortStore::ChosenLanguage(const QString& path) {
    const FileText file = ReadText(LinkedFile(QFile::encodeName(path).toStdString()));
    const std::string* value =
        file.state == FileText::Ours ? FindEntry(file.text.entries, kLanguageKey) : nullptr;
    return value ? LanguageOf(*value).value_or(LanguageChoice::Desktop) : LanguageChoice::Desktop;
}

ComfortChoices ComfortStore::Read() {
    const FileText file = ReadText(LinkedFile(QFile::encodeName(path_).toStdString()));
    ComfortChoices choices;
    if (file.state == FileText::Unusable) {
        TellUnusable(file.problem);
    } else {
        QStringList wrong;
        for (const ComfortChoiceRow& row : kComfortChoiceRows) {
            const std::string* value = FindEntry(file.text.entries, row.key);
            if (!value) continue;
            // A wrong value takes the default here but stays in the file: with "yes" under
            // comforts/leak, ShowLeak is false in both waiting_ and written_, so TryNow leaves the
            // entry until the player changes that choice.
            if (*value == "true" || *value == "false")
                choices.*row.field = *value == "true";
            else
                wrong << QLatin1String(row.key);
        }
        if (!wrong.isEmpty())
            Tell(QStringLiteral("holds no true or false for %1; those start at their defaults")
                     .arg(wrong.join(QStringLiteral(", "))));
        std::vector<std::string> wrongKept;
        choices.Kept = KeptIn(file.text.entries, wrongKept);
        if (!wrongKept.empty()) {
            QStringList keys;
            for (const std::string& key : wrongKept) keys << QString::fromStdString(key);
            Tell(QStringLiteral("holds no setting or look of the game for %1; those start at "
                                "their defaults")
                     .arg(keys.join(QStringLiteral(", "))));
        }
        if (const std::string* value = FindEntry(file.text.entries, kLanguageKey)) {
            if (const std::optional<LanguageChoice> chosen = LanguageOf(*value))
                choices.Language = *chosen;
            else
                Tell(QStringLiteral("holds no desktop, ja or en for %1; the desktop's language "
                                    "is spoken")
                         .arg(QLatin1String(kLanguageKey)));
        }
    }
    // Setting both alike means that loading alone, even with defaults in place of an unusable
    // file, leaves no difference to write.
    written_ = waiting_ = choices;
    return choices;
}

void ComfortStore::Write(const ComfortChoices& choices) {
    waiting_ = choices;
    TryNow();
}

ComfortStore::Outcome ComfortStore::TryNow() {
    retry_.stop();
    if (!Waiting()) return Outcome::Written;
    const std::string file = LinkedFile(QFile::encodeName(path_).toStdString());
    const std::string folder = FolderOf(file);
    const Outcome outcome = [&] {
        if (!QDir().mkpath(Named(folder))) {
            Tell(QStringLiteral("cannot be written: its folder cannot be made"));
            return Outcome::Failed;
        }
        // Held until the lambda returns, so that reading, merging and replacing are one step to
        // other runs taking this lock. Without it, two runs could read the same text and the later
        // replacement would lose the earlier one's change.
        const FolderLock lock(folder);
        if (lock.state() == FolderLock::State::Busy) return Outcome::Busy;
        if (lock.state() == FolderLock::State::Failed) {
            Tell(QStringLiteral("cannot be written: its folder cannot be opened (%1)")
                     .arg(QString::fromStdString(FileCause(lock.error()))));
            return Outcome::Failed;
        }
        RemoveStaleTemporaries(file, IsComfortText);
        // Read again rather than remembered: if this run turned Muted on and another has since
        // stored ShowLeak as true, the new file holds both.
        FileText now = ReadText(file);
        if (now.state == FileText::Unusable) {
            TellUnusable(now.problem);
            return Outcome::Refused;
        }
        // Only the choices this run changed: another run's stay as it wrote them.
        for (const ComfortChoiceRow& row : kComfortChoiceRows)
            if (waiting_.*row.field != written_.*row.field)
                SetEntry(now.text.entries, row.key, ValueOf(waiting_.*row.field));
        if (waiting_.Language != written_.Language)
            SetEntry(now.text.entries, kLanguageKey, LanguageValue(waiting_.Language));
        Keep(now.text.entries, waiting_.Kept, written_.Kept);
        if (const int cause = ReplaceWhole(file, FormatComfortText(now.text.entries)); cause != 0) {
            Tell(QStringLiteral("cannot be written (%1); the choices are kept until it can")
                     .arg(QString::fromStdString(FileCause(cause))));
            return Outcome::Failed;
        }
        // Moved on only after the replacement succeeded; until then the differences remain for the
        // next try.
        written_ = waiting_;
        return Outcome::Written;
    }();
    // A busy folder is tried again after one to just under five times kBusyRetryMs, the clock's
    // remainder spreading the runs so that they don't keep meeting. Refused sets no timer: the
    // file is not ours to replace, and only a later Write or the destructor looks again.
    if (outcome == Outcome::Busy)
        retry_.start(kBusyRetryMs +
                     static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() %
                                      (4 * kBusyRetryMs)));
    else if (outcome == Outcome::Failed)
        retry_.start(kFailedRetryMs);
    return outcome;
}

}  // namespace dromly
