#pragma once
// The player's comfort choices, remembered from one run to the next in the
// user's configuration (XDG_CONFIG_HOME/dromly/dromly.conf,
// ~/.config/dromly/dromly.conf by default). The difficulty and the look are
// not among them: every run begins with those at their defaults.
//
// The file is read without a lock, since it is only ever replaced whole. A
// change is written under a lock on the file's folder that is tried once and
// never waited for, to whatever the file holds at that moment, so two runs
// keep each other's choices. A change that cannot be written at once is
// kept and written at the next chance: a moment later while another run
// writes the file, else at the next change, on a slow timer, and once more
// as the run ends. A file that holds anything but the game's choices is
// never written, whether it lies there or is reached through a link.

#include <set>

#include <QString>
#include <QTimer>

#include "comfort_choices.h"

namespace dromly {

class ComfortStore {
public:
    // The file in the user's configuration folder.
    ComfortStore() : ComfortStore(DefaultPath()) {}
    explicit ComfortStore(QString path);
    ~ComfortStore();
    ComfortStore(const ComfortStore&) = delete;
    ComfortStore& operator=(const ComfortStore&) = delete;

    const QString& Path() const { return path_; }

    // The choices the file holds. A file that cannot be read, or is no file
    // of choices, gives the defaults and one line on standard error; a
    // choice the file does not hold, or holds no true or false for, its
    // default.
    ComfortChoices Read();
    // Writes the choices that differ from those last read or written.
    void Write(const ComfortChoices& choices);
    // The language chosen in the file at `path`, read quietly (Read tells
    // what is wrong with the file): the desktop's where the file does not
    // say, or is no file of choices.
    static LanguageChoice ChosenLanguage(const QString& path = DefaultPath());

    // Whether some change is still to be written.
    bool Waiting() const { return waiting_ != written_; }

    // After another run's moment with the file; after any other failure.
    static constexpr int kBusyRetryMs = 15;
    static constexpr int kFailedRetryMs = 30000;

private:
    enum class Outcome {
        Written,
        Busy,     // another run is writing it: a moment later
        Failed,   // a slow timer
        Refused,  // someone else's file: at the next change
    };
    static QString DefaultPath();
    Outcome TryNow();
    void Tell(const QString& what);
    void TellUnusable(const QString& problem);

    QString path_;
    ComfortChoices written_;  // as the file has them, as far as this run knows
    ComfortChoices waiting_;  // as the player has them
    QTimer retry_;
    std::set<QString> told_;
};

}  // namespace dromly
