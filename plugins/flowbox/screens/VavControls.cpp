#include "VavControls.h"

#include "CNumericEdit.h"
#include "ScreenHelpers.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace flowbox {

QLineEdit* DigitsEdit(QWidget* parent, int id, int digits)
{
    auto* edit = pluginkit::Named(new QLineEdit(parent), id);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), edit));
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
