/*
 * Shows one input's reading, reference value and offset, and turns a typed reference into a new
 * offset for the device. Data goes from the screen's reader callbacks into members such as
 * m_actual and m_offset, then through ToControls into the edits; FromControls brings back just the
 * reference value. A calibration works from that and the last reading, writes the result and ends
 * in Settle, which refreshes after an optional wait. Raw rows and float rows take separate paths,
 * chosen by whether floatRows is filled. Init has to be called first, because the constructor
 * reads no row.
 */
#include "CSensorCalibrationPanel.h"

#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "Clock.h"
#include "MessageBox.h"
#include "ProjectRecords.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace pluginkit {

SensorCalibrationScreen FieldCalibrationScreen(const ControllerData& controller, CalibrationFieldReader readValue,
                                               CalibrationFieldReader readOffset, CalibrationOffsetWriter writeOffset)
{
    SensorCalibrationScreen screen;
    screen.caption = QStringLiteral("Sensor Calibration Screen for %1").arg(controller.Controller_Name);
    // The lambdas hold their own copy of the controller record, so the screen may outlive the
    // record passed in. The rows are left for the caller to fill.
    screen.readRaw = [controller, readValue](const SensorRow& row) { return readValue(controller, row.readingField); };
    screen.readRawOffset = [controller, readOffset](const SensorRow& row) {
        return readOffset(controller, row.offsetField);
    };
    screen.writeRawOffset = [controller, writeOffset](const SensorRow& row, std::int64_t raw) {
        return writeOffset(controller, row.offsetField, raw);
    };
    return screen;
}

namespace {
QString TwoDecimals(float value)
{
    return QString::asprintf("%.2f", double(value));
}
} // namespace

CSensorCalibrationPanel::CSensorCalibrationPanel(SensorCalibrationScreen screen, QWidget* parent, int refreshId)
    : QWidget(parent), m_screen(std::move(screen))
{
    const SensorCalibrationIds& ids = m_screen.ids;
    m_list = Named(new QComboBox(this), ids.list);
    m_list->setMinimumContentsLength(24);
    m_actualEdit = Named(new QLineEdit(this), ids.actual);
    m_actualEdit->setReadOnly(true);
    m_editValueEdit = Named(new CNumericEdit(2, this), ids.editValue);
    m_offsetEdit = Named(new QLineEdit(this), ids.offset);
    // EnableCalibration and EnableControls leave this edit out, so it stays disabled and just
    // shows the offset.
    m_offsetEdit->setEnabled(false);
    const int unitIds[3] = {ids.actualUnit, ids.editUnit, ids.offsetUnit};
    for (int i = 0; i < 3; ++i) {
        m_units[i] = Named(new QLabel(QStringLiteral("%"), this), unitIds[i]);
        m_units[i]->setMinimumWidth(m_units[i]->fontMetrics().horizontalAdvance(QStringLiteral("Volts  ")));
    }

    m_inputLabel = Named(new QLabel(this), ids.inputLabel);
    m_inputLabel->hide();
    const auto label = [this](const QString& text, int id) {
        auto* made = new QLabel(text, this);
        return id != 0 ? Named(made, id) : made;
    };

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(m_screen.listLabel, this), 0, 0);
    grid->addWidget(m_list, 0, 1, 1, 2);
    grid->addWidget(m_inputLabel, 1, 1, 1, 2);
    grid->addWidget(label(m_screen.actualLabel, ids.actualLabel), 2, 0);
    grid->addWidget(m_actualEdit, 2, 1);
    grid->addWidget(m_units[0], 2, 2);
    grid->addWidget(label(m_screen.editLabel, ids.editLabel), 3, 0);
    grid->addWidget(m_editValueEdit, 3, 1);
    grid->addWidget(m_units[1], 3, 2);
    grid->addWidget(label(m_screen.offsetLabel, ids.offsetLabel), 4, 0);
    grid->addWidget(m_offsetEdit, 4, 1);
    grid->addWidget(m_units[2], 4, 2);

    m_buttons = new QHBoxLayout;
    m_calibrate = AddCommandButton(this, m_buttons, m_screen.calibrateText, ids.calibrate);
    m_refresh = AddCommandButton(this, m_buttons, QStringLiteral("&Refresh"),
                                 refreshId != IDC_REFRESH ? refreshId : ids.refresh);
    connect(m_calibrate, &QPushButton::clicked, this, &CSensorCalibrationPanel::OnCalibrate);
    connect(m_refresh, &QPushButton::clicked, this, &CSensorCalibrationPanel::OnRefresh);
    // activated comes from a choice by the user, not from setCurrentIndex, so Init's own selection
    // does not trigger a second read.
    connect(m_list, &QComboBox::activated, this, &CSensorCalibrationPanel::OnSelchangeSensorList);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addLayout(m_buttons);
}

