// Plain hidden windows until the side windows are laid out.
#include "tform2.h"
#include "tform3.h"
#include "tform4.h"

namespace dromly {

TForm2::TForm2(TForm1& form1) : form1_(form1) { (void)form1_; }
void TForm2::SetShapeWidths() {}
TForm3::TForm3(TForm1& form1) : form1_(form1) { (void)form1_; }
TForm4::TForm4(TForm1& form1) : form1_(form1) { (void)form1_; }
void TForm4::DrawBackdrop(const QImage&) {}

}  // namespace dromly
