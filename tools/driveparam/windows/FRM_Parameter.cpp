#include "FRM_Parameter.h"

#include "DriveForms.h"

#include "ConfigFiles.h"
#include "ReferenceTables.h"
#include "DriveWindows.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "SpinButton.h"
#include "TextNumbers.h"
#include "Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace rotavel {

using SUGLOBAL::Text;

namespace {

constexpr int kNameWidthTwips = 1410;

// The texts of a reference: firmware texts for kind 0x5000, application texts otherwise.
QString textOf(int reference)
{
    const auto& s = state();
    const int ref = std::uint16_t(reference);
    if (kindOf(ref) == kind::FirmwareText)
        return s.Firmware.FirmwareNames.value(indexOf12(ref), "?");
    const int index = ref - kind::GroupName;
    return index >= 0 && index < s.App.GroupNames.size() ? s.App.GroupNames[index] : QString("?");
}

QString listText(int textReference)
{
    return textOf(textReference).trimmed();
}

// The current value of a value item, as stored.
std::optional<std::int16_t> storedValue(int item)
{
    const auto& s = state();
    const int ref = std::uint16_t(item);
    const List16& table = kindOf(ref) == kind::ValueInTable3 ? s.App.Area3Values : s.App.Area1Values;
    if (kindOf(ref) != kind::ValueInTable3 && kindOf(ref) != kind::ValueInTable1)
        return std::nullopt;
    if (indexOf12(ref) >= int(table.size()))
        return std::nullopt;
    return table[size_t(indexOf12(ref))];
}

std::optional<std::pair<const Table16*, int>> definitionOfEntry(int entry)
{
    const auto& s = state();
    const int ref = std::uint16_t(entry);
    if (kindOf(ref) == kind::AppParameter)
        return std::make_pair(&s.App.AppParameters, indexOf12(ref));
    if (const auto row = firmwareParameterRow(indexOf12(ref)))
        return std::make_pair(&s.Firmware.FirmwareParameters, *row);
    return std::nullopt;
}

QLabel* label(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

PictureStrip fileStrip()
{
    return PictureStrip(2, 32, 32, [](QPainter& p, int cell) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.5));
        if (cell == 0) {
            p.setBrush(QColor(70, 130, 200));
            p.drawRect(6, 4, 20, 24);
            p.setBrush(QColor(40, 200, 60));
            p.drawEllipse(12, 8, 8, 8);
            p.drawLine(10, 22, 22, 22);
        } else {
            p.setBrush(Qt::white);
            p.drawRect(7, 3, 18, 26);
            for (int y = 10; y <= 22; y += 6)
                p.drawLine(11, y, 21, y);
        }
    });
}

} // namespace

