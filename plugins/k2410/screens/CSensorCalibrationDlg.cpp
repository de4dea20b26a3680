/*
 * Compares the space temperature read from the device with the one the user expects, and turns the
 * difference into an offset code for the project and the device. Read fetches the measured value
 * and the present offset and resets the expected value to the measured one; typing or the spin
 * then changes m_expected. OnCalibrate passes the three values to m_sensor, and Write stores the
 * resulting code before it sends the configuration. After that Read runs again, so the screen
 * shows what the device reports. Calls that reach the device block the screen under a wait cursor.
 */
#include "CSensorCalibrationDlg.h"

#include "CConfigImage.h"
#include "CK2410Context.h"
#include "CSpinButtonCtrl.h"
#include "CWaitCursor.h"
#include "Clock.h"
#include "FieldRules.h"
#include "Help.h"
#include "K2410Device.h"
#include "K2410Strings.h"
#include "MessageBox.h"
#include "PageControls.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace k2410 {

namespace {

using pluginkit::Named;

const QString kConfig = QStringLiteral("nciConfig");
const QString kOffsetField = QStringLiteral("tempDispOffSet");
// The metric spin's steps: each click of an arrow takes the next of its steps, round and round.
constexpr double kLowerSteps[4] = {0.6, 1.1, 1.7, 0};
// The 0 that ends a round makes a click that leaves the value unchanged.
constexpr double kRaiseSteps[3] = {0.6, 1.1, 0};

// Shows one box after the other, each waiting for the user; an empty list shows nothing.
void Tell(const QStringList& messages)
{
    for (const QString& text : messages)
        platform::MessageBox(text, platform::MB_OK);
}

// QString::asprintf ignores the locale, so the decimal separator is a point everywhere.
QString Tenth(double value)
{
    return QString::asprintf("%.1f", value);
}

} // namespace

CSensorCalibrationDlg::CSensorCalibrationDlg(CK2410Context& context, QWidget* parent)
    : CDialog(IDD, parent), m_context(context), m_device(context.m_CurrentController),
      m_sensor(SpaceSensorCalibration::For(context.Metric()))
{
    setWindowTitle(QStringLiteral("Sensor Calibration Screen for %1").arg(context.m_CurrentController.Controller_Name));
    const QString unit = LoadString(context.Metric() ? IDS_DEG_C : IDS_DEG_F);
    auto* grid = new QGridLayout;
    const auto row = [&](int r, const char* label, QWidget* value, int unitId) {
        grid->addWidget(new QLabel(QLatin1String(label), this), r, 0);
        grid->addWidget(value, r, 1);
        grid->addWidget(Named(new QLabel(unit, this), unitId), r, 2);
    };
    m_measuredEdit = Named(new QLineEdit(this), IDC_MEASURED);
    m_measuredEdit->setReadOnly(true);
    m_expectedEdit = Named(new QLineEdit(this), IDC_EXPECTED);
    pluginkit::ApplyTextRule(m_expectedEdit, pluginkit::LengthRule(4));
    m_offsetEdit = Named(new QLineEdit(this), IDC_OFFSET);
    m_offsetEdit->setReadOnly(true);
    QWidget* expected = EditWithSpin(this, m_expectedEdit, IDC_SPIN);
    // The spin is looked up in the container by its id written as an object name, so the id given
    // to EditWithSpin and the one here must agree.
    auto* spin = expected->findChild<pluginkit::CSpinButtonCtrl*>(QString::number(IDC_SPIN));
    // The spin's steps are the screen's own: the edit keeps the typed text's decimals.
    spin->OnDeltaPos = [this](int, int delta) {
        // OnSpin changes the value and the edit itself, and false is returned for the spin's own
        // step.
        OnSpin(delta > 0);
        return false;
    };
    row(0, "Measured Value", m_measuredEdit, 2226);
    row(1, "Expected Value", expected, 2227);
    row(2, "Calculated Offset", m_offsetEdit, 2228);
    auto* version = Named(new QLabel(QStringLiteral("K2410 PLUGIN VERSION 1.1.6"), this), 2238);
    version->hide();

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* text, int id) {
        return pluginkit::AddCommandButton(this, buttons, QLatin1String(text), id);
    };
    connect(button("Calibrate", IDC_CALIBRATE), &QPushButton::clicked, this, &CSensorCalibrationDlg::OnCalibrate);
    connect(button("Refresh", IDC_REFRESH), &QPushButton::clicked, this, &CSensorCalibrationDlg::OnRefresh);
    connect(button("Help", IDC_HELP), &QPushButton::clicked, this,
            [this] { platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_CALIBRATION_HELP)); });
    connect(button("Close", IDC_CLOSE), &QPushButton::clicked, this, &CSensorCalibrationDlg::reject);
    // textChanged also fires when the program sets the text; Show and OnSpin raise m_showing
    // against that.
    connect(m_expectedEdit, &QLineEdit::textChanged, this, &CSensorCalibrationDlg::OnExpectedChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// Read waits two seconds before its first request, so the cursor shows that the screen is busy.
bool CSensorCalibrationDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    Read();
    return true;
}

