#include "HmrPageUtilities.h"

#include "CHmrContext.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "PageUtilities.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace vn36a {

void ApplyNameRule(QLineEdit* edit)
{
    pluginkit::ApplyTextRule(edit, pluginkit::EntryNameRule(kNameLength));
}

Rename RenamePoint(const CHmrContext& context, QComboBox* selector, QLineEdit* edit, QString& current)
{
    const int i = selector->currentIndex();
    if (i < 0)
        return Rename::Unchanged;
    const QString typed = edit->text().trimmed();
    if (typed.isEmpty()) {
        edit->setText(current);
        return Rename::Unchanged;
    }
    if (typed.compare(current, Qt::CaseInsensitive) == 0)
        return Rename::Unchanged;
    if (IsObjectNameInUse(context, typed)) {
        platform::MessageBox(LoadString(IDS_DUPLICATE_NAME));
        edit->setText(current);
        return Rename::Refused;
    }
    current = typed;
    selector->setItemText(i, typed);
    edit->setText(typed);
    return Rename::Renamed;
}

void AddLabelled(QGridLayout* layout, int row, const QString& label, QWidget* field)
{
    auto* text = new QLabel(label, field->parentWidget());
    text->setBuddy(field);
    layout->addWidget(text, row, 0);
    layout->addWidget(field, row, 1);
}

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