CSensorCalibrationPanel::~CSensorCalibrationPanel()
{
    // The timer's callback uses this panel, so a wait still pending must not outlive it.
    if (m_settleTimer != 0)
        platform::clock().cancelTimer(m_settleTimer);
}

int CSensorCalibrationPanel::RowCount() const
{
    return FloatRows() ? int(m_screen.floatRows.size()) : int(m_screen.rows.size());
}

void CSensorCalibrationPanel::Init()
{
    m_list->clear();
    // With three rows, listed = -1 lists 3, 2 lists 2 and 5 lists 3.
    const int listed = m_screen.listed < 0 ? RowCount() : std::min(m_screen.listed, RowCount());
    for (int i = 0; i < listed; ++i)
        m_list->addItem(FloatRows() ? m_screen.floatRows[std::size_t(i)].listText
                                    : m_screen.rows[std::size_t(i)].listText);
    // Row 0 is chosen even when the list is empty, so a screen with listed = 0 and no noRows text
    // still reads its first row.
    m_selected = 0;
    m_list->setCurrentIndex(listed > 0 ? 0 : -1);
    if (listed == 0 && !m_screen.noRows.isEmpty()) {
        m_actualRead = m_offsetRead = false;
        m_actualText.clear();
        ToControls();
        platform::MessageBox(m_screen.noRows, platform::MB_OK);
        EnableControls(false);
        return;
    }
    RefreshSelectedSensor();
    ToControls();
}

const SensorRow* CSensorCalibrationPanel::Selected() const
{
    if (FloatRows() || m_selected < 0 || m_selected >= int(m_screen.rows.size()))
        return nullptr;
    return &m_screen.rows[std::size_t(m_selected)];
}

const FloatSensorRow* CSensorCalibrationPanel::SelectedFloat() const
{
    if (m_selected < 0 || m_selected >= int(m_screen.floatRows.size()))
        return nullptr;
    return &m_screen.floatRows[std::size_t(m_selected)];
}

QString CSensorCalibrationPanel::ValueText(float value) const
{
    // The format is applied to one double, so it has to hold exactly one floating-point conversion
    // such as %g or %.1f.
    if (FloatRows())
        return QString::asprintf(m_screen.valueFormat.toLatin1().constData(), double(value));
    return TwoDecimals(value);
}

void CSensorCalibrationPanel::EnableCalibration(bool enable)
{
    // The list is left out, so another input can still be chosen after one that cannot be
    // calibrated.
    for (QWidget* control : {static_cast<QWidget*>(m_actualEdit), static_cast<QWidget*>(m_editValueEdit),
                             static_cast<QWidget*>(m_refresh), static_cast<QWidget*>(m_calibrate)})
        control->setEnabled(enable);
}

void CSensorCalibrationPanel::EnableControls(bool enable)
{
    EnableCalibration(enable);
    m_list->setEnabled(enable);
}

