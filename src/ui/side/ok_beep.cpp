#include "ok_beep.h"

#include "ui/main/tform1.h"

namespace dromly {

OkBeep OrMainWindowBeep(OkBeep beep, TForm1& form1) {
    if (beep) return beep;
    return [&form1] { form1.Beep(BeepKind::Ok); };
}

}  // namespace dromly
