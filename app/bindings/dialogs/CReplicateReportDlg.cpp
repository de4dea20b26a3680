#include "CReplicateReportDlg.h"

#include "CCorvexFileDialog.h"
#include "CListCtrl.h"
#include "CWorkspace.h"
#include "DatabaseUtility.h"
#include "DialogUnits.h"
#include "Help.h"
#include "MessageBox.h"
#include "ReplicateStrings.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int columnWidth = 150;

QPushButton* button(QWidget* parent, int id, const QString& text, int x)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::number(id));
    pluginkit::PlaceInDialogUnits(b, QRect(x, 190, 50, 14));
    return b;
}

} // namespace

CReplicateReportDlg::CReplicateReportDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("373"));
    setWindowTitle(QStringLiteral("Report"));
    setFixedSize(pluginkit::DialogUnitsToPixels(font(), QSize(320, 211)));

    auto* explanation = new QLabel(QString::fromLatin1(replstr::REPORT_EXPLANATION), this);
    explanation->setObjectName(QStringLiteral("1395"));
    explanation->setWordWrap(true);
    pluginkit::PlaceInDialogUnits(explanation, QRect(7, 7, 306, 26));

    m_pList = new pluginkit::CListCtrl(this);
    m_pList->setObjectName(QStringLiteral("211"));
    m_pList->SetFullRowSelect(true);
    pluginkit::PlaceInDialogUnits(m_pList, QRect(7, 36, 306, 118));

    m_pNote = new QLabel(this);
    m_pNote->setObjectName(QStringLiteral("1396"));
    m_pNote->setWordWrap(true);
    pluginkit::PlaceInDialogUnits(m_pNote, QRect(7, 158, 306, 26));

    QPushButton* save = button(this, 1006, QStringLiteral("Save..."), 75);
    save->setDefault(true);
    QPushButton* close = button(this, 2, QStringLiteral("Close"), 135);
    QPushButton* help = button(this, 1007, QStringLiteral("Help"), 195);
    connect(save, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(close, &QPushButton::clicked, this, &CReplicateReportDlg::reject);
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
}

void CReplicateReportDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CReplicateReportDlg::OnInitDialog()
{
    setWindowTitle(QString::fromLatin1(replstr::REPORT_CAPTION).arg(m_report.sourceController));
    InsertColumns();
    FillRows();
    m_pNote->setText(m_report.note);
}

void CReplicateReportDlg::InsertColumns()
{
    // The widths are pixels of the 8-point dialog font, scaled to this window's font.
    const int width = pluginkit::DialogUnitsToPixels(font(), QSize(columnWidth * 2 / 3, 0)).width();
    for (int column = 0; column < 3; ++column)
        m_pList->InsertColumn(column, QString::fromLatin1(replstr::REPORT_COLUMNS[column]), width);
}

void CReplicateReportDlg::FillRows()
{
    const UnconfiguredPointLists* lists = m_report.lists;
    if (!lists)
        return;
    const qsizetype rows = std::min({lists->objectNames.size(), lists->userNames.size(), lists->pointNames.size()});
    for (qsizetype row = 0; row < rows; ++row) {
        const int at = m_pList->InsertItem(int(row), lists->objectNames[row]);
        m_pList->SetItemText(at, 1, lists->userNames[row]);
        m_pList->SetItemText(at, 2, lists->pointNames[row]);
    }
}

void CReplicateReportDlg::OnSave()
{
    CCorvexFileDialog chooser(false, QStringLiteral("*.txt"), QString(), 0, QString::fromLatin1(replstr::REPORT_FILTER),
                              this);
    chooser.SetPurpose(CCorvexFileDialog::ReplicateReport);
    if (chooser.DoModal() != platform::IDOK)
        return;
    WaitCursorScope wait;
    // A file that cannot be made leaves the report open for another try.
    if (!WriteReplicateReport(m_report, chooser.GetPathName()))
        return;
    m_bSaved = true;
    QDialog::reject();
}

void CReplicateReportDlg::reject()
{
    if (!m_bSaved && platform::MessageBox(QString::fromLatin1(replstr::REPORT_NOT_SAVED), platform::MB_YESNO) ==
                           platform::IDYES)
        OnSave();
    if (isVisible())
        QDialog::reject();
}

void CReplicateReportDlg::OnHelp()
{
    platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), QLatin1String(replstr::HELP_REPORT));
}

namespace {
// The report of a run, shown modally without a parent once the GUI is linked in.
const bool presenterInstalled = [] {
    CReplicateDlg::SetReportPresenter([](const ReplicateReport& report) {
        CReplicateReportDlg dialog;
        dialog.m_report = report;
        dialog.exec();
    });
    return true;
}();
} // namespace