void CSensorCalibrationPanel::RefreshSelectedSensor()
{
    if (FloatRows()) {
        if (const FloatSensorRow* row = SelectedFloat())
            RefreshFloatSensor(*row);
        return;
    }
    const SensorRow* row = Selected();
    if (!row)
        return;
    // For a calibratable row this also turns Calibrate and Refresh on again after the timed wait
    // in Settle.
    EnableCalibration(row->calibratable);
    if (!row->calibratable) {
        // The shown values stay as they were: there is nothing of this input to read.
        if (!m_screen.notCalibratable.isEmpty())
            platform::MessageBox(m_screen.notCalibratable, platform::MB_OK);
        return;
    }
    m_inputLabel->setText(row->inputLabel);
    m_inputLabel->setVisible(!row->inputLabel.isEmpty());
    QString offsetUnit = row->unitText;
    if (row->unitText == m_screen.degreesC)
        offsetUnit = m_screen.differenceC;
    else if (row->unitText == m_screen.degreesF)
        offsetUnit = m_screen.differenceF;
    m_units[0]->setText(row->unitText);
    m_units[1]->setText(row->unitText);
    m_units[2]->setText(offsetUnit);

    const std::optional<int> raw = m_screen.readRaw ? m_screen.readRaw(*row) : std::nullopt;
    const std::optional<int> rawOffset = m_screen.readRawOffset ? m_screen.readRawOffset(*row) : std::nullopt;
    // A missing reader counts as a failed read. Without keepOnFailedRead the raw 0 still goes
    // through Reading, so the value shown is what the row makes of 0 and need not be 0 itself.
    if (raw || !m_screen.keepOnFailedRead)
        m_actual = row->Reading(raw.value_or(0));
    if (rawOffset || !m_screen.keepOnFailedRead)
        m_offset = row->Offset(rawOffset.value_or(0));
    // Being out of range changes just the text: m_actual and the reference value keep the number.
    m_actualText = row->InRange(m_actual) ? TwoDecimals(m_actual) : QStringLiteral("Invalid");
    m_editValue = m_actual;
    m_previousOffset = m_offset;
}

void CSensorCalibrationPanel::RefreshFloatSensor(const FloatSensorRow& row)
{
    EnableCalibration(row.calibratable);
    m_inputLabel->setText(row.inputLabel);
    m_inputLabel->setVisible(!row.inputLabel.isEmpty());
    m_units[0]->setText(row.unitText);
    m_units[1]->setText(row.unitText);
    m_units[2]->setText(row.offsetUnitText);
    if (!row.calibratable) {
        // Nothing of this input is read: no values, and none of another input's left to calibrate with.
        m_offsetRead = m_actualRead = false;
        m_actualText.clear();
        m_actual = m_offset = m_editValue = m_previousOffset = 0;
        return;
    }

    // The offset first: a calibration reads the device in this order too. Each value is kept as the
    // number its text shows, so that what is worked out is what the engineer sees.
    const std::optional<float> offset = m_screen.readOffset ? m_screen.readOffset(row) : std::nullopt;
    const std::optional<float> value = m_screen.readValue ? m_screen.readValue(row) : std::nullopt;
    const double shownOffset = offset ? row.Offset(*offset) : 0.0;
    // A value that is infinite or NaN after conversion counts as not read, which blanks the offset
    // and keeps Calibrate off.
    m_offsetRead = offset && std::isfinite(shownOffset);
    // Formatted and parsed back: with %.1f an offset of 12.34 is held as 12.3.
    m_offset = m_offsetRead ? ValueText(float(shownOffset)).toFloat() : 0.0f;
    const double shown = value ? row.Reading(*value) : 0.0;
    m_actualRead = value && std::isfinite(shown);
    m_actualText = !value ? QString() : m_actualRead ? ValueText(float(shown)) : QStringLiteral("Invalid");
    m_actual = m_actualRead ? m_actualText.toFloat() : 0.0f;
    m_editValue = m_actual;
    m_previousOffset = m_offset;
    // Nothing to work a new offset out of until both were read.
    m_calibrate->setEnabled(m_offsetRead && m_actualRead);
}

