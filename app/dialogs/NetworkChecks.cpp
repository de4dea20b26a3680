#include "NetworkChecks.h"

#include "CAdvancedFeaturesDlg.h"
#include "CIPAddressCtrl.h"
#include "DialogStrings.h"
#include "MessageBox.h"
#include "SharedFunctions.h"
#include "strings.h"

#include <QLineEdit>
#include <QStringList>

namespace objdlg {

bool CheckTelephoneNumber(QLineEdit* field, bool focusOnFailure)
{
    QString number = field->text();
    if (IsValidPhoneNumber(number))
        return true;
    platform::MessageBox(LoadString(number.isEmpty() ? IDS_PHONE_ONLY_SPACES : IDS_PHONE_INVALID),
                         platform::MB_ICONERROR);
    if (focusOnFailure)
        field->setFocus();
    return false;
}

bool CheckHostName(QLineEdit* field)
{
    QString host = field->text();
    if (IsValidHostName(host))
        return true;
    platform::MessageBox(LoadString(IDS_HOST_INVALID), platform::MB_ICONERROR);
    field->setFocus();
    return false;
}

bool CheckIPAddress(CIPAddressCtrl* control)
{
    const int filled = control->FilledFieldCount();
    const QString text = control->text();
    if (filled == 0)
        return true;
    if (filled < 4 || text == QLatin1String("0.0.0.0") || text == QLatin1String("255.255.255.255")) {
        platform::MessageBox(dlgstr::text(dlgstr::INVALID_IP_ADDRESS));
        control->setFocus();
        return false;
    }
    return true;
}

DomainEntries EntriesFor(int id, int index)
{
    DomainEntries entries;
    const int length = DomainLengthForId(id);
    if (index == 0) {
        entries.id0 = id;
        entries.length0 = length;
    } else {
        entries.id1 = id;
        entries.length1 = length;
    }
    return entries;
}

QString FirstFreeName(const QString& prefix, const QStringList& taken)
{
    for (int n = 1;; ++n) {
        const QString name = prefix + QString::number(n);
        if (!taken.contains(name, Qt::CaseSensitive))
            return name;
    }
}

} // namespace objdlg
