#include "CVav2Calibration.h"

#include "CDeviceAccess.h"
#include "CWaitCursor.h"
#include "EnumLists.h"
#include "Help.h"
#include "MessageBox.h"
#include "PropertySheet.h"
#include "TemperatureCalibration.h"
#include "VavStrings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace flowbox {

namespace {
// The device is given this long to take a new offset before it is read back.
constexpr int kSettle = 2000;
} // namespace

CVav2Calibration::CVav2Calibration(CVavContext& context)
    : PropertyPage(IDD_TEMPERATURE_CALIBRATION, QStringLiteral("Temperature Calibration")), m_context(context)
{
    SetHasHelp(true);
}

void CVav2Calibration::ArrangeSheetButtons()
{
    pluginkit::PropertySheet* sheet = Sheet();
    if (!sheet)
        return;
    // One Close where Apply was.
    QPushButton* apply = sheet->Button(pluginkit::ID_APPLY_NOW);
    QPushButton* cancel = sheet->Button(pluginkit::IDCANCEL_BUTTON);
    QPushButton* ok = sheet->Button(pluginkit::IDOK_BUTTON);
    if (apply)
        apply->hide();
    if (ok)
        ok->hide();
    if (cancel) {
        sheet->MoveButton(pluginkit::IDCANCEL_BUTTON, 2);
        cancel->setText(LoadString(IDS_CLOSE));
    }
}

bool CVav2Calibration::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    ArrangeSheetButtons();
    const ControllerData controller = m_context.m_CurrentController;
    const bool metric = m_context.Metric();
    InitCalibrationEnumLists(m_context.EnumTable);
    pluginkit::CDeviceAccess device(controller);

    pluginkit::SensorCalibrationScreen screen;
    screen.rows = ReadTemperatureSensors(device, m_context.EnumTable, metric);
    screen.degreesC = LoadString(IDS_DEG_C);
    screen.degreesF = LoadString(IDS_DEG_F);
    screen.differenceC = LoadString(IDS_DDC);
    screen.differenceF = LoadString(IDS_DDF);
    screen.questions.offsetOutOfRange = QStringLiteral("OffSet Value(%.2f) should be within %.2f and %.2f Range");
    screen.readRaw = [controller](const pluginkit::SensorRow& row) {
        pluginkit::CDeviceAccess d(controller);
        return ReadSensorValue(d, row.readingField);
    };
    screen.readRawOffset = [controller](const pluginkit::SensorRow& row) {
        pluginkit::CDeviceAccess d(controller);
        return ReadConfigOffset(d, row.offsetField);
    };
    screen.writeRawOffset = [controller](const pluginkit::SensorRow& row, std::int64_t raw) {
        pluginkit::CDeviceAccess d(controller);
        return WriteConfigOffset(controller, d, row.offsetField, raw);
    };
    screen.settleMilliseconds = kSettle;
    screen.settleWithoutBlocking = true;
    const bool none = screen.rows.empty();
    if (none) {
        // The page shows the units of the space sensor and reads nothing.
        screen.listed = 0;
        screen.readRaw = screen.readRawOffset = nullptr;
    }
    m_panel = new pluginkit::CSensorCalibrationPanel(std::move(screen), Window(), IDC_REFRESH);
    auto* layout = new QVBoxLayout(Window());
    layout->addWidget(m_panel);
    layout->addStretch(1);
    if (none) {
        const int units[][2] = {{pluginkit::CSensorCalibrationPanel::IDC_ACTUAL_UNIT, metric ? IDS_DEG_C : IDS_DEG_F},
                                {pluginkit::CSensorCalibrationPanel::IDC_EDIT_UNIT, metric ? IDS_DEG_C : IDS_DEG_F},
                                {pluginkit::CSensorCalibrationPanel::IDC_OFFSET_UNIT, metric ? IDS_DDC : IDS_DDF}};
        for (const auto& [id, text] : units)
            if (auto* label = m_panel->findChild<QLabel*>(QString::number(id)))
                label->setText(LoadString(text));
        platform::MessageBox(LoadString(IDS_NO_TEMP_SENSOR), platform::MB_OK);
        m_panel->EnableControls(false);
        return PropertyPage::OnInitDialog();
    }
    m_panel->Init();
    return PropertyPage::OnInitDialog();
}

int CVav2Calibration::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP)
        platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_HELP_TEMP_CALIBRATION));
    return PropertyPage::OnNotify(code);
}

} // namespace flowbox
