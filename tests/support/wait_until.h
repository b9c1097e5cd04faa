#pragma once
// Waits, letting the toolkit deliver its events, until `done` holds or `ms`
// milliseconds have passed; says whether it holds. For GoogleTest bodies,
// where the toolkit's own QTRY_ macros would only return on a time-out
// instead of failing the test.

#include <QDeadlineTimer>
#include <QTest>

namespace dromly::test {

template <typename Condition>
bool WaitUntil(Condition done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(5);
    }
    return true;
}

}  // namespace dromly::test
