#include "comfort_store.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

namespace dromly {
namespace {

// Far more than the file ever holds; anything larger is not ours.
constexpr qint64 kLargestFile = 64 * 1024;

void Tell(const QString& path, const QString& what) {
    std::fprintf(stderr, "dromly: %s %s\n", qUtf8Printable(path), qUtf8Printable(what));
}

// The settings' reader takes bytes that are no text for keys of their own;
// such a file was not written by the game.
bool IsText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(kLargestFile);
    if (bytes.contains('\0')) return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);  // the decoding is what finds an error
    return !utf8.hasError();
}

}  // namespace

ComfortStore::ComfortStore()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/dromly/dromly.conf")) {}

ComfortChoices ComfortStore::Read() {
    const QFileInfo file(path_);
    if (!file.exists()) return {};
    // The settings' reader would wait on a pipe and read a file of any size.
    if (!file.isFile() || file.size() > kLargestFile) {
        usable_ = false;
        Tell(path_, QStringLiteral("is no settings file of the game; the comforts start at their "
                                   "defaults and are not remembered"));
        return {};
    }
    QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError) {
        usable_ = false;
        Tell(path_, QStringLiteral("cannot be read; the comforts start at their defaults and are "
                                   "not remembered"));
        return {};
    }
    if (settings.status() != QSettings::NoError || !IsText(path_)) {
        damaged_ = true;
        Tell(path_, QStringLiteral("is damaged; the comforts start at their defaults, and the "
                                   "next choice replaces the file"));
        return {};
    }
    ComfortChoices choices;
    QStringList wrong;
    for (const ComfortChoiceRow& row : kComfortChoiceRows) {
        const QVariant value = settings.value(QLatin1String(row.key));
        if (!value.isValid()) continue;
        const QString text = value.toString();
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            choices.*row.field = text == QLatin1String("true");
        else
            wrong << QLatin1String(row.key);
    }
    if (!wrong.isEmpty())
        Tell(path_, QStringLiteral("holds no true or false for %1; those start at their defaults")
                        .arg(wrong.join(QStringLiteral(", "))));
    known_ = choices;
    return choices;
}

void ComfortStore::Write(const ComfortChoices& choices) {
    if (!usable_ || choices == known_) return;
    if (damaged_) {
        QFile::remove(path_);
        damaged_ = false;
    }
    // The settings' writer takes a lock, reads the file again and replaces
    // it through a temporary file: another run's changes are kept, and a
    // crash leaves the old file or the new one.
    QSettings settings(path_, QSettings::IniFormat);
    for (const ComfortChoiceRow& row : kComfortChoiceRows)
        if (choices.*row.field != known_.*row.field)
            settings.setValue(QLatin1String(row.key), choices.*row.field);
    settings.sync();
    known_ = choices;
    if (settings.status() != QSettings::NoError && settings.status() != QSettings::FormatError)
        Tell(path_, QStringLiteral("cannot be written; the comforts are not remembered"));
}

}  // namespace dromly