FRM_Parameter::FRM_Parameter() : DriveForm("FRM_Parameter"), PicClip_FCFile(fileStrip())
{
    FRE_Mode = new QGroupBox(this);
    FRE_Mode->setObjectName("FRE_Mode");
    LBL_Mode = label("LBL_Mode", FRE_Mode);
    LBL_Mode->setText("Offline");
    IMG_FCFile = label("IMG_FCFile", FRE_Mode);
    BTN_Change = new QPushButton(FRE_Mode);
    BTN_Change->setObjectName("BTN_Change");
    auto* modeLayout = new QVBoxLayout(FRE_Mode);
    modeLayout->addWidget(IMG_FCFile, 0, Qt::AlignHCenter);
    modeLayout->addWidget(LBL_Mode, 0, Qt::AlignHCenter);
    modeLayout->addWidget(BTN_Change);
    modeLayout->addStretch();

    FRE_Parameter = new QGroupBox(this);
    FRE_Parameter->setObjectName("FRE_Parameter");
    LBL_Group = label("LBL_Group", FRE_Parameter);
    CMB_ParameterGroup = new DriveComboBox("CMB_ParameterGroup", FRE_Parameter);
    LBL_Name = label("LBL_Name", FRE_Parameter);
    LST_ParameterName = new QListWidget(FRE_Parameter);
    LST_ParameterName->setObjectName("LST_ParameterName");
    LBL_ParameterName = label("LBL_ParameterName", FRE_Parameter);
    TXT_ParameterValue = new QLineEdit(FRE_Parameter);
    TXT_ParameterValue->setObjectName("TXT_ParameterValue");
    SPN_ParameterValue = new SpinButton("SPN_ParameterValue", FRE_Parameter);
    CMB_ParameterTextValue = new DriveComboBox("CMB_ParameterTextValue", FRE_Parameter);
    CMB_ParameterTextValue->hide();
    BTN_SetParameterValue = new QPushButton(FRE_Parameter);
    BTN_SetParameterValue->setObjectName("BTN_SetParameterValue");
    LBL_ApplicationLanguage = label("LBL_ApplicationLanguage", FRE_Parameter);
    CMB_ApplicationLanguage = new DriveComboBox("CMB_ApplicationLanguage", FRE_Parameter);

    auto* parameterLayout = new QVBoxLayout(FRE_Parameter);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(LBL_Group);
    groupRow->addWidget(CMB_ParameterGroup, 1);
    groupRow->addWidget(LBL_ApplicationLanguage);
    groupRow->addWidget(CMB_ApplicationLanguage);
    parameterLayout->addLayout(groupRow);
    parameterLayout->addWidget(LBL_Name);
    parameterLayout->addWidget(LST_ParameterName, 1);
    parameterLayout->addWidget(LBL_ParameterName);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(TXT_ParameterValue, 1);
    editRow->addWidget(SPN_ParameterValue);
    editRow->addWidget(CMB_ParameterTextValue, 1);
    editRow->addWidget(BTN_SetParameterValue);
    parameterLayout->addLayout(editRow);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(FRE_Mode);
    layout->addWidget(FRE_Parameter, 1);
    setPicture(false);

    CMB_ParameterGroup->ComboControl::onClick = [this] { CMB_ParameterGroup_Click(); };
    CMB_ApplicationLanguage->ComboControl::onClick = [this] { CMB_ApplicationLanguage_Click(); };
    connect(LST_ParameterName, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            LST_ParameterName_Click();
    });
    SPN_ParameterValue->onSpinUp = [this] { SPN_ParameterValue_SpinUp(); };
    SPN_ParameterValue->onSpinDown = [this] { SPN_ParameterValue_SpinDown(); };
    TXT_ParameterValue->installEventFilter(this);
    CMB_ParameterTextValue->onKeyPress = [this](int& key) {
        if (key == 13)
            BTN_SetParameterValue_Click();
    };
    connect(BTN_SetParameterValue, &QPushButton::clicked, this, [this] { BTN_SetParameterValue_Click(); });
    connect(BTN_Change, &QPushButton::clicked, this, [this] { BTN_Change_Click(); });
}

bool FRM_Parameter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TXT_ParameterValue && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up: SPN_ParameterValue_SpinUp(); return true;
        case Qt::Key_Down: SPN_ParameterValue_SpinDown(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: BTN_SetParameterValue_Click(); return true;
        case Qt::Key_Comma: TXT_ParameterValue->insert("."); return true;
        default: break;
        }
    }
    return DriveForm::eventFilter(watched, event);
}

void FRM_Parameter::setPicture(bool on)
{
    IMG_FCFile->setPixmap(PicClip_FCFile.cell(on ? 0 : 1));
}

bool FRM_Parameter::online() const
{
    return LBL_Mode->text() == Text(11);
}

void FRM_Parameter::applyTexts()
{
    const auto& s = state();
    if (s.ParameterWindowMode == 2 || s.ParameterWindowMode == 3)
        setWindowTitle(Text(s.ParameterWindowMode));
    FRE_Mode->setTitle(Text(9));
    FRE_Parameter->setTitle(Text(6));
    BTN_SetParameterValue->setText(Text(97));
    LBL_Group->setText(Text(7));
    LBL_Name->setText(Text(8));
    BTN_Change->setText(Text(93));
    LBL_ApplicationLanguage->setText(Text(133));
}

void FRM_Parameter::Form_Load()
{
    auto& s = state();
    setWindowTitle(Text(2));
    selection.ListPosition = 0;
    CMB_ParameterGroup->clear();
    SUGLOBAL::FillParameterGroupCombo(*this);
    s.CurrentGroup = s.App.FirstGroup;
    s.ParameterFileName.clear();
    s.ParameterSetSaved = true;
    s.OfflineRequested = true;
    s.ParameterWindowLoaded = true;
    s.ParameterWindowActive = true;
    applyTexts();
}

