#include "CHmrPointPage.h"

#include "CExactMatchComboBox.h"
#include "HmrPageUtilities.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vn36a {

CHmrPointPage::CHmrPointPage(CHmrPropSheet& sheet, int pageIndex, int nameId, int pointId)
    : CHmrPage(sheet, pageIndex), m_nameId(nameId), m_pointId(pointId)
{
}

pluginkit::CExactMatchComboBox* CHmrPointPage::AddPointRows(QGridLayout* layout, const QString& selectorLabel,
                                                            const QString& nameLabel, const QString& point)
{
    using pluginkit::Named;
    QWidget* page = Window();
    auto* selector = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::KeepSelection, page),
                           IDC_SELECTOR);
    selector->setMinimumWidth(180);
    AddLabelled(layout, 0, selectorLabel, selector);
    layout->addWidget(Named(new QLabel(point, page), m_pointId), 0, 2);
    auto* name = Named(new QLineEdit(page), m_nameId);
    ApplyNameRule(name);
    AddLabelled(layout, 1, nameLabel, name);
    layout->addWidget(Named(new QPushButton(QStringLiteral("Change Name"), page), IDC_CHANGE_NAME), 1, 2,
                      Qt::AlignLeft);
    TakeNameOnOK(
        name, [this] { return m_shown >= 0 ? PointName(m_shown) : QString(); }, [this] { return TakeTypedName(); });
    return selector;
}

bool CHmrPointPage::IsChange(int id, int code) const
{
    return !m_switching && id != IDC_SELECTOR && CHmrPage::IsChange(id, code);
}

bool CHmrPointPage::OnCommand(int id, int code)
{
    const bool handled = CHmrPage::OnCommand(id, code);
    if (id == IDC_CHANGE_NAME && code == pluginkit::BN_CLICKED && m_shown >= 0 && UpdateData(true))
        TakeTypedName();
    return handled;
}

bool CHmrPointPage::TakeTypedName()
{
    if (m_shown < 0)
        return true;
    QString& name = PointName(m_shown);
    const Rename renamed = RenamePoint(Context(), Control<QComboBox>(IDC_SELECTOR), Control<QLineEdit>(m_nameId), name);
    NameChanged(name);
    return renamed != Rename::Refused;
}

} // namespace vn36a
