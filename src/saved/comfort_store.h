#pragma once
// The player's comfort choices, remembered from one run to the next in the
// user's configuration (XDG_CONFIG_HOME/dromly/dromly.conf,
// ~/.config/dromly/dromly.conf by default). The difficulty and the look are
// not among them: every run begins with those at their defaults.

#include <QString>

#include "comfort_choices.h"

namespace dromly {

class ComfortStore {
public:
    // The file in the user's configuration folder.
    ComfortStore();
    explicit ComfortStore(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    // The choices the file holds. A file that cannot be read, or is damaged,
    // gives the defaults and one line on standard error; a choice the file
    // does not hold, its default.
    ComfortChoices Read();
    // Writes the choices that differ from those last read or written. A
    // damaged file is replaced; one that could not be read is left as it is.
    void Write(const ComfortChoices& choices);

private:
    QString path_;
    ComfortChoices known_;
    bool usable_ = true;
    bool damaged_ = false;
};

}  // namespace dromly
