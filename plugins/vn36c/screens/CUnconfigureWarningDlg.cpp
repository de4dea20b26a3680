/*
 * Asks for consent before dependent points are unconfigured and reports the answer as the dialog's
 * result code. The list of references is built only when the user asks for the details, from the
 * points passed to the constructor. The dialog's size comes from a design in dialog units, so it
 * follows the font.
 */
#include "CUnconfigureWarningDlg.h"

#include "CListCtrl.h"
#include "DialogUnits.h"
#include "PluginHelp.h"
#include "ReferenceRows.h"
#include "ScreenHelpers.h"
#include "VN36CStrings.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vn36c {

namespace {
// The dialog's design, in dialog units.
constexpr QSize kDesign(300, 186);
} // namespace

// Context and points are kept by reference and read again in OnDetails, so both must outlive the
// dialog.
CUnconfigureWarningDlg::CUnconfigureWarningDlg(CVN36CContext& context, const DependentPointList& points,
                                               QWidget* parent)
    : CDialog(IDD, parent), m_context(context), m_points(points)
{
    setWindowTitle(QStringLiteral("Warning - Point Unconfiguration"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("The point you are Unconfiguring is assigned to the following points. "
                                           "Pressing YES will make all these points Unconfigured."),
                            this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* label, int id) {
        auto* b = pluginkit::Named(new QPushButton(QLatin1String(label), this), id);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* yes = button("&Yes", IDC_YES);
    QPushButton* no = button("&No", IDC_NO);
    m_details = button("&Details >>", IDC_DETAILS);
    QPushButton* help = button("&Help", IDC_HELP);
    // Enter thus declines unless the user moves to another button.
    no->setDefault(true);
    layout->addLayout(buttons);

    m_list = pluginkit::Named(new pluginkit::CListCtrl(this), IDC_LIST);
    m_list->setRootIsDecorated(false);
    m_list->hide();
    layout->addWidget(m_list, 1);

    connect(yes, &QPushButton::clicked, this, [this] { done(IDC_YES); });
    // The result is 2, not QDialog::Rejected (0), so a caller must compare with IDC_YES rather
    // than test for nonzero.
    connect(no, &QPushButton::clicked, this, [this] { done(IDC_NO); });
    connect(m_details, &QPushButton::clicked, this, &CUnconfigureWarningDlg::OnDetails);
    connect(help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(LoadString(IDS_HELP_UNCONFIGURE_WARNING)); });
}

int CUnconfigureWarningDlg::DesignedHeight() const
{
    return pluginkit::DialogUnitsToPixels(font(), kDesign).height();
}

bool CUnconfigureWarningDlg::OnInitDialog()
{
    const QSize design = pluginkit::DialogUnitsToPixels(font(), kDesign);
    adjustSize();
    // A design 300 pixels high opens at 100, but never below what the text and buttons need; if
    // they need 120, it opens at 120 and the details make it 360.
    resize(design.width(), std::max(design.height() / 3, minimumSizeHint().height()));
    Centre();
    return true;
}

void CUnconfigureWarningDlg::OnDetails()
{
    m_list->show();
    resize(width(), height() * 3);
    Centre();
    for (const char* heading : {"Point Name", "Assigned Loop Name", "Assigned Location"})
        m_list->InsertColumn(m_list->columnCount(), QLatin1String(heading), kColumnWidth, Qt::AlignLeft);
    int row = 0;
    for (const ReferenceRow& reference : ReferenceRows(m_context, m_points)) {
        m_list->InsertItem(row, reference.pointName);
        m_list->SetItemText(row, 1, reference.ownerName);
        m_list->SetItemText(row, 2, reference.roleName);
        ++row;
    }
    // The details can be opened once only: a second run would add the columns and rows again and
    // triple the height once more.
    m_details->setEnabled(false);
}

void CUnconfigureWarningDlg::Centre()
{
    // The parent may be a page inside a sheet, so its whole window is the measure; without a
    // parent it is the screen. An invalid area leaves the dialog where it is.
    const QRect area = parentWidget() ? parentWidget()->window()->geometry()
                                      : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

} // namespace vn36c