void FRM_Parameter::Form_Activate()
{
    windows().applyLanguageTexts();
    applyTexts();
    state().ActiveWindowName = "Parameter";
}

void FRM_Parameter::Form_QueryUnload()
{
    auto& s = state();
    s.TIM_Drivana.setEnabled(false);
    s.ParameterWindowLoaded = false;
    s.ParameterWindowActive = false;
}

void FRM_Parameter::CMB_ParameterGroup_Click()
{
    auto& s = state();
    if (selection.ReadingLimits)
        return;
    const int group = s.App.FirstGroup + CMB_ParameterGroup->currentIndex();
    if (group != s.CurrentGroup)
        selection.ListPosition = 0;
    LST_ParameterName->clear();
    s.CurrentGroup = std::int16_t(group);
    SUGLOBAL::FillParameterList(*this, s.CurrentGroup);
}

std::optional<std::pair<const Table16*, int>> FRM_Parameter::definition() const
{
    const auto& s = state();
    if (selection.DefinitionKind == kind::AppParameter)
        return std::make_pair(&s.App.AppParameters, int(selection.ItemIndex));
    if (selection.DefinitionKind == kind::FirmwareParameter)
        return std::make_pair(&s.Firmware.FirmwareParameters, int(selection.FirmwareRow));
    return std::nullopt;
}

QString FRM_Parameter::valueText() const
{
    if (selection.Scale < 2)
        return QString::number(selection.EditedValue / std::max(1, selection.Scale));
    return formatWith(float(selection.EditedValue) / float(selection.Scale), selection.DisplayFormat);
}

void FRM_Parameter::showEditedValue()
{
    TXT_ParameterValue->setText(valueText() + " " + selection.Unit);
}

void FRM_Parameter::LST_ParameterName_Click()
{
    auto& s = state();
    if (selection.ReadingLimits)
        return;
    QListWidgetItem* line = LST_ParameterName->currentItem();
    if (!line)
        return;
    selection.ListPosition = std::int16_t(LST_ParameterName->currentRow());
    // Each line keeps the group entry it stands for: entries that give no line are not counted.
    const int column = line->data(Qt::UserRole).toInt();
    const int reference = std::uint16_t(s.App.GroupItems.valueOr(s.CurrentGroup, column));
    selection.ItemIndex = std::int16_t(indexOf12(reference));
    selection.DefinitionKind = kindOf(reference);
    const QString prefix = QString::number(s.CurrentGroup) + "." + QString::number(column - 1) + ". ";
    std::optional<std::pair<const Table16*, int>> row = definitionOfEntry(reference);
    if (!row)
        return;
    if (selection.DefinitionKind != kind::AppParameter)
        selection.FirmwareRow = std::int16_t(row->second);
    const Table16& table = *row->first;
    const int r = row->second;
    selection.Step = table.valueOr(r, 8, 1);
    selection.DecimalsCode = table.valueOr(r, 2);
    SUGLOBAL::SetDecimalFormat(selection);
    SetParameterLimits();

    const int value = std::uint16_t(table.valueOr(r, 0));
    const int editor = std::uint16_t(table.valueOr(r, 4));
    if (kindOf(editor) == kind::GroupName || kindOf(editor) == kind::FirmwareText) {
        ShowNumericEditor();
        selection.ValueArea = kindOf(value);
        selection.EditedValue = storedValue(value).value_or(0);
        if (selection.DecimalsCode / 100 == 1 && selection.EditedValue < 0)
            selection.EditedValue += 65536;
        selection.Unit = textOf(editor);
        showEditedValue();
    } else if (kindOf(editor) == kind::AppTextList || kindOf(editor) == kind::FirmwareTextList) {
        selection.ValueArea = kindOf(value);
        ShowTextValueEditor();
        if (const auto list = valueList(editor)) {
            // The list offers the values between the limits in steps of the parameter's step.
            const int step = std::max<int>(1, selection.Step);
            for (int j = 0; j < list->count(); ++j) {
                const int v = list->values[size_t(j)];
                if (v >= selection.Minimum && v <= selection.Maximum && (v - selection.Minimum) % step == 0)
                    CMB_ParameterTextValue->addItem(QString::number(v) + "  " + listText(list->texts[size_t(j)]));
            }
        }
        SelectCurrentTextValue();
    }
    const int name = table.valueOr(r, 1);
    if (kindOf(std::uint16_t(name)) == kind::FirmwareText || selection.DefinitionKind == kind::AppParameter)
        LBL_ParameterName->setText(prefix + textOf(name) + ":");
}

