#include "CVN36BConfigDlg.h"

#include "CAlarmsPropSheet.h"
#include "CDlcPropertySheet.h"
#include "CSchdulesProgSheet.h"
#include "CTrendsDlg.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "MessageBox.h"
#include "ModalRun.h"
#include "StoreScope.h"
#include "VN36BBitmaps.h"
#include "VN36BStrings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace vn36b {

namespace {
enum ControlId {
    IDC_SCHEDULES = 205,
    IDC_TRENDS = 206,
    IDC_ALARMS = 207,
    IDC_DEMAND_LIMIT = 213,
    IDC_SCHEDULES_LABEL = 208,
    IDC_TRENDS_LABEL = 210,
    IDC_ALARMS_LABEL = 211,
    IDC_DEMAND_LIMIT_LABEL = 214,
    IDC_CLOSE = 2,
    IDC_HELP = 9,
};
constexpr int kDialogId = 207;
} // namespace

CVN36BConfigDlg::CVN36BConfigDlg(CVN36BContext& context, QWidget* parent) : QDialog(parent), CVN36BConfigData(context)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QStringLiteral("VN36b Configuration"));

    auto* picture = new QLabel(this);
    picture->setPixmap(VN36BBitmap(IDB_PRODUCT));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    AddScreenButton(grid, 0, IDC_SCHEDULES, IDB_SCHEDULES, IDC_SCHEDULES_LABEL,
                    QStringLiteral("Configure Global, Weekly, Holiday, Temporary schedules and  Schedule assignments"),
                    &CVN36BConfigDlg::OnSchedules);
    AddScreenButton(grid, 1, IDC_TRENDS, IDB_TRENDS, IDC_TRENDS_LABEL,
                    QStringLiteral("Configure Trends and Disable Trends"), &CVN36BConfigDlg::OnTrends);
    AddScreenButton(grid, 2, IDC_ALARMS, IDB_ALARMS, IDC_ALARMS_LABEL,
                    QStringLiteral("Configure Alarms and View Alarms Summary"), &CVN36BConfigDlg::OnAlarms);
    AddScreenButton(grid, 3, IDC_DEMAND_LIMIT, IDB_DEMAND_LIMIT, IDC_DEMAND_LIMIT_LABEL,
                    QStringLiteral("Configure Demand Limit Control"), &CVN36BConfigDlg::OnDemandLimit);
    grid->setColumnStretch(1, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(picture);
    body->addSpacing(8);
    body->addLayout(grid, 1);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QString::number(IDC_CLOSE));
    connect(close, &QPushButton::clicked, this, &CVN36BConfigDlg::reject);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QString::number(IDC_HELP));
    connect(help, &QPushButton::clicked, this, &CVN36BConfigDlg::OnHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setMinimumWidth(560);
}

CVN36BConfigDlg::~CVN36BConfigDlg() = default;

void CVN36BConfigDlg::AddScreenButton(QGridLayout* grid, int row, int id, int bitmap, int labelId,
                                      const QString& label, void (CVN36BConfigDlg::*handler)())
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::number(id));
    button->setIcon(QIcon(VN36BBitmap(bitmap)));
    button->setIconSize(QSize(40, 40));
    button->setFixedSize(56, 52);
    connect(button, &QPushButton::clicked, this, handler);
    auto* text = new QLabel(label, this);
    text->setObjectName(QString::number(labelId));
    text->setWordWrap(true);
    text->setBuddy(button);
    grid->addWidget(button, row, 0);
    grid->addWidget(text, row, 1, Qt::AlignVCenter);
}

void CVN36BConfigDlg::OnSchedules()
{
    std::optional<pluginkit::CWaitCursor> wait(std::in_place);
    // A data holder only: the schedule screens ask it which global schedule the demand-limit
    // control follows.
    CDlcPropertySheet dlcSheet(Context(), QStringLiteral("DLC Configuration"), this, 1);
    dlcSheet.LoadDlcData(false, false);
    CSchdulesProgSheet sheet(*this, Context(), QStringLiteral("Global Schedule"), nullptr, 0);
    // The first load that fails ends it; what was loaded stays until the dialog closes.
    if (!LoadHolidays() || !LoadTemporaries() || !LoadWeeklies() || !LoadGlobalSchedules() ||
        !LoadScheduleAssignments())
        return;
    sheet.AddHeaderFlags(pluginkit::PSH_HASHELP | pluginkit::PSH_NOAPPLYNOW | pluginkit::PSH_PROPTITLE);
    wait.reset();
    sheet.DoModal();
    FreeScheduleAssignments();
    FreeGlobalSchedules();
    FreeTemporaries();
    FreeHolidays();
    FreeWeeklies();
}

void CVN36BConfigDlg::OnTrends()
{
    {
        pluginkit::CWaitCursor wait;
        if (!LoadTrends())
            return;
    }
    CTrendsDlg dialog(*this, Context(), this);
    dialog.DoModal();
    FreeTrends();
}

void CVN36BConfigDlg::OnAlarms()
{
    std::optional<pluginkit::CWaitCursor> wait(std::in_place);
    if (!LoadAlarms())
        return;
    CAlarmsPropSheet sheet(*this, Context(), QStringLiteral("Alarms Configuration"), this, 0);
    sheet.AddHeaderFlags(pluginkit::PSH_HASHELP | pluginkit::PSH_NOAPPLYNOW | pluginkit::PSH_PROPTITLE);
    wait.reset();
    sheet.DoModal();
    FreeAlarms();
}

void CVN36BConfigDlg::OnDemandLimit()
{
    std::optional<pluginkit::CWaitCursor> wait(std::in_place);
    CDlcPropertySheet sheet(Context(), QStringLiteral("DLC Configuration"), this, 1);
    if (!LoadGlobalSchedules())
        return;
    sheet.AddHeaderFlags(pluginkit::PSH_HASHELP | pluginkit::PSH_PROPTITLE);
    wait.reset();
    sheet.DoModal();
    FreeGlobalSchedules();
}

void CVN36BConfigDlg::OnHelp()
{
    platform::showHelp(Context().m_strHelpFile, LoadString(IDS_HELP_CONFIGURATION));
}

void CVN36BConfigDlg::reject()
{
    FreeAll();
    QDialog::reject();
}

void RunConfigurationScreen(CVN36BContext& context, int* changed)
{
    std::optional<pluginkit::CWaitCursor> wait(std::in_place);
    CVN36BConfigDlg dialog(context);
    if (!context.FindControllerIndex()) {
        wait.reset();
        platform::MessageBox(LoadString(IDS_CONTROLLER_NOT_FOUND).arg(context.m_CurrentController.Controller_Name),
                             platform::MB_OK | platform::MB_ICONERROR);
        return;
    }
    dialog.LoadChangeFlags();
    wait.reset();
    pluginkit::ExecModal(dialog);
    // A store of its own, whose failure is not told: a record that is not written reads as
    // everything changed.
    QString notStored;
    pluginkit::StoreProject(context.m_CurrentController.Controller_Name,
                            [&] { return dialog.StoreChangeFlags() != 0; }, &notStored);
    if (dialog.AnyFlagRaised() && changed)
        *changed = 1;
}

} // namespace vn36b
