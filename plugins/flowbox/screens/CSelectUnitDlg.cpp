#include "CSelectUnitDlg.h"

#include "ComboUtilities.h"
#include "ScreenHelpers.h"
#include "VavStrings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace flowbox {

CSelectUnitDlg::CSelectUnitDlg(QWidget* parent) : CDialog(kDialogId, parent)
{
    setWindowTitle(QStringLiteral("Select Unit"));
    m_units = pluginkit::Named(new QComboBox(this), IDC_UNITS);
    m_units->setMinimumContentsLength(12);
    auto* close = pluginkit::Named(new QPushButton(QStringLiteral("&Close"), this), 1);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] {
        m_nIndex = m_units->currentIndex();
        accept();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Unit of the duct area file:"), this));
    row->addWidget(m_units, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

bool CSelectUnitDlg::OnInitDialog()
{
    // In the sorted list's order: "ENGLISH" 0, "METRIC" 1.
    pluginkit::FillComboFromStringIds(strings(), this, IDC_UNITS, {IDS_ENGLISH, IDS_METRIC});
    m_units->setCurrentIndex(1);
    return true;
}

int AskDuctFileUnit(QWidget* parent)
{
    CSelectUnitDlg dialog(parent);
    dialog.DoModal();
    return dialog.m_nIndex;
}

} // namespace flowbox
