// Each screen built as the user sees it; under "make screenshots" each is saved as a picture.
#include "CVN36BConfigDlg.h"
#include "Snapshot.h"
#include "VN36BFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

class Screens : public VN36BTest {};

TEST_F(Screens, MainDialog)
{
    vn36b::CVN36BConfigDlg dialog(context);
    dialog.adjustSize();
    for (const char* label : {"208", "210", "211", "214"})
        ASSERT_NE(dialog.findChild<QLabel*>(label), nullptr) << label;
    Snapshot(dialog, "main-dialog");
}

} // namespace
