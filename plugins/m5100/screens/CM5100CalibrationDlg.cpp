#include "CM5100CalibrationDlg.h"

#include "CWaitCursor.h"
#include "Calibration.h"
#include "Clock.h"
#include "Help.h"
#include "M5100Strings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace m5100 {

using pluginkit::Named;

namespace {
const char* const kNote1 =
    "M5100 Calibration : Actual Value is the value read after correction by the controller. An offset of "
    "-1,-2,-3,0,1,2 or 3   Deg F  ( -1.65, -1.1, -0.55, 0, 0.55, 1.1, 1.65 Deg C) can be applied. ";
const char* const kNote2 = "Enter Offset value to be applied in Apply Offset edit box and press Calibrate. The value "
                           "in edit box will be corrected to nearest offset.";
} // namespace

CM5100CalibrationDlg::CM5100CalibrationDlg(M5100CallContext& context, QWidget* parent)
    : CDialog(IDD, parent), m_context(context)
{
    setWindowTitle(QStringLiteral("M5100 CALIBRATION SCREEN"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    const auto row = [&](int r, const char* caption, QWidget* control, int unitId) {
        grid->addWidget(new QLabel(QLatin1String(caption), this), r, 0);
        grid->addWidget(control, r, 1);
        grid->addWidget(Named(new QLabel(this), unitId), r, 2);
    };
    const auto value = [&](int id) {
        auto* edit = Named(new QLineEdit(this), id);
        edit->setReadOnly(true);
        return edit;
    };
    row(0, "Actual Value", value(IDC_ACTUAL_VALUE), IDC_ACTUAL_UNIT);
    row(1, "Current Offset", value(IDC_CURRENT_OFFSET), IDC_OFFSET_UNIT);
    row(2, "Apply Offset", Named(new QComboBox(this), IDC_APPLY_OFFSET), IDC_APPLY_UNIT);
    for (const char* note : {kNote1, kNote2}) {
        auto* label = new QLabel(QLatin1String(note), this);
        label->setWordWrap(true);
        outer->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    const auto button = [&](int id, const char* text, void (CM5100CalibrationDlg::*handler)()) {
        auto* b = Named(new QPushButton(QLatin1String(text), this), id);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, handler);
    };
    button(IDC_CALIBRATE, "Cali&brate", &CM5100CalibrationDlg::OnCalibrate);
    button(IDC_REFRESH, "&Refresh", &CM5100CalibrationDlg::OnRefresh);
    auto* close = Named(new QPushButton(QStringLiteral("&Close"), this), IDC_CLOSE);
    close->setAutoDefault(false);
    buttons->addWidget(close);
    connect(close, &QPushButton::clicked, this, [this] { done(IDC_CLOSE); });
    button(IDC_HELP, "&Help", &CM5100CalibrationDlg::OnHelp);
    setMinimumWidth(460);
}

bool CM5100CalibrationDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    const bool metric = m_context.Metric();
    auto* list = findChild<QComboBox*>(QString::number(IDC_APPLY_OFFSET));
    list->clear();
    for (int id : CalibrationEntries(metric))
        list->addItem(LoadString(id));
    list->setCurrentIndex(-1);
    for (int id : {int(IDC_ACTUAL_UNIT), int(IDC_OFFSET_UNIT), int(IDC_APPLY_UNIT)})
        findChild<QLabel*>(QString::number(id))->setText(LoadString(metric ? IDS_DEG_C : IDS_DEG_F));
    OnRefresh();
    return true;
}

void CM5100CalibrationDlg::OnRefresh()
{
    pluginkit::CWaitCursor wait;
    const bool metric = m_context.Metric();
    const CalibrationReading reading = ReadCalibration(m_context.m_CurrentController);
    auto* actual = findChild<QLineEdit*>(QString::number(IDC_ACTUAL_VALUE));
    auto* offset = findChild<QLineEdit*>(QString::number(IDC_CURRENT_OFFSET));
    actual->setText(reading.count ? ActualValueText(*reading.count, metric) : QString());
    offset->setText(reading.code ? OffsetText(*reading.code, metric) : QString());
    if (!reading.count || !reading.code)
        platform::MessageBox(QLatin1String(kFetchFailed), platform::MB_OK | platform::MB_ICONWARNING);
}

void CM5100CalibrationDlg::OnCalibrate()
{
    pluginkit::CWaitCursor wait;
    const int position = findChild<QComboBox*>(QString::number(IDC_APPLY_OFFSET))->currentIndex();
    switch (Calibrate(m_context.m_CurrentController, position)) {
    case CalibrationResult::NotStored:
        return;
    case CalibrationResult::SelectorFailed:
        platform::MessageBox(LoadString(IDS_FETCH_SELECTOR_FAILED), platform::MB_OK | platform::MB_ICONWARNING);
        return;
    case CalibrationResult::UpdateFailed:
        platform::MessageBox(LoadString(IDS_UPDATE_FAILED), platform::MB_OK | platform::MB_ICONWARNING);
        break;
    case CalibrationResult::Sent:
        break;
    }
    // The device takes a moment before it reads with the new offset.
    platform::clock().sleep(kWaitMilliseconds);
    OnRefresh();
}

void CM5100CalibrationDlg::OnHelp()
{
    platform::showHelp(m_context.m_strHelpFile, QStringLiteral("M5100 Calibration"));
}

} // namespace m5100
