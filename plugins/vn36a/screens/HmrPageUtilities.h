#pragma once
// The checks and look-ups of a page's controls that the building manager's pages share.
//
//     void DoDataExchange(pluginkit::DataExchange& dx) override {
//         dx.Text(IDC_REMOTE_POINT, m_strRemotePoint);
//         vn36a::DDV_RemotePointSelected(dx, m_strRemotePoint);
//     }
//     const int unit = vn36a::GetSelectedUnitCode(IDC_UNITS, this);     // a combo of the unit list
#include <QString>

class QComboBox;
class QGridLayout;
class QLineEdit;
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

class CHmrContext;

// An entry name: at most 18 characters, none of ':', '~' and ',' (they part the name records).
inline constexpr int kNameLength = 18;
void ApplyNameRule(QLineEdit* edit);
// "Change Name": the edit's name, trimmed, becomes the point's name and the selector's item. An empty
// name brings the current one back, the current name in other letter case changes nothing, and a name
// in use is told ("Duplicate name") and the current one comes back: Refused.
enum class Rename { Unchanged, Renamed, Refused };
Rename RenamePoint(const CHmrContext& context, QComboBox* selector, QLineEdit* edit, QString& current);
// A row of a page's grid: the label (the field's buddy) in column 0, the field in column 1.
void AddLabelled(QGridLayout* layout, int row, const QString& label, QWidget* field);

} // namespace vn36a
