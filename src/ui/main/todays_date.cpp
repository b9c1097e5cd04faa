/*
 * Takes the local date in one reading, so its three parts agree even at midnight.
 */
#include "todays_date.h"

#include <QDate>

namespace dromly {

BoardDate TodayHere() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

}  // namespace dromly
