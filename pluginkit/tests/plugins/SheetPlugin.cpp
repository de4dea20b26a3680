// Test plug-in on the toolkit: ShowConfigurationScreen runs a modal sheet whose first page holds a
// numeric edit and an exact-match combo box and whose second page holds a grid of events. Each page
// step is logged (see PluginLog.h); an applied change writes the controller's "nciFcuConfig" image and
// sets *changed. With LUMETRA_SCREENSHOT_DIR set, the sheet is grabbed from the screen as
// "pluginkit-sheet.png" while the grid page shows.
#include "CCorvexProjectDatabase.h"
#include "CExactMatchComboBox.h"
#include "CRangeNumericEdit.h"
#include "CSpreadSheet.h"
#include "DataExchange.h"
#include "MessageBox.h"
#include "PluginExports.h"
#include "PluginHelp.h"
#include "PluginLog.h"
#include "ProjectRecords.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {

using namespace pluginkit;

ControllerData g_controller;
int g_configChanged = 0;

void step(int page, const char* what)
{
    testplugin::record({{"page", page}, {"step", what}});
}

class SetpointPage : public PropertyPage {
public:
    SetpointPage() : PropertyPage(101, QStringLiteral("Setpoints")) { SetHasHelp(true); }

    bool OnInitDialog() override
    {
        step(1, "OnInitDialog");
        auto* layout = new QFormLayout(Window());
        auto* setpoint = new CRangeNumericEdit(1, 10, 30, Window());
        setpoint->setObjectName(QStringLiteral("1001"));
        setpoint->setMaxLength(7);
        layout->addRow(QStringLiteral("Occupied setpoint (°C):"), setpoint);
        auto* mode = new CExactMatchComboBox(CExactMatchComboBox::NoMatch::PrefixFallback, Window());
        mode->setObjectName(QStringLiteral("1002"));
        mode->addItems({QStringLiteral("Occupied"), QStringLiteral("Occ"), QStringLiteral("Unoccupied"),
                        QStringLiteral("Standby")});
        layout->addRow(QStringLiteral("Start mode:"), mode);
        return PropertyPage::OnInitDialog();
    }
    bool OnSetActive() override
    {
        step(1, "OnSetActive");
        return PropertyPage::OnSetActive();
    }
    bool OnKillActive() override
    {
        step(1, "OnKillActive");
        auto* setpoint = Control<CRangeNumericEdit>(1001);
        return (!setpoint || setpoint->Validate()) && PropertyPage::OnKillActive();
    }
    void DoDataExchange(DataExchange& dx) override
    {
        dx.Text(1001, m_setpoint);
        dx.ComboText(1002, m_mode);
    }
    bool OnCommand(int id, int code) override
    {
        if (id == ID_HELP) {
            ShowHelp(QStringLiteral("Configuring FCU2 Outputs"));
            return true;
        }
        if (code == EN_CHANGE || code == SEL_CHANGE)
            SetModified();
        return false;
    }
    void OnOK() override
    {
        step(1, "OnOK");
        if (!IsModified() || !m_pDLLProjDbsPtr)
            return;
        m_pDLLProjDbsPtr->SetNVDataInProjDbs(g_controller.Network_ID, std::uint8_t(g_controller.Subnet_ID),
                                             std::uint8_t(g_controller.Controller_ID), QStringLiteral("nciFcuConfig"),
                                             QString::asprintf("%04x", int(m_setpoint * 10)));
        g_configChanged = 1;
    }

private:
    double m_setpoint = 21.5;
    QString m_mode = QStringLiteral("Occ");
};

class SchedulePage : public PropertyPage {
public:
    SchedulePage() : PropertyPage(102, QStringLiteral("Schedule")) {}

    bool OnInitDialog() override
    {
        step(2, "OnInitDialog");
        auto* layout = new QVBoxLayout(Window());
        auto* grid = new CSpreadSheet(Window());
        grid->setObjectName(QStringLiteral("1003"));
        grid->setMinimumSize(440, 200);
        layout->addWidget(grid);
        grid->SetColumnCount(3);
        grid->SetRowCount(6);
        const char* headings[] = {"Start Time", "Mode", "Holiday"};
        grid->SetRow(0);
        for (int c = 1; c <= 3; ++c) {
            grid->SetCol(c);
            grid->SetText(QString::fromLatin1(headings[c - 1]));
        }
        grid->SetRow(-1);
        grid->SetCol(1);
        grid->SetCellType(SpreadCellType::Time);
        grid->SetCol(2);
        grid->SetCellType(SpreadCellType::DropDownList);
        grid->SetListItems({QStringLiteral("Occupied"), QStringLiteral("UnOccupied"), QStringLiteral("StandBy"),
                            QStringLiteral("No Event")});
        grid->SetListIndex(3);
        grid->SetCol(3);
        grid->SetCellType(SpreadCellType::CheckBox);
        grid->SetColWidth(-1, 14);
        const struct {
            const char* time;
            int mode;
        } events[] = {{"080000", 0}, {"170000", 1}};
        for (int r = 1; r <= 2; ++r) {
            grid->SetRow(r);
            grid->SetCol(1);
            grid->SetValue(QString::fromLatin1(events[r - 1].time));
            grid->SetCol(2);
            grid->SetListIndex(events[r - 1].mode);
            grid->SetBackColor(r == 1 ? QColor(0, 255, 0) : QColor(255, 255, 255));
        }
        QObject::connect(grid, &CSpreadSheet::Change, Window(), [this] { SetModified(); });
        return PropertyPage::OnInitDialog();
    }
    bool OnSetActive() override
    {
        step(2, "OnSetActive");
        const bool active = PropertyPage::OnSetActive();
        SaveScreenshot();
        return active;
    }
    bool OnKillActive() override
    {
        step(2, "OnKillActive");
        auto* grid = Control<CSpreadSheet>(1003);
        for (int r = 1; grid && r <= grid->RowCount(); ++r) {
            grid->SetCol(1);
            grid->SetRow(r);
            if (!grid->Text().isEmpty() && grid->Value().isEmpty()) {
                platform::MessageBox(QStringLiteral("The start time of event %1 is not a valid time.").arg(r),
                                     platform::MB_OK | platform::MB_ICONWARNING);
                return false;
            }
        }
        return PropertyPage::OnKillActive();
    }
    void OnOK() override
    {
        step(2, "OnOK");
        if (IsModified())
            g_configChanged = 1;
    }

private:
    void SaveScreenshot()
    {
        const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
        if (dir.isEmpty() || !Window())
            return;
        QWidget* sheet = Window()->window();
        sheet->repaint();
        QCoreApplication::processEvents();
        if (QScreen* screen = sheet->screen())
            screen->grabWindow(sheet->winId()).save(dir + QStringLiteral("/pluginkit-sheet.png"));
    }
};

} // namespace

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData controller, int* changed, int, int, int, int,
                                            ControllerChangedCallback)
{
    try {
        testplugin::record({{"export", "ShowConfigurationScreen"}, {"controller", controller.Controller_Name}});
        g_controller = controller;
        g_configChanged = 0;
        int result = 0;
        {
            SetpointPage setpoints;
            SchedulePage schedule;
            PropertySheet sheet(QStringLiteral("FCU2 Configuration"));
            sheet.AddPage(&setpoints);
            sheet.AddPage(&schedule);
            result = sheet.DoModal();
        }
        testplugin::record({{"export", "ShowConfigurationScreen"}, {"result", result}});
        if (g_configChanged && changed)
            *changed = 1;
    } catch (...) {
        testplugin::record({{"export", "ShowConfigurationScreen"}, {"failed", true}});
    }
}
