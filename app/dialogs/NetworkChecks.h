#pragma once
// The fields and checks of the New Network and Edit Network dialogs, and the domain entries of a
// domain id.
#include <QString>

class CIPAddressCtrl;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace objdlg {

// Name (1000), site id, telephone number (1004, upper case), host name (1405), IP address (1406),
// the three connection kinds (telephone, host name 1030, IP address 1029) in a form, and the
// "Advanced Features" button (1006).
struct NetworkFields {
    QLineEdit* name = nullptr;
    QLineEdit* siteId = nullptr;
    QLineEdit* telephone = nullptr;
    QLineEdit* host = nullptr;
    CIPAddressCtrl* ip = nullptr;
    QRadioButton* kinds[3] = {}; // telephone, host name, IP address
    QFormLayout* form = nullptr;
    QPushButton* advanced = nullptr;
};
struct NetworkFieldIds {
    int siteId;
    int telephoneKind;
    int telephoneLength;
    const char* hostCaption;
};
NetworkFields MakeNetworkFields(QWidget* dialog, const NetworkFieldIds& ids);
// The checked connection kind, as an index of kinds.
int CheckedKind(const NetworkFields& fields);
// Checks the kind and enables its field only; the other fields keep what they hold.
void ShowKind(const NetworkFields& fields, int kind);
// ShowKind, then clears the other fields and puts the focus on the kind's field.
void SelectKind(const NetworkFields& fields, int kind);

// The checks of ObjectChecks.h on the fields: false after the message; focusOnFailure puts the
// focus on the field.
bool CheckTelephoneNumber(QLineEdit* field, bool focusOnFailure);
bool CheckHostName(QLineEdit* field);
// A blank address passes; a partly filled one, "0.0.0.0" and "255.255.255.255" do not.
bool CheckIPAddress(CIPAddressCtrl* control);

// The network's two domain entries for a domain id in one of them; the other is (0, 0).
struct DomainEntries {
    int id0 = 0;
    int length0 = 0;
    int id1 = 0;
    int length1 = 0;
    bool operator==(const DomainEntries&) const = default;
};
DomainEntries EntriesFor(int id, int index);

// The smallest "<prefix><n>" (n from 1) that the taken names do not hold.
QString FirstFreeName(const QString& prefix, const QStringList& taken);

} // namespace objdlg
