#pragma once
// A failed expectation shows the toolkit's strings as text, not as the bytes
// of the object. The printer lives where the type does, in the global
// namespace, for the test framework to find; lists of strings use it too.

#include <ostream>

#include <QString>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
