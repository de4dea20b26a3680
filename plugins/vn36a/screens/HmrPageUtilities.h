#pragma once
// The checks and look-ups of a page's controls that the building manager's pages share.
//
//     void DoDataExchange(pluginkit::DataExchange& dx) override {
//         dx.Text(IDC_REMOTE_POINT, m_strRemotePoint);
//         vn36a::DDV_RemotePointSelected(dx, m_strRemotePoint);
//     }
//     const int unit = vn36a::GetSelectedUnitCode(IDC_UNITS, this);     // a combo of the unit list
#include <QString>

class QWidget;

namespace pluginkit {
class DataExchange;
}

namespace vn36a {

// When saving, an empty remote point is told ("Remote point not selected") and fails the exchange.
void DDV_RemotePointSelected(pluginkit::DataExchange& dx, const QString& remotePoint);
// The unit code of the entry chosen in the window's unit list combo of that id (PageUtilities.h);
// 220 for none.
int GetSelectedUnitCode(int id, QWidget* window);

} // namespace vn36a
