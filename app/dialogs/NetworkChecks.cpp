#include "NetworkChecks.h"

#include "CAdvancedFeaturesDlg.h"
#include "CIPAddressCtrl.h"
#include "DialogSupport.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace objdlg {

NetworkFields MakeNetworkFields(QWidget* dialog, const NetworkFieldIds& ids)
{
    NetworkFields fields;
    fields.name = new QLineEdit(dialog);
    fields.name->setObjectName(QStringLiteral("1000"));
    MakeNameEdit(fields.name, 32);
    fields.siteId = new QLineEdit(dialog);
    fields.siteId->setObjectName(QString::number(ids.siteId));
    fields.telephone = new QLineEdit(dialog);
    fields.telephone->setObjectName(QStringLiteral("1004"));
    fields.telephone->setMaxLength(ids.telephoneLength);
    MakeUpperCase(fields.telephone);
    fields.host = new QLineEdit(dialog);
    fields.host->setObjectName(QStringLiteral("1405"));
    fields.ip = new CIPAddressCtrl(dialog);
    fields.ip->setObjectName(QStringLiteral("1406"));

    const std::pair<int, QString> kinds[3] = {
        {ids.telephoneKind, QStringLiteral("Telephone # / Wan Modem IP Address")},
        {1030, QString::fromLatin1(ids.hostCaption)},
        {1029, QStringLiteral("Vireon 36B IP Address")},
    };
    for (int kind = 0; kind < 3; ++kind) {
        fields.kinds[kind] = new QRadioButton(kinds[kind].second, dialog);
        fields.kinds[kind]->setObjectName(QString::number(kinds[kind].first));
    }

    fields.form = new QFormLayout;
    fields.form->addRow(QStringLiteral("Network Name"), fields.name);
    fields.form->addRow(QStringLiteral("Site ID"), fields.siteId);
    fields.form->addRow(fields.kinds[0], fields.telephone);
    fields.form->addRow(fields.kinds[1], fields.host);
    fields.form->addRow(fields.kinds[2], fields.ip);
    fields.advanced = new QPushButton(QStringLiteral("Advanced Features"), dialog);
    fields.advanced->setObjectName(QStringLiteral("1006"));
    return fields;
}

int CheckedKind(const NetworkFields& fields)
{
    if (fields.kinds[0]->isChecked())
        return 0;
    return fields.kinds[2]->isChecked() ? 2 : 1;
}

void ShowKind(const NetworkFields& fields, int kind)
{
    QWidget* edits[3] = {fields.telephone, fields.host, fields.ip};
    fields.kinds[kind]->setChecked(true);
    for (int other = 0; other < 3; ++other)
        edits[other]->setEnabled(other == kind);
}

void SelectKind(const NetworkFields& fields, int kind)
{
    ShowKind(fields, kind);
    if (kind != 0)
        fields.telephone->clear();
    if (kind != 1)
        fields.host->clear();
    if (kind != 2)
        fields.ip->clear();
    QWidget* edits[3] = {fields.telephone, fields.host, fields.ip};
    edits[kind]->setFocus();
}

bool CheckTelephoneNumber(QLineEdit* field, bool focusOnFailure)
{
    return Passes(objchk::CheckTelephoneNumber(field->text()),
                  {{objchk::Field::Telephone, focusOnFailure ? field : nullptr}});
}

bool CheckHostName(QLineEdit* field)
{
    return Passes(objchk::CheckHostName(field->text()), {{objchk::Field::Host, field}});
}

bool CheckIPAddress(CIPAddressCtrl* control)
{
    return Passes(objchk::CheckIPAddress(control->FilledFieldCount(), control->text()),
                  {{objchk::Field::Address, control}});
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