void FRM_Parameter::ShowNumericEditor()
{
    CMB_ParameterTextValue->hide();
    SPN_ParameterValue->show();
    TXT_ParameterValue->show();
}

void FRM_Parameter::ShowTextValueEditor()
{
    SPN_ParameterValue->hide();
    TXT_ParameterValue->hide();
    CMB_ParameterTextValue->show();
    CMB_ParameterTextValue->clear();
}

void FRM_Parameter::SelectCurrentTextValue()
{
    const auto row = definition();
    if (!row)
        return;
    const auto current = storedValue(row->first->valueOr(row->second, 0));
    CMB_ParameterTextValue->setCurrentIndexQuietly(-1);
    if (!current)
        return;
    // Looked up by value: no line of that value leaves the list without a selection.
    for (int i = 0; i < CMB_ParameterTextValue->count(); ++i) {
        const QString lead = CMB_ParameterTextValue->itemText(i).section(' ', 0, 0);
        if (lead.toInt() == *current) {
            selection.ChosenTextLead = lead;
            selection.ChosenTextNumber = std::int16_t(lead.toInt());
            CMB_ParameterTextValue->setCurrentIndexQuietly(i);
            return;
        }
    }
}

void FRM_Parameter::SPN_ParameterValue_SpinUp()
{
    TXT_ParameterValue->setFocus();
    SUSERIAL::DoEvents();
    if (selection.EditedValue + selection.Step <= 32767) {
        selection.EditedValue += selection.Step;
        showEditedValue();
    }
}

void FRM_Parameter::SPN_ParameterValue_SpinDown()
{
    const std::int32_t next = selection.EditedValue - selection.Step;
    TXT_ParameterValue->setFocus();
    SUSERIAL::DoEvents();
    if (next >= -32768) {
        selection.EditedValue -= selection.Step;
        showEditedValue();
    }
}

bool FRM_Parameter::TakeChosenTextValue()
{
    if (CMB_ParameterTextValue->currentIndex() < 0)
        return false;
    selection.ChosenTextLead = CMB_ParameterTextValue->currentText().section(' ', 0, 0);
    selection.ChosenTextNumber = std::int16_t(selection.ChosenTextLead.toInt());
    return true;
}

bool FRM_Parameter::CheckTypedValue()
{
    const int d = ((selection.DecimalsCode % 10) + 10) % 10;
    const double power = std::pow(10.0, d);
    QString text = TXT_ParameterValue->text();
    text.remove('%').remove('&');

    // A value beyond 16 bits is refused whatever the limits say.
    const double bound = selection.DecimalsCode / 100 == 1 ? 65535 : 32767;
    const double lead = leadingNumber(text);
    bool outside16 = lead > bound / power || lead < -32768 / power;

    QString digits;
    bool separator = false;
    int count = 0;
    for (const QChar c : text) {
        if (c == '-' || (c >= '0' && c <= '9')) {
            digits += c;
            if (separator && ++count > d)
                break;
        } else if (c == '.' || c == ',') {
            if (separator)
                continue;
            separator = true;
            if (++count > d)
                break;
        }
    }
    if (separator && count < d + 1)
        digits += QString(d + 1 - count, '0');
    // The number the digit string begins with: a sign and the digits up to the next non-digit.
    int end = digits.startsWith('-') ? 1 : 0;
    while (end < digits.size() && digits[end].isDigit())
        ++end;
    bool ok = true;
    qint64 number = end > (digits.startsWith('-') ? 1 : 0) ? digits.left(end).toLongLong(&ok) : 0;
    if (!ok || number > std::numeric_limits<std::int32_t>::max() || number < std::numeric_limits<std::int32_t>::min())
        outside16 = true;
    if (d != 0 && !separator)
        number *= qint64(power);
    if (number > std::numeric_limits<std::int32_t>::max() || number < std::numeric_limits<std::int32_t>::min())
        outside16 = true;
    if (!outside16)
        selection.EditedValue = std::int32_t(number);

    const QString minimum = formatWith(selection.Minimum / power, selection.DisplayFormat);
    const QString maximum = formatWith(selection.Maximum / power, selection.DisplayFormat);
    if (!outside16 && selection.EditedValue <= selection.Maximum && selection.EditedValue >= selection.Minimum)
        return true;
    QString message = Text(49) + " " + minimum + " " + selection.Unit + "\n" + Text(50) + " " + maximum + " " + selection.Unit;
    bool accepted = false;
    if (outside16) {
        SUGLOBAL::ShowMessage(message, OkOnly, Text(53));
    } else if (SUGLOBAL::ReadIniString("Limit", "On", settingsFile(), "MAIN").toUpper() == "ON" && online()) {
        selection.EditedValue = std::clamp(selection.EditedValue, selection.Minimum, selection.Maximum);
        accepted = SUGLOBAL::ShowMessage(message, OkOnly, Text(53)) == AnswerOk;
    } else {
        message += "\n\n" + Text(51);
        accepted = SUGLOBAL::ShowMessage(message, YesNo, Text(53)) == AnswerYes;
    }
    if (!accepted)
        LST_ParameterName_Click();
    return accepted;
}