void CSensorCalibrationPanel::ToControls()
{
    m_actualEdit->setText(m_actualText);
    // This overwrites whatever was typed, so OnCalibrate calls FromControls before it gets here.
    m_editValueEdit->setText(m_actualRead ? ValueText(m_editValue) : QString());
    m_offsetEdit->setText(m_offsetRead ? ValueText(m_offset) : QString());
}

void CSensorCalibrationPanel::FromControls()
{
    // toFloat gives 0 for an empty or unreadable text, so an emptied edit stands for a reference
    // of 0.
    m_editValue = m_editValueEdit->text().toFloat();
}

void CSensorCalibrationPanel::OnRefresh()
{
    CWaitCursor wait;
    RefreshSelectedSensor();
    ToControls();
}

void CSensorCalibrationPanel::OnSelchangeSensorList(int index)
{
    m_selected = index;
    OnRefresh();
}

void CSensorCalibrationPanel::OnCalibrate()
{
    // The disabled button is not enough: choosing another row during the wait refreshes the panel
    // and can enable Calibrate again. A host can also call this method directly.
    if (m_settleTimer != 0)
        return;
    CWaitCursor wait;
    FromControls();
    if (FloatRows()) {
        if (const FloatSensorRow* row = SelectedFloat(); row && row->calibratable && m_offsetRead && m_actualRead)
            CalibrateFloatRow(*row);
        return;
    }
    const SensorRow* row = Selected();
    if (!row || !row->calibratable)
        return;
    float newOffset = m_previousOffset;
    // Calibrate gets the reference, the reading and the former offset, and gives the raw offset to
    // write, or nothing when no write is to follow. The lambda puts its questions to the user as
    // Yes/No boxes.
    const std::optional<std::int64_t> raw = Calibrate(
        *row, m_editValue, m_actual, m_previousOffset,
        [](const QString& question) { return platform::MessageBox(question, platform::MB_YESNO) == platform::IDYES; },
        &newOffset, m_screen.questions);
    if (!raw) {
        m_offset = m_previousOffset;
        ToControls();
        return;
    }
    // The new offset is shown before the write; the refresh in Settle then replaces it with what
    // the device returns, if that read succeeds.
    m_offset = newOffset;
    ToControls();
    if (m_screen.writeRawOffset)
        m_screen.writeRawOffset(*row, *raw);
    Settle();
}

void CSensorCalibrationPanel::CalibrateFloatRow(const FloatSensorRow& row)
{
    // The steps are those of a raw row, but the new offset is held as a double and the writer gets
    // a native float.
    double newOffset = m_previousOffset;
    const std::optional<float> native = CalibrateFloat(
        row, m_editValue, m_actual, m_previousOffset,
        [](const QString& question) { return platform::MessageBox(question, platform::MB_YESNO) == platform::IDYES; },
        &newOffset, m_screen.questions);
    if (!native) {
        m_offset = m_previousOffset;
        ToControls();
        return;
    }
    m_offset = float(newOffset);
    ToControls();
    if (m_screen.writeOffset)
        m_screen.writeOffset(row, *native);
    Settle();
}

// After a write, successful or not, the device is given its time before it is read back.
void CSensorCalibrationPanel::Settle()
{
    // With 500 ms and the flag set, the call returns at once and a timer refreshes; with 500 ms
    // alone it sleeps first; with 0 it refreshes straight away.
    if (m_screen.settleMilliseconds > 0 && m_screen.settleWithoutBlocking) {
        m_calibrate->setEnabled(false);
        m_refresh->setEnabled(false);
        m_settleTimer = platform::clock().startTimer(m_screen.settleMilliseconds, [this] {
            // Cleared before the refresh, so that Settling reads false and OnCalibrate works
            // again; 0 stands for no timer running. The refresh reads the row selected by then,
            // which may be another than the one written.
            m_settleTimer = 0;
            OnRefresh();
        });
        return;
    }
    if (m_screen.settleMilliseconds > 0)
        platform::clock().sleep(m_screen.settleMilliseconds);
    OnRefresh();
}

} // namespace pluginkit
