#include "FRM_Actual.h"

#include "ReferenceTables.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "TextNumbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace rotavel {

namespace {

// The definition of offered actual value k: a row of the application's monitoring values for kind
// 0x8000, of the firmware's otherwise.
std::optional<DefinitionRow> actualDefinition(int k)
{
    const auto& s = state();
    const int w = std::uint16_t(valueOr(s.App.ActualValueChoice, k));
    const Table16* table = kindOf(w) == kind::AppMonitorValue ? &s.App.ActualValueDefs : &s.Firmware.FirmwareValueInfo;
    DefinitionRow row{table, indexOf12(w)};
    if (k < 1 || !row.exists())
        return std::nullopt;
    return row;
}

int offeredCount()
{
    return std::max<int>(0, valueOr(state().App.ActualValueChoice, 0));
}

} // namespace

FRM_Actual::FRM_Actual() : DriveForm("FRM_Actual")
{
    FR3_Actual = new QGroupBox(this);
    FR3_Actual->setObjectName("FR3_Actual");
    auto* grid = new QGridLayout(FR3_Actual);
    for (int i = 0; i < kRows; ++i) {
        CMB_Actual[size_t(i)] = new DriveComboBox("CMB_Actual", FR3_Actual);
        CMB_Actual[size_t(i)]->setProperty("index", i);
        CMB_Actual[size_t(i)]->setMinimumContentsLength(18);
        LBL_Actual[size_t(i)] = new QLabel(FR3_Actual);
        LBL_Actual[size_t(i)]->setObjectName("LBL_Actual");
        LBL_Actual[size_t(i)]->setProperty("index", i);
        LBL_Actual[size_t(i)]->setMinimumWidth(120);
        LBL_Actual[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LBL_Actual[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        CMB_Actual[size_t(i)]->hide();
        LBL_Actual[size_t(i)]->hide();
        grid->addWidget(CMB_Actual[size_t(i)], i, 0);
        grid->addWidget(LBL_Actual[size_t(i)], i, 1);
        CMB_Actual[size_t(i)]->ComboControl::onClick = [this, i] { CMB_Actual_Click(i); };
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(kRows, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FR3_Actual);
    TIM_Actual.onTimer = [this] { TIM_Actual_Timer(); };
}

void FRM_Actual::Form_Load()
{
    auto& s = state();
    SUGLOBAL::SetMousePointer(11);
    s.ActualValueCount = std::int16_t(std::min(offeredCount(), 5));
    for (int i = 0; i < s.ActualValueCount; ++i) {
        CMB_Actual[size_t(i)]->setVisible(true);
        LBL_Actual[size_t(i)]->setVisible(true);
    }
    s.ActualWindowLoaded = true;
    s.ActiveWindowName = "Actual";
    FillActualCombos();
    TIM_Actual.setEnabled(true);
    s.ActualWindowLoading = true;
    for (int i = 0; i < s.ActualValueCount; ++i)
        CMB_Actual[size_t(i)]->setCurrentIndex(i);
    s.ActualWindowLoading = false;
    SUGLOBAL::SetMousePointer(0);
}

void FRM_Actual::FillActualCombos()
{
    const int count = state().ActualValueCount;
    for (int i = 0; i < count; ++i) {
        DriveComboBox* combo = CMB_Actual[size_t(i)];
        const int chosen = combo->currentIndex();
        combo->clear();
        for (int k = 1; k <= offeredCount(); ++k) {
            const auto row = actualDefinition(k);
            combo->addItem(QString::number(k) + " " + (row ? referenceText(row->field(1)) : QString("?")));
        }
        combo->setCurrentIndexQuietly(chosen);
    }
}

void FRM_Actual::Form_Activate()
{
    auto& s = state();
    s.ActiveWindowName = "Actual";
    s.ActualWindowActive = true;
}

void FRM_Actual::Form_QueryUnload()
{
    auto& s = state();
    TIM_Actual.setEnabled(false);
    s.ActualWindowLoaded = false;
    s.ActualWindowActive = false;
}

void FRM_Actual::CMB_Actual_Click(int i)
{
    auto& s = state();
    TIM_Actual.setEnabled(false);
    if (!s.ActualWindowLoading)
        SUSERIAL::ReadApplicationInfo();
    s.ConnectCancelled = false;
    if (SUGLOBAL::ApplicationNeedsLoading()) {
        SUGLOBAL::ConnectAndLoadApplication();
        bringToFront();
        if (s.WriteRecord.Status == kStatusNoAnswer || s.ReadRequest.ReplyStatus == kStatusNoAnswer || s.ConnectCancelled)
            return;
    }
    TIM_Actual.setEnabled(true);
    const int k = CMB_Actual[size_t(i)]->currentIndex() + 1;
    ActualValueSlot& slot = s.ActualValueSlots[size_t(i)];
    if (const auto row = actualDefinition(k)) {
        slot.UnitText = referenceText(row->field(4));
        slot.DecimalsItem = row->field(2);
        slot.ItemCode = row->field(0);
    }
    slot.EntryNumber = std::int16_t(k);
    SUSERIAL::RebuildMonitoring();
    SUSERIAL::PauseMilliseconds(200);
}

void FRM_Actual::TIM_Actual_Timer()
{
    auto& s = state();
    const int count = std::min(offeredCount(), 5);
    for (int i = 0; i < count && i < kRows; ++i) {
        const ActualValueSlot& slot = s.ActualValueSlots[size_t(i)];
        const auto row = actualDefinition(slot.EntryNumber);
        if (!row)
            continue;
        std::optional<std::int32_t> code = row->field(2);
        if (row->field(3) != 0)
            code = SUSERIAL::MonitoredValue(slot.DecimalsItem);
        const auto value = SUSERIAL::MonitoredValue(slot.ItemCode);
        if (!code || !value) {
            LBL_Actual[size_t(i)]->setText("? " + slot.UnitText);
            continue;
        }
        // Decimals 0 to 5: a negative code read from the drive shows the whole number.
        const int decimals = std::clamp(*code % 10, 0, 5);
        double v = *value;
        if (*code == 162 && v < 0)
            v += 65536;
        LBL_Actual[size_t(i)]->setText(formatWith(v / double(scaleOf(decimals)), decimalFormatName(decimals)) + " "
                                       + slot.UnitText);
    }
}

} // namespace rotavel
