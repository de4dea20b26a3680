/*
 * Edits the VFD's advanced values and EEPROM save options on a copy held in the dialog. The
 * constructor builds the controls and loads m_values and m_bits; OnInitDialog puts them into the
 * controls, and OnOK takes them back once the ranges hold. Cancel leaves both as they were.
 * Nothing here writes to the project: the accepted data stays in the public members for the caller
 * to store.
 */
#include "CDriveAdvancedDlg.h"

#include "DriveEdits.h"
#include "DriveModel.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace drives {

namespace {

const std::vector<EditLabel> kLabels{
    {4008, "Change in motor speed before transmission (%)"},
    {4009, "Change in motor current (A)"},
    {4010, "Change in motor power (%)"},
    {4011, "Change in energy (KWh)"},
    {4007, "Change in parameter value"},
    {4012, "Default drive speed scale (%)"},
    {4005, "Acceleration time (s)"},
    {4006, "Deceleration time (s)"},
    {4001, "Input parameter address"},
    {4002, "Output parameter address"},
};

// Compares the characters, since equal literals need not share an address. The returned text is a
// literal and outlives the local array; an unlisted bit gives an empty string, so its box has no
// caption.
const char* OptionText(const char* bit)
{
    const std::pair<const char*, const char*> texts[] = {
        {"Bit7", "Minimum motor speed"}, {"Bit6", "Maximum motor speed"},      {"Bit5", "Acceleration time"},
        {"Bit4", "Deceleration time"},   {"Bit3", "Nominal motor frequency"}, {"Bit2", "Nominal motor speed"},
        {"Bit1", "Parameter change"}};
    for (const auto& [name, text] : texts)
        if (qstrcmp(name, bit) == 0)
            return text;
    return "";
}

} // namespace

CDriveAdvancedDlg::CDriveAdvancedDlg(const ControllerData& drive, QWidget* parent) : CDialog(IDD_DRIVE_ADVANCED, parent)
{
    setWindowTitle(QStringLiteral("Advanced Settings For %1 ").arg(drive.Controller_Name));
    auto* grid = new QGridLayout;
    AddEdits(this, grid, VfdAdvanced(), kLabels);
    auto* options = new QGroupBox(QStringLiteral("Save to non-volatile memory"), this);
    auto* optionGrid = new QGridLayout(options);
    int at = 0;
    for (const SaveOption& option : SaveOptions()) {
        auto* box = pluginkit::Named(new QCheckBox(QLatin1String(OptionText(option.bit)), options), option.checkBox);
        // Two boxes to a row: the fifth, with at = 4, goes to row 2, column 0.
        optionGrid->addWidget(box, at / 2, at % 2);
        // clicked comes from the user and not from setChecked, so filling the boxes in
        // OnInitDialog does not count as a change.
        connect(box, &QCheckBox::clicked, this, &CDriveAdvancedDlg::OnChange);
        ++at;
    }
    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this, 1, IDC_ADVANCED_HELP);
    m_ok = row.ok;
    connect(row.ok, &QPushButton::clicked, this, &CDriveAdvancedDlg::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(row.help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(QStringLiteral("VFD Advanced Settings")); });
    OnEdited(this, VfdAdvanced(), [this] { OnChange(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(options);
    layout->addWidget(row.box);

    m_values = LoadValues(drive, VfdAdvanced());
    m_bits = LoadSaveBits(drive);
}

// Copies the held data only; the controls show it when OnInitDialog next runs.
void CDriveAdvancedDlg::CopyFrom(const CDriveAdvancedDlg& other)
{
    m_values = other.m_values;
    m_bits = other.m_bits;
    m_bChanged = other.m_bChanged;
}

bool CDriveAdvancedDlg::OnInitDialog()
{
    m_bChanged = false;
    ShowValues(this, VfdAdvanced(), m_values);
    for (const SaveOption& option : SaveOptions())
        if (auto* box = findChild<QCheckBox*>(QString::number(option.checkBox)))
            box->setChecked(m_bits.value(QLatin1String(option.bit)) != 0);
    // OK stays off until OnChange sees the first edit.
    m_ok->setEnabled(false);
    return true;
}

void CDriveAdvancedDlg::OnChange()
{
    m_bChanged = true;
    m_ok->setEnabled(true);
}

void CDriveAdvancedDlg::OnOK()
{
    const DriveValues values = ReadValues(this, VfdAdvanced());
    // Ranges are checked before anything is assigned, so a refused entry leaves the dialog open
    // with the old m_values and m_bits.
    if (const std::optional<RangeError> error = CheckRanges(VfdAdvanced(), values)) {
        ShowRangeError(this, *error);
        return;
    }
    m_values = values;
    for (const SaveOption& option : SaveOptions())
        if (auto* box = findChild<QCheckBox*>(QString::number(option.checkBox)))
            m_bits[QLatin1String(option.bit)] = box->isChecked() ? 1 : 0;
    accept();
}

} // namespace drives
