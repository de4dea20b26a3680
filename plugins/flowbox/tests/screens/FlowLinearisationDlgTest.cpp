// View Flow Linearisation Values through the shipped module against the simulated VAV II in process:
// after the program's commissioning the device's values are the linearisation the page's table gives,
// with the factory and field calibration and the zero-flow correction in the project's display units;
// a silent device shows its defaults; a table that gives no line shows 0 there; the two exports, help
// and the dialog's look.
#include "CDeviceAccess.h"
#include "CFlowLinearisationDlg.h"
#include "CSpreadSheet.h"
#include "DeviceFileVariables.h"
#include "FlowPickup.h"
#include "FlowboxFixture.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "Screenshot.h"

#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace flowbox;

// Each test prepares the controller, opens the viewer with View and reads it from inside the steps
// callback, because the dialog is only there while that callback runs. Cell and Box find controls
// by object name, which is the control's id written in decimal.
class FlowLinearisationDlgTest : public FlowboxTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    void SetUp() override
    {
        FlowboxTest::SetUp();
        // The ten-point table in the project, commissioned by the program: the device holds its
        // linearisation; then its own field calibration (0, 820 and 3500 ft/min) and correction (1 V).
        StorePickupTable();
    }
    // An ASSERT in a helper returns from the helper only, so the calling test carries on after a
    // failure here. The two device writes come after the commissioning, and the messages are
    // cleared last so that those of the preparation are gone when the viewer opens.
    void Commission()
    {
        ASSERT_EQ(m_vav->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        pluginkit::CDeviceAccess device(Vav());
        // Six big-endian words, each point twice, in eighths of ft/min: 0x19a0 is 6560, and 6560 /
        // 8 = 820; 0x6d60 is 28000, and 28000 / 8 = 3500. In ft/s these are the 13.667 and 58.333
        // the dialog has to show.
        ASSERT_EQ(WriteDeviceFileVariable(device, "nciFld3PtCal", QByteArray::fromHex("0000000019a019a06d606d60")), 1);
        // 0x1000 is 4096, and the dialog shows it as 1.00 V, so one volt is 4096 counts.
        ASSERT_EQ(WriteDeviceFileVariable(device, "nciFlowVoltOffsetS12", QByteArray::fromHex("1000")), 1);
        messages().clear();
    }
    // The viewer through the module; steps see it opened.
    void View(int units, const std::function<void(QDialog&)>& steps, const std::function<int(QFileDialog&)>& save = {})
    {
        // The call object stays in scope until the viewer has returned, since the function
        // resolved from it is used up to then.
        pluginkit::PluginCall call("Flowbox");
        ASSERT_TRUE(call.Load());
        auto view = call.Resolve<ViewVavFlowSensorValuesFn>(pluginexports::ViewVavFlowSensorValues);
        ASSERT_NE(view, nullptr);
        // The driver gets each modal dialog shown. A step that clicks Export opens the file dialog
        // while steps is still running, so the driver is entered a second time and tells the two
        // apart by type. Without a save callback the file dialog is cancelled.
        Drive([&](QDialog& shown) {
            if (auto* file = qobject_cast<QFileDialog*>(&shown))
                return save ? save(*file) : int(QDialog::Rejected);
            steps(shown);
            // The cast matters: both returns must have the type int, or the lambda's return type
            // can't be deduced.
            return int(QDialog::Accepted);
        });
        view(Vav(), units);
        // The driver refers to steps and save, which end with this call, so it must not stay
        // installed for a later dialog.
        pluginkit::SetModalDriver({});
    }
    // Moves the sheet's current cell and then reads its text, so a call changes the sheet's
    // selection. Row 0 holds the column headings and the table's points start at row 1. The grid
    // id must exist in the dialog, as the result of the search is used directly.
    static QString Cell(QDialog& dialog, int grid, int col, int row)
    {
        auto* sheet = dialog.findChild<pluginkit::CSpreadSheet*>(QString::number(grid));
        sheet->SetCol(col);
        sheet->SetRow(row);
        return sheet->Text();
    }
    // Values sit in edits and units in labels, so an edit with this id is tried first and a label
    // after it. The id must belong to one of the two.
    static QString Box(QDialog& dialog, int id)
    {
        if (auto* edit = dialog.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        return dialog.findChild<QLabel*>(QString::number(id))->text();
    }
    // A file that can't be opened reads as an empty string, which then fails the checks for
    // expected text.
    QString Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }
};

