#include "CFcuCalibrationDlg.h"

#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "MessageBox.h"
#include "ModalRun.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace fancoil {

namespace {
QString TwoDecimals(float value)
{
    return QString::asprintf("%.2f", double(value));
}

struct StatusIds {
    int a, b;
};
StatusIds StatusFields(Model model)
{
    switch (model) {
    case Model::Fcu:
        return {1037, 1045};
    case Model::Chc:
        return {1039, 1041};
    case Model::Hyd:
        break;
    }
    return {1039, 1048};
}
} // namespace

CFcuCalibrationDlg::CFcuCalibrationDlg(FamilyContext& context, QWidget* parent)
    : CDialog(context.variant().calibrationDialog, parent), m_context(context), m_calibration(context)
{
    const Variant& v = context.variant();
    setWindowTitle(QLatin1String(v.calibrationCaption));
    m_sensor = pluginkit::Named(new QLineEdit(this), IDC_SENSOR);
    m_sensor->setReadOnly(true);
    m_sensor->setEnabled(false);
    m_offset = pluginkit::Named(new QLineEdit(this), IDC_OFFSET);
    m_offset->setEnabled(false);
    m_measured = pluginkit::Named(new pluginkit::CNumericEdit(2, this), IDC_MEASURED);
    m_units[0] = pluginkit::Named(new QLabel(QStringLiteral("Deg C"), this), IDC_SENSOR_UNIT);
    m_units[1] = pluginkit::Named(new QLabel(QStringLiteral("DDC"), this), IDC_OFFSET_UNIT);
    m_units[2] = pluginkit::Named(new QLabel(QStringLiteral("Deg C"), this), IDC_MEASURED_UNIT);
    for (QLabel* unit : m_units)
        unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("Deg C ")));

    struct Column {
        const char* caption;
        QWidget* edit;
        QLabel* unit;
    };
    const Column sensor{"Calibrated Active Sensor", m_sensor, m_units[0]};
    const Column offset{"Calculated Offset", m_offset, m_units[1]};
    const Column measured{"Manually Measured Value", m_measured, m_units[2]};
    auto* grid = new QGridLayout;
    if (v.model == Model::Chc) {
        // Three rows, the unit labels to the right.
        int row = 0;
        for (const Column& c : {sensor, measured, offset}) {
            grid->addWidget(new QLabel(QLatin1String(c.caption), this), row, 0);
            grid->addWidget(c.edit, row, 1);
            grid->addWidget(c.unit, row, 2);
            ++row;
        }
    } else {
        // Three columns, each a caption over its edit with the unit beside it.
        int column = 0;
        for (const Column& c : {sensor, offset, measured}) {
            grid->addWidget(new QLabel(QLatin1String(c.caption), this), 0, column, 1, 2);
            grid->addWidget(c.edit, 1, column);
            grid->addWidget(c.unit, 1, column + 1);
            column += 2;
        }
    }

    auto* buttons = new QHBoxLayout;
    auto add = [&](const QString& text, int id) {
        auto* button = pluginkit::Named(new QPushButton(text, this), id);
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    connect(add(QStringLiteral("&Calibrate"), IDC_CALIBRATE), &QPushButton::clicked, this,
            &CFcuCalibrationDlg::OnCalibrate);
    connect(add(QStringLiteral("C&lear"), v.calibrationClearId), &QPushButton::clicked, this,
            &CFcuCalibrationDlg::OnClear);
    connect(add(QStringLiteral("Clo&se"), IDC_CLOSE), &QPushButton::clicked, this, [this] { done(1); });
    connect(add(QStringLiteral("&Help"), IDC_HELP), &QPushButton::clicked, this, &CFcuCalibrationDlg::OnHelp);

    const StatusIds status = StatusFields(v.model);
    auto* statusRow = new QHBoxLayout;
    for (int id : {status.a, status.b}) {
        auto* field = pluginkit::Named(new QLabel(this), id);
        field->hide();
        statusRow->addWidget(field);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("Enter Reference Value and Press Calibrate"), this));
    layout->addLayout(buttons);
    layout->addLayout(statusRow);
}

bool CFcuCalibrationDlg::OnInitDialog()
{
    if (m_context.British()) {
        m_units[1]->setText(m_context.Text(S::UnitDDF));
        m_units[0]->setText(m_context.Text(S::UnitDegF));
        m_units[2]->setText(m_context.Text(S::UnitDegF));
    }
    pluginkit::CWaitCursor wait;
    if (!m_calibration.IsSensorConfigured()) {
        platform::MessageBox(QLatin1String(kNoRoomSensor), platform::MB_OK);
        return false;
    }
    m_calibration.RefreshValues();
    m_calibration.measured = m_calibration.sensorValue;
    ToControls();
    m_timer.Start(kRefreshMs, [this] { OnTimer(); });
    return true;
}

int CFcuCalibrationDlg::Run()
{
    if (!OnInitDialog())
        return 1;
    return pluginkit::ExecModal(*this);
}

void CFcuCalibrationDlg::done(int result)
{
    m_timer.Stop();
    CDialog::done(result);
}

void CFcuCalibrationDlg::ToControls()
{
    const CRoomCalibration& c = m_calibration;
    m_sensor->setText(c.sensorValid ? TwoDecimals(c.sensorValue) : m_context.Text(S::Invalid));
    m_offset->setText(c.offsetValid ? TwoDecimals(c.offset) : m_context.Text(S::Invalid));
    m_measured->setText(TwoDecimals(c.measured));
}

void CFcuCalibrationDlg::FromControls()
{
    m_calibration.measured = m_measured->text().toFloat();
}

void CFcuCalibrationDlg::OnCalibrate()
{
    pluginkit::CRefreshTimer::Hold hold(m_timer);
    pluginkit::CWaitCursor wait;
    FromControls();
    m_calibration.Calibrate(m_calibration.measured);
    ToControls();
}

void CFcuCalibrationDlg::OnClear()
{
    pluginkit::CRefreshTimer::Hold hold(m_timer);
    pluginkit::CWaitCursor wait;
    m_calibration.Clear();
    ToControls();
}

void CFcuCalibrationDlg::OnTimer()
{
    std::optional<pluginkit::CWaitCursor> wait;
    if (m_context.variant().calibrationTimerWaitCursor)
        wait.emplace();
    // Only the measured value is taken from the window: it survives the refresh.
    FromControls();
    m_calibration.RefreshValues();
    ToControls();
}

void CFcuCalibrationDlg::OnHelp()
{
    m_context.InitHelpFilePath();
    platform::showHelp(m_context.HelpFilePath(), m_context.Text(S::HelpCalibration));
}

} // namespace fancoil
