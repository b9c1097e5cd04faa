#pragma once
// A script line that cannot be carried out; it stops the replay.

#include <stdexcept>
#include <string>

namespace dromly::replay {

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

}  // namespace dromly::replay