std::int32_t FRM_Parameter::referenceValue(int reference, bool fromDrive)
{
    const auto& s = state();
    const int ref = std::uint16_t(reference);
    const int index = indexOf12(ref);
    const int area = kindOf(ref) >> 12;
    if (area > 3)
        return 0;
    // The drive sends a limit as 16 bits: two's complement, in area 2 too, unless the parameter's
    // values are unsigned.
    if (fromDrive) {
        const std::int32_t read = SUSERIAL::ReadDriveValue(std::int16_t(area), std::int16_t(index)).value_or(0);
        return selection.DecimalsCode / 100 == 1 ? std::int32_t(std::uint16_t(read)) : std::int32_t(std::int16_t(read));
    }
    const List16* table = area == 1 ? &s.App.Area1Values
        : area == 2                 ? &s.VoltageDependentLimits
        : area == 3                 ? &s.App.Area3Values
                                    : nullptr;
    return table ? valueOr(*table, index) : 0;
}

void FRM_Parameter::SetParameterLimits()
{
    selection.Minimum = 0;
    selection.Maximum = 0;
    if (online()) {
        ReadParameterLimits();
        return;
    }
    takeLimits(false);
}

void FRM_Parameter::ReadParameterLimits()
{
    selection.ReadingLimits = true;
    takeLimits(true);
    selection.ReadingLimits = false;
}

// Limit kinds 0-3 (10 or more count as the kind minus 10): fixed bounds, or either bound the value of
// an item, from memory or read from the drive.
void FRM_Parameter::takeLimits(bool fromDrive)
{
    const auto row = definition();
    if (!row)
        return;
    int limitKind = row->first->valueOr(row->second, 3);
    if (limitKind >= 10)
        limitKind -= 10;
    if (limitKind < 0 || limitKind > 3)
        return;
    const int low = row->first->valueOr(row->second, 5), high = row->first->valueOr(row->second, 6);
    selection.Minimum = (limitKind & 2) ? referenceValue(low, fromDrive) : low;
    selection.Maximum = (limitKind & 1) ? referenceValue(high, fromDrive) : high;
}

