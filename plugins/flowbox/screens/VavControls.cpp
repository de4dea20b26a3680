#include "VavControls.h"

#include "CNumericEdit.h"
#include "FieldRules.h"
#include "ScreenHelpers.h"

#include <QLineEdit>

namespace flowbox {

QLineEdit* DigitsEdit(QWidget* parent, int id, int digits)
{
    auto* edit = pluginkit::Named(new QLineEdit(parent), id);
    pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(digits));
    edit->setMaximumWidth(80);
    return edit;
}

QLineEdit* NumberEdit(QWidget* parent, int id, int decimals)
{
    auto* edit = pluginkit::Named(new pluginkit::CNumericEdit(decimals, parent), id);
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace flowbox
