/*
 * Supplies a fallback beep; the host it refers to must outlive it.
 */
#include "ok_beep.h"

#include "side_window_host.h"

namespace dromly {

OkBeep OrMainWindowBeep(OkBeep beep, SideWindowHost& host) {
    if (beep) return beep;
    return [&host] { host.Beep(BeepKind::Ok); };
}

}  // namespace dromly