TEST_F(FlowLinearisationDlgTest, TheDeviceHoldsTheLinearisationOfTheEnteredTable)
{
    Commission();
    View(0, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "View Flow Linearisation Values (Device: VAV_001    Neuron ID: 04A5C1000931)");
        EXPECT_EQ(Cell(dialog, IDC_FL_ENTERED_GRID, 1, 0), " Differential Pressure (psi)");
        EXPECT_EQ(Cell(dialog, IDC_FL_ENTERED_GRID, 2, 0), " Velocity (ft/s)");
        EXPECT_EQ(Cell(dialog, IDC_FL_CALCULATED_GRID, 1, 0), " Sensor Voltage (V)");
        EXPECT_EQ(Cell(dialog, IDC_FL_DEVICE_GRID, 2, 0), " Flow Velocity (ft/s)");
        // Row 2: 0.05 inw and 400 ft/min entered; 0.59 V (19/32) and 256.83 ft/min worked out, the
        // device's 256.75 (2054 eighths).
        EXPECT_EQ(Cell(dialog, IDC_FL_ENTERED_GRID, 1, 2), "0.002");
        // Units index 0 shows ft/s, so the 400 ft/min entered becomes 400 / 60 = 6.667.
        EXPECT_EQ(Cell(dialog, IDC_FL_ENTERED_GRID, 2, 2), "6.667");
        // The voltages are compared as displayed text for all ten points, so a difference below
        // the shown decimals doesn't count.
        for (int row = 1; row <= 10; ++row)
            EXPECT_EQ(Cell(dialog, IDC_FL_DEVICE_GRID, 1, row), Cell(dialog, IDC_FL_CALCULATED_GRID, 1, row)) << row;
        EXPECT_EQ(Cell(dialog, IDC_FL_CALCULATED_GRID, 1, 2), "0.59");
        EXPECT_EQ(Cell(dialog, IDC_FL_CALCULATED_GRID, 2, 2), "4.280");
        // The device keeps whole eighths: 256.83 x 8 = 2054.64 is held as 2054, which is 256.75
        // ft/min or 4.279 ft/s. The worked-out 256.83 ft/min shows as 4.280, so the last digit
        // tells the two grids apart.
        EXPECT_EQ(Cell(dialog, IDC_FL_DEVICE_GRID, 2, 2), "4.279");
        EXPECT_EQ(Box(dialog, IDC_FL_FLOW_VOLT_ZERO), "0.50");
        EXPECT_EQ(Box(dialog, IDC_FL_FLOW_VOLT_MID), "2.60");
        EXPECT_EQ(Box(dialog, IDC_FL_FLOW_VOLT_HIGH), "4.50");
        EXPECT_EQ(Box(dialog, IDC_FL_VOLTS_UNIT), "V");
        EXPECT_EQ(Box(dialog, IDC_FL_CAL_ACTUAL_MID), "13.667") << "820 ft/min";
        EXPECT_EQ(Box(dialog, IDC_FL_CAL_APPARENT_HIGH), "58.333");
        EXPECT_EQ(Box(dialog, IDC_FL_ZERO_FLOW), "1.00");
        EXPECT_EQ(dialog.findChild<QGroupBox*>(QString::number(IDC_FL_CALIBRATION_GROUP))->title(),
                  "Flow Calibration Values(ft/s)");
        EXPECT_FALSE(dialog.findChild<QLineEdit*>(QString::number(IDC_FL_ZERO_FLOW))->isEnabled());
        dialog.findChild<QPushButton*>(QString::number(IDC_FL_HELP))->click();
    });
    ASSERT_FALSE(HelpCalls().isEmpty());
    // Only the topic after the bar is compared; what stands before it is left open.
    EXPECT_TRUE(HelpCalls().last().endsWith("|View VAV Flow Linearisation Values"));
}