void FRM_Parameter::BTN_SetParameterValue_Click()
{
    auto& s = state();
    setEnabled(false);
    windows().setMainWindowEnabled(false);
    SUGLOBAL::SetMousePointer(11);
    auto end = [&] {
        s.ParameterSetSaved = false;
        setEnabled(true);
        windows().setMainWindowEnabled(true);
        SUGLOBAL::SetMousePointer(0);
    };
    auto giveBack = [&] {
        setEnabled(true);
        windows().setMainWindowEnabled(true);
        SUGLOBAL::SetMousePointer(0);
    };
    const bool on = online();
    if (on) {
        if (s.WriteRecord.Status == kStatusNoAnswer)
            return end();
        s.SkipRunCheck = true;
        if (!SUSERIAL::PrepareDriveForParameterWrite())
            return end();
    }
    std::int32_t value;
    if (!TXT_ParameterValue->isHidden()) {
        if (!CheckTypedValue())
            return giveBack();
        value = selection.EditedValue;
    } else {
        // A text value the list does not show writes nothing.
        if (!TakeChosenTextValue())
            return giveBack();
        value = selection.ChosenTextNumber;
    }
    const auto row = definition();
    List16* table = selection.ValueArea == kind::ValueInTable3 ? &s.App.Area3Values
        : selection.ValueArea == kind::ValueInTable1           ? &s.App.Area1Values
                                                               : nullptr;
    if (!row || !table) {
        CMB_ParameterGroup_Click();
        return end();
    }
    if (SUGLOBAL::IsParameterWriteBlocked(selection.DefinitionKind, selection.ValueArea, row->second))
        return end();
    if (selection.DecimalsCode / 100 == 1 && value > 32767)
        value -= 65536;
    selection.EditedValue = value;
    const int index = indexOf12(std::uint16_t(row->first->valueOr(row->second, 0)));
    if (index >= int(table->size())) {
        CMB_ParameterGroup_Click();
        return end();
    }
    const std::int16_t old = (*table)[size_t(index)];
    (*table)[size_t(index)] = std::int16_t(value);
    if (on && s.WriteRecord.Status != kStatusNoAnswer) {
        const int area = selection.ValueArea == kind::ValueInTable3 ? 3 : 1;
        s.TransferValue = std::int16_t(index);
        s.TransferCount = 1;
        s.WriteRecord.Service = std::int16_t(area);
        SUSERIAL::WriteValueBlock();
        if (s.WriteRecord.Status == kStatusNoAnswer || s.WriteRecord.Status == kStatusNakLimit) {
            // The drive did not take the value: the table keeps what the drive holds.
            (*table)[size_t(index)] = old;
            CMB_ParameterGroup_Click();
            return end();
        }
        SUGLOBAL::WriteParameterValue(1, area);
        if (s.WriteRecord.Status == kStatusNoAnswer)
            return end();
        const std::int16_t selector = row->first->valueOr(row->second, 7);
        if (selector != 0)
            SUGLOBAL::WriteSelectorAndUploadValues(selector);
    }
    CMB_ParameterGroup_Click();
    end();
}

void FRM_Parameter::BTN_Change_Click()
{
    auto& s = state();
    if (LBL_Mode->text() == Text(10)) {
        s.ConnectCancelled = false;
        SUGLOBAL::ConnectAndLoadApplication();
        if (s.ReadRequest.ReplyStatus == kStatusNoAnswer)
            return;
        LBL_Mode->setText(Text(11));
        setPicture(true);
        if (s.ConnectCancelled) {
            s.ConnectCancelled = false;
            s.OfflineRequested = true;
        }
        SUSERIAL::RebuildMonitoring();
        windows().setDriveTypeChoiceEnabled(false);
    } else {
        LBL_Mode->setText(Text(10));
        setPicture(false);
        windows().setDriveTypeChoiceEnabled(true);
        windows().closeOperatingTrendActual();
    }
}

