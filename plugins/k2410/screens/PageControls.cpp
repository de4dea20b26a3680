#include "PageControls.h"

#include "CSpinButtonCtrl.h"
#include "PropertyPage.h"
#include "ScreenHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace k2410 {

QWidget* EditWithSpin(QWidget* parent, QLineEdit* edit, int spinId, int unitId, const QString& unit)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    edit->setParent(box);
    row->addWidget(edit);
    auto* spin = pluginkit::Named(new pluginkit::CSpinButtonCtrl(box), spinId);
    spin->SetBuddy(edit);
    row->addWidget(spin);
    if (unitId)
        row->addWidget(pluginkit::Named(new QLabel(unit, box), unitId));
    row->addStretch();
    return box;
}

void EnableControls(const pluginkit::PropertyPage& page, std::initializer_list<int> ids, bool on)
{
    for (int id : ids)
        if (QWidget* control = page.GetDlgItem(id))
            control->setEnabled(on);
}

void ShowControls(const pluginkit::PropertyPage& page, std::initializer_list<int> ids, bool on)
{
    for (int id : ids)
        if (QWidget* control = page.GetDlgItem(id))
            control->setVisible(on);
}

} // namespace k2410