TEST_F(FlowLinearisationDlgTest, TheExportIsAReportForTxtAndFixedColumnsElse)
{
    Commission();
    // The extension picks the format. The upper-case TXT shows that letter case doesn't matter,
    // and dat stands for an extension that is neither of the two offered.
    struct Case {
        const char* file;
        bool report;
    } cases[] = {{"Summary.TXT", true}, {"Summary.csv", false}, {"Summary.dat", false}};
    for (const Case& c : cases) {
        const QString path = m_dir.file(QLatin1String(c.file));
        View(
            1, [&](QDialog& dialog) { dialog.findChild<QPushButton*>(QString::number(IDC_FL_EXPORT))->click(); },
            [&](QFileDialog& save) {
                EXPECT_EQ(save.defaultSuffix(), "txt");
                EXPECT_EQ(save.nameFilters(),
                          QStringList({"Text Files (*.txt)", "Comma Separated Files (*.csv)", "All Files (*.*)"}));
                // The path is set in the dialog itself, because the export takes the file name
                // from there once it is accepted.
                save.selectFile(path);
                return int(QDialog::Accepted);
            });
        const QString text = Read(path);
        EXPECT_TRUE(text.contains("VAV Flow Linearisation Values Summary")) << c.file;
        EXPECT_EQ(text.contains("FlowOffsetCal"), c.report) << c.file;
        EXPECT_TRUE(text.contains("COMMISSIONED")) << c.file;
        // Needed beside the check above, since "NOT COMMISSIONED" contains "COMMISSIONED" and
        // would satisfy it too.
        EXPECT_FALSE(text.contains("NOT COMMISSIONED")) << c.file;
        EXPECT_TRUE(text.contains("Sensor Voltage ( V )")) << c.file;
        EXPECT_TRUE(text.contains("Differential Pressure ( kPa )")) << c.file;
        EXPECT_TRUE(text.contains("End of Summary")) << c.file;
        if (!c.report) {
            // The voltages have three decimals here, 0.500, where the dialog shows 0.50.
            EXPECT_TRUE(text.contains("FlowVoltZero  0.500 V \nFlowVoltMid  2.600 V\n")) << "with the pressures' decimals";
        }
    }
}

TEST_F(FlowLinearisationDlgTest, ASilentDeviceShowsTheDefaultsAndATableWithoutALineShowsZero)
{
    // Set before the viewer opens, so that its reads go unanswered. This test doesn't commission
    // the box either.
    Devices().device(kName)->faults.noAnswer = true;
    // The fields called Volts hold the table's pressures. With points 3, 4 and 5 at the same
    // pressure there is no pressure difference around point 4 to lay a sloped line through, and
    // the page has to show 0 instead of dividing by zero.
    Edit(pickup::Volts, [](pluginkit::CConfigImage& volts) {
        volts.SetFloat("Volts4", volts.Float("Volts3"));
        volts.SetFloat("Volts5", volts.Float("Volts3"));
    });
    View(0, [&](QDialog& dialog) {
        EXPECT_EQ(Box(dialog, IDC_FL_FLOW_VOLT_MID), "2.60") << "the defaults of a device that keeps none";
        EXPECT_EQ(Cell(dialog, IDC_FL_CALCULATED_GRID, 2, 4), "0.000") << "point 4 has no line";
        EXPECT_EQ(Cell(dialog, IDC_FL_DEVICE_GRID, 1, 10), "0.00");
        EXPECT_EQ(Box(dialog, IDC_FL_CAL_ACTUAL_HIGH), "0.000");
    });
}

TEST_F(FlowLinearisationDlgTest, Look)
{
    Commission();
    View(1, [&](QDialog& dialog) {
        // Brings the dialog to its preferred size before the picture is taken.
        dialog.resize(dialog.sizeHint());
        testsupport::screenshot(&dialog, "vav2-flow-linearisation");
    });
}

} // namespace