// The two fetches are independent: if one fails, its value keeps what it held and the other is
// still taken. Messages are collected and shown after both, so no box holds up the second fetch.
void CSensorCalibrationDlg::Read()
{
    platform::clock().sleep(kReadWaitMilliseconds);
    QStringList messages;
    if (const std::optional<pluginkit::CConfigImage> data1 = m_device.FetchImage(QStringLiteral("nvoData1"))) {
        m_measured = m_sensor.Measured(data1->SignedWord(QStringLiteral("spaceTemp")));
        m_measuredValid = true;
    } else {
        messages << LoadString(IDS_FETCH_SELECTOR_FAILED);
    }
    if (const std::optional<QByteArray> config = ReadFileVariableFromDevice(m_device, kConfig, messages)) {
        const pluginkit::CConfigImage image =
            pluginkit::CConfigImage::FromBytes(m_device.ControllerType(), pluginkit::ImageKind::FV, kConfig, *config);
        m_current = m_sensor.OffsetOfCode(image.Bits(kOffsetField));
    }
    Tell(messages);
    m_current = RoundToTenth(m_current);
    m_measured = RoundToTenth(m_measured);
    // Expected starts at measured, which asks for no correction; an entry typed before a refresh
    // is dropped.
    m_expected = m_measured;
    m_calculated = m_current;
    Show();
}

// "Invalid" replaces the measured value when none has been read or when it is outside the sensor's
// range. The flag keeps OnExpectedChanged from checking these texts as if the user had typed them.
void CSensorCalibrationDlg::Show()
{
    m_showing = true;
    m_measuredEdit->setText(m_measuredValid && m_sensor.InRange(m_measured) ? Tenth(m_measured) : LoadString(IDS_INVALID));
    m_expectedEdit->setText(Tenth(m_expected));
    m_offsetEdit->setText(Tenth(m_calculated));
    m_showing = false;
}

void CSensorCalibrationDlg::OnRefresh()
{
    pluginkit::CWaitCursor wait;
    Read();
}

void CSensorCalibrationDlg::OnExpectedChanged(const QString& text)
{
    if (m_showing)
        return;
    // A text that brings a message leaves m_expected at the last accepted value, and that is what
    // Calibrate uses, although the edit still shows the typed text.
    const ExpectedEntry entry = CheckExpectedText(text);
    if (!entry.message.isEmpty()) {
        platform::MessageBox(entry.message, entry.stop ? unsigned(platform::MB_OK | platform::MB_ICONERROR) : unsigned(platform::MB_OK));
        return;
    }
    m_expected = entry.value;
}

// Fahrenheit moves by whole degrees. In metric each direction has its own counter: from 21.0, the
// first three up clicks give 21.6, 22.7 and 22.7, and a down click in between does not disturb
// that round.
void CSensorCalibrationDlg::OnSpin(bool up)
{
    if (!m_sensor.metric) {
        m_expected += up ? 1.0 : -1.0;
    } else if (up) {
        m_expected += kRaiseSteps[m_raiseClicks];
        m_raiseClicks = (m_raiseClicks + 1) % 3;
    } else {
        m_expected -= kLowerSteps[m_lowerClicks];
        m_lowerClicks = (m_lowerClicks + 1) % 4;
    }
    // Steps such as 0.6 and 1.1 have no exact binary form; rounding each time keeps their errors
    // from adding up.
    m_expected = RoundToTenth(m_expected);
    m_showing = true;
    m_expectedEdit->setText(Tenth(m_expected));
    m_showing = false;
}

void CSensorCalibrationDlg::OnCalibrate()
{
    pluginkit::CWaitCursor wait;
    const SpaceSensorCalibration::Outcome out = m_sensor.Calibrate(m_expected, m_measured, m_current);
    // The messages are shown whether or not there is a code to write.
    Tell(out.messages);
    // Refused, the screen stays as it was: Calibrate again tries the same offset.
    if (!out.code || !Write(*out.code))
        return;
    Read();
}

bool CSensorCalibrationDlg::Write(int code)
{
    // Stored first, then the whole image goes to the device: a store the project refuses tells the
    // device nothing, and one the project does not keep would put the catalogue's configuration there.
    // A device write that fails says so; the next commissioning sets the device as the project is.
    const std::optional<QByteArray> stored = StoreOffsetCode(m_context.m_CurrentController, code);
    if (!stored)
        return false;
    QStringList messages;
    // A failure here adds to the messages but does not change the result: true means that the
    // project took the code, and OnCalibrate then reads the device back.
    WriteFileVariableToDevice(m_device, kConfig, *stored, messages);
    Tell(messages);
    return true;
}

} // namespace k2410
