#include "HmrPageUtilities.h"

#include "DataExchange.h"
#include "MessageBox.h"
#include "PageUtilities.h"

#include <QComboBox>
#include <QWidget>

namespace vn36a {

void DDV_RemotePointSelected(pluginkit::DataExchange& dx, const QString& remotePoint)
{
    if (!dx.SaveAndValidate() || dx.Failed() || !remotePoint.isEmpty())
        return;
    platform::MessageBox(QStringLiteral("Remote point not selected"), platform::MB_OK | platform::MB_ICONWARNING);
    dx.Fail();
}

int GetSelectedUnitCode(int id, QWidget* window)
{
    const auto* combo = window ? window->findChild<QComboBox*>(QString::number(id)) : nullptr;
    return UnitCodeOfEntry(combo ? combo->currentIndex() : -1);
}

} // namespace vn36a