namespace SUGLOBAL {

void SetDecimalFormat(ParameterSelection& selection)
{
    const auto& s = state();
    int code = selection.DecimalsCode;
    if (code < 0)
        return;
    const int reference = std::uint16_t(code);
    if (kindOf(reference) == kind::ValueInTable1 || kindOf(reference) == kind::ValueInTable3) {
        const List16& table = kindOf(reference) == kind::ValueInTable1 ? s.App.Area1Values : s.App.Area3Values;
        code = valueOr(table, indexOf12(reference));
        selection.DecimalsCode = std::int16_t(code);
        // An item holding a negative code gives no usable scale: the one before stays.
        if (code < 0)
            return;
    }
    const int d = std::min(code % 10, 5);
    selection.Scale = std::int32_t(std::pow(10, d));
    selection.DisplayFormat = decimalFormatName(d);
}

void FillParameterGroupCombo(FRM_Parameter& window)
{
    const auto& s = state();
    const auto& app = s.App;
    for (int g = app.FirstGroup; g <= app.LastGroup; ++g) {
        // A group whose row or name is missing keeps its place with "?".
        QString entry = "?";
        if (app.GroupItems.contains(g, 0)) {
            const QString name = textOf(app.GroupItems(g, 0));
            if (name != "?")
                entry = QString::number(g) + " " + name;
        }
        window.CMB_ParameterGroup->addItem(entry);
    }
}

void FillParameterList(FRM_Parameter& window, std::int16_t group)
{
    auto& s = state();
    if (s.SuppressListRefresh)
        return;
    const auto& app = s.App;
    const QFontMetrics metrics(window.LST_ParameterName->font());
    const int entries = app.GroupItems.valueOr(group, 1);
    for (int k = 2; k <= entries + 1; ++k) {
        const QString number = QString::number(group) + "." + QString::number(k - 1) + ". ";
        const int entry = std::uint16_t(app.GroupItems.valueOr(group, k));
        if (kindOf(entry) != kind::AppParameter && kindOf(entry) != kind::FirmwareParameter)
            continue;
        auto* line = new QListWidgetItem;
        line->setData(Qt::UserRole, k);
        const auto row = definitionOfEntry(entry);
        if (!row) {
            ShowMessage(Text(161) + " " + number + Text(162) + " (" + s.ProgramSettings.DefaTabl + ")", OkOnly, Text(54));
            line->setText("?");
            window.LST_ParameterName->addItem(line);
            continue;
        }
        const Table16& table = *row->first;
        const int r = row->second;
        const bool application = kindOf(entry) == kind::AppParameter;
        // A firmware row always names a firmware text.
        QString name = application ? textOf(table.valueOr(r, 1))
                                   : s.Firmware.FirmwareNames.value(table.valueOr(r, 1) - kind::FirmwareText, "?");
        while (pixelsToTwipsX(metrics.horizontalAdvance(name), window.LST_ParameterName) < kNameWidthTwips)
            name += ' ';
        ParameterSelection format;
        format.DecimalsCode = table.valueOr(r, 2);
        SetDecimalFormat(format);
        QString value;
        const int editor = std::uint16_t(table.valueOr(r, 4));
        const auto stored = storedValue(table.valueOr(r, 0));
        if (kindOf(editor) == kind::GroupName || kindOf(editor) == kind::FirmwareText) {
            if (stored) {
                double v = *stored;
                if (format.DecimalsCode / 100 == 1 && v < 0)
                    v += 65536;
                const QString number = format.Scale < 2 ? formatGeneral(v)
                                                        : formatWith(float(v) / float(format.Scale), format.DisplayFormat);
                value = number + " " + textOf(editor);
            } else {
                value = "? " + textOf(editor);
            }
        } else if (kindOf(editor) == kind::AppTextList || kindOf(editor) == kind::FirmwareTextList) {
            QString text = "?";
            if (const auto list = valueList(editor); list && stored)
                for (int j = 0; j < list->count(); ++j)
                    if (list->values[size_t(j)] == *stored) {
                        text = listText(list->texts[size_t(j)]);
                        break;
                    }
            value = (stored ? QString::number(*stored) : QString("?")) + "  " + text;
        }
        line->setText(number + name + "\t" + value);
        window.LST_ParameterName->addItem(line);
    }
    // Setting the line shows its parameter; a position beyond the last line leaves no selection.
    const int position = window.selection.ListPosition;
    window.LST_ParameterName->setCurrentRow(position < window.LST_ParameterName->count() ? position : -1);
}

bool IsParameterWriteBlocked(int definitionKind, int, int row)
{
    const auto& s = state();
    const Table16& table = definitionKind == kind::AppParameter ? s.App.AppParameters : s.Firmware.FirmwareParameters;
    const int condition = std::uint16_t(table.valueOr(row, 9));
    if (kindOf(condition) > kind::Area3)
        return false;
    if (windows().modeCaption() != Text(11))
        return false;
    if (ReadItemByArea(kindOf(condition), indexOf12(condition)).value_or(0) != 1)
        return false;
    ShowMessage(Text(63) + "\r" + Text(64), OkOnly, Text(53));
    return true;
}

} // namespace SUGLOBAL

} // namespace rotavel
