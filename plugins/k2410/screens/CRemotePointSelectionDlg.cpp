#include "CRemotePointSelectionDlg.h"

#include "CK2410Context.h"
#include "CListBox.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "K2410Strings.h"
#include "MessageBox.h"
#include "PointSelection.h"
#include "RemotePoints.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace k2410 {

CRemotePointSelectionDlg::CRemotePointSelectionDlg(CK2410Context& context, int snvt, QString current,
                                                   QString roomTemperature, QString outdoor, QWidget* parent)
    : CDialog(IDD, parent), m_context(context), m_snvt(snvt), m_current(std::move(current)),
      m_roomTemperature(std::move(roomTemperature)), m_outdoor(std::move(outdoor))
{
    setWindowTitle(QStringLiteral("Remote Point Selection Screen"));
    m_controllers = pluginkit::Named(new pluginkit::CListBox(this), IDC_CONTROLLERS);
    m_points = pluginkit::Named(new pluginkit::CListBox(this), IDC_POINTS);
    auto* hint = new QLabel(
        QStringLiteral("Select the source controller and one of its point names to bind to the selected  input point."),
        this);
    hint->setWordWrap(true);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Source Controller"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Source NV"), this), 0, 1);
    grid->addWidget(m_controllers, 1, 0);
    grid->addWidget(m_points, 1, 1);
    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this, 1, IDC_HELP);
    connect(row.ok, &QPushButton::clicked, this, &CRemotePointSelectionDlg::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(row.help, &QPushButton::clicked, this, [this] {
        platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_REMOTE_POINT_HELP));
    });
    connect(m_controllers, &pluginkit::CListBox::UserSelectionChanged, this, [this] { FillPoints(false); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(grid);
    layout->addWidget(row.box);
    resize(460, 300);
}

bool CRemotePointSelectionDlg::OnInitDialog()
{
    QStringList names;
    const ControllerData& thermostat = m_context.m_CurrentController;
    const bool read = pluginkit::RemoteSourceControllers(thermostat.Network_ID, thermostat.Controller_Name, names);
    for (const QString& name : names)
        m_controllers->AddString(name);
    if (!read) {
        platform::MessageBox(QLatin1String(kNoSourceDetails));
        return true;
    }
    const int colon = m_current.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString controller = m_current.left(colon);
        m_controllers->SetCurSel(m_controllers->FindStringExact(-1, controller));
        FillPoints(true);
        m_points->SetCurSel(m_points->FindStringExact(-1, m_current.mid(colon + 1)));
    }
    return true;
}

void CRemotePointSelectionDlg::FillPoints(bool silentWhenEmpty)
{
    pluginkit::CWaitCursor wait;
    m_points->clear();
    const int selected = m_controllers->GetCurSel();
    const QString controller = selected < 0 ? QString() : m_controllers->GetText(selected);
    const RemoteOutputs outputs =
        CompatibleOutputs(m_context, controller, m_snvt, m_current, m_roomTemperature, m_outdoor);
    for (const QString& point : outputs.points)
        m_points->AddString(point);
    if (!outputs.error.isEmpty())
        platform::MessageBox(outputs.error);
    else if (outputs.errorId != 0 && !(silentWhenEmpty && outputs.errorId == IDS_NO_COMPATIBLE_POINTS))
        platform::MessageBox(LoadString(outputs.errorId));
}

void CRemotePointSelectionDlg::OnOK()
{
    m_result.clear();
    const int controller = m_controllers->GetCurSel(), point = m_points->GetCurSel();
    if (controller < 0 || point < 0) {
        platform::MessageBox(LoadString(IDS_NO_REMOTE_POINT));
        return;
    }
    m_result = QStringLiteral("%1:%2").arg(m_controllers->GetText(controller), m_points->GetText(point));
    accept();
}

} // namespace k2410
