#include "CVAV2Flowpickup.h"

#include "CNumericEdit.h"
#include "CVAV2PropSheet.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "StoreUndo.h"
#include "VavStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace flowbox {

namespace {

using pluginkit::Named;

QLineEdit* PointEdit(QWidget* parent, int id)
{
    auto* edit = Named(new pluginkit::CNumericEdit(5, parent), id);
    edit->setMaximumWidth(100);
    return edit;
}

} // namespace

CVAV2Flowpickup::CVAV2Flowpickup(CVAV2PropSheet& sheet)
    : CPluginPageOf(sheet, IDD_FLOW_PICKUP, QStringLiteral("Flow Pickup Table"),
                    LoadString(IDS_HELP_FLOW_PICKUP)),
      m_values(sheet.Context())
{
}

bool CVAV2Flowpickup::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    auto* sensor = new QGroupBox(QStringLiteral("Sensor Type"), page);
    auto* sensorRow = new QHBoxLayout(sensor);
    auto* types = Named(new QComboBox(sensor), IDC_FP_SENSOR_TYPE);
    types->setMinimumContentsLength(24);
    types->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sensorRow->addWidget(types, 1);
    sensorRow->addWidget(Named(new QPushButton(LoadString(IDS_CREATE_SENSOR), sensor), IDC_FP_SENSOR_BUTTON));
    layout->addWidget(sensor);

    auto* table = new QGroupBox(QStringLiteral("Flow Pickup Table"), page);
    auto* rows = new QGridLayout(table);
    rows->addWidget(new QLabel(QStringLiteral("Differential Pressure"), table), 0, 1, 1, 2);
    rows->addWidget(new QLabel(QStringLiteral("Velocity"), table), 0, 3, 1, 2);
    for (int i = 0; i < kPickupPoints; ++i) {
        rows->addWidget(new QLabel(QStringLiteral("Pt %1 :").arg(i + 1), table), i + 1, 0);
        rows->addWidget(PointEdit(table, kPressureEdits[i]), i + 1, 1);
        rows->addWidget(Named(new QLabel(table), IDC_FP_PRESSURE_UNIT + i), i + 1, 2);
        rows->addWidget(PointEdit(table, kVelocityEdits[i]), i + 1, 3);
        rows->addWidget(Named(new QLabel(table), IDC_FP_VELOCITY_UNIT + i), i + 1, 4);
    }
    rows->setColumnMinimumWidth(2, 40);
    rows->setColumnStretch(5, 1);
    layout->addWidget(table);
    layout->addStretch(1);

    m_values.ReadFromDatabase(Images());
    m_values.AddSensorToDatabase(m_sensors);
    FillSensorList();
    m_values.LoadSensorFromDatabase(m_sensors);
    m_values.ConvertUnits(true);
    m_values.LimitDecimals();
    m_values.KeepShown();
    ShowUnitLabels();
    ConfigSheet().AddStoreStep(
        [this] { return !pluginkit::TakeMark(m_markWaits) || m_values.MarkNotCommissioned(); });
    return CPluginPage::OnInitDialog();
}

void CVAV2Flowpickup::FillSensorList()
{
    auto* types = Control<QComboBox>(IDC_FP_SENSOR_TYPE);
    if (!types)
        return;
    const QSignalBlocker quiet(types);
    types->clear();
    types->addItems(m_values.FillSensorList(m_sensors));
}

void CVAV2Flowpickup::ShowUnitLabels()
{
    for (int i = 0; i < kPickupPoints; ++i) {
        if (auto* unit = Control<QLabel>(IDC_FP_PRESSURE_UNIT + i))
            unit->setText(m_values.PressureUnit());
        if (auto* unit = Control<QLabel>(IDC_FP_VELOCITY_UNIT + i))
            unit->setText(m_values.VelocityUnit());
    }
}

void CVAV2Flowpickup::EnableTableEdit(bool enable)
{
    for (int i = 0; i < kPickupPoints; ++i)
        for (int id : {kPressureEdits[i], kVelocityEdits[i]})
            if (QWidget* edit = GetDlgItem(id))
                edit->setEnabled(enable);
    if (auto* button = Control<QPushButton>(IDC_FP_SENSOR_BUTTON)) {
        button->setText(LoadString(enable ? IDS_CREATE_SENSOR : IDS_DELETE_SENSOR));
        button->setEnabled(!Is(Context().Summary.PressureTypeText, IDS_PRESSURE_DEPENDENT));
    }
}

void CVAV2Flowpickup::ShowControls()
{
    const bool dependent = Is(Context().Summary.PressureTypeText, IDS_PRESSURE_DEPENDENT);
    if (QWidget* types = GetDlgItem(IDC_FP_SENSOR_TYPE))
        types->setEnabled(!dependent);
    EnableTableEdit(!dependent && m_values.IsCustom());
}

void CVAV2Flowpickup::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int i = 0; i < kPickupPoints; ++i)
        dx.Text(kPressureEdits[i], m_values.m_pressure[size_t(i)]);
    for (int i = 0; i < kPickupPoints; ++i)
        dx.Text(kVelocityEdits[i], m_values.m_velocity[size_t(i)]);
    auto* types = Control<QComboBox>(IDC_FP_SENSOR_TYPE);
    if (dx.SaveAndValidate() || !types) {
        dx.ComboText(IDC_FP_SENSOR_TYPE, m_values.m_strSensorName);
    } else {
        // The sensor type of that name whatever its letter case, never one whose name begins so.
        const int index = types->findText(m_values.m_strSensorName, Qt::MatchFixedString);
        if (index >= 0)
            types->setCurrentIndex(index);
    }
}

bool CVAV2Flowpickup::ValidateTable()
{
    const std::optional<CFlowPickupValues::TableError> error = m_values.ValidateTable();
    if (!error)
        return true;
    platform::MessageBox(error->text, platform::MB_OK);
    const int id = (error->pressure ? kPressureEdits : kVelocityEdits)[error->point - 1];
    if (QWidget* edit = GetDlgItem(id))
        edit->setFocus();
    return false;
}

bool CVAV2Flowpickup::OnKillActive()
{
    if (!CPluginPage::OnKillActive())
        return false;
    SetPageValid(ValidateTable());
    return PageValid();
}

bool CVAV2Flowpickup::StorePage()
{
    m_values.ConvertUnits(false);
    m_values.WriteToDatabase(Images());
    m_markWaits = true;
    m_values.ConvertUnits(true);
    UpdateData(true);
    return true;
}

bool CVAV2Flowpickup::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (id == IDC_FP_SENSOR_TYPE && code == pluginkit::SEL_CHANGE)
        OnSelchangeSensorType();
    else if (id == IDC_FP_SENSOR_BUTTON && code == pluginkit::BN_CLICKED)
        OnSensorButton();
    else
        return handled;
    return true;
}

void CVAV2Flowpickup::OnSelchangeSensorType()
{
    const QString previous = m_values.m_strSensorName;
    if (!UpdateData(true))
        return;
    if (m_values.IsCustom()) {
        EnableTableEdit(true);
        return;
    }
    if (m_values.m_strSensorName != previous) {
        m_values.LoadSensorFromDatabase(m_sensors);
        m_values.ConvertUnits(true);
        UpdateData(false);
    }
    EnableTableEdit(false);
}

void CVAV2Flowpickup::OnSensorButton()
{
    if (!UpdateData(true))
        return;
    auto* button = Control<QPushButton>(IDC_FP_SENSOR_BUTTON);
    if (button && Is(button->text(), IDS_DELETE_SENSOR))
        DeleteSensorType();
    else
        CreateSensorType();
}

void CVAV2Flowpickup::DeleteSensorType()
{
    if (platform::MessageBox(LoadString(IDS_DELETE_SENSOR_QUESTION), platform::MB_YESNO | platform::MB_ICONWARNING) !=
        platform::IDYES)
        return;
    if (!m_sensors.Remove(m_values.m_strSensorName))
        return;
    if (auto* types = Control<QComboBox>(IDC_FP_SENSOR_TYPE)) {
        const QSignalBlocker quiet(types);
        types->removeItem(types->currentIndex());
        types->setCurrentIndex(0);
        m_values.m_strSensorName = types->currentText();
    }
    EnableTableEdit(true);
}

void CVAV2Flowpickup::CreateSensorType()
{
    if (!ValidateTable())
        return;
    CPickupNameDlg dialog(Window());
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    const QString name = dialog.m_strName;
    // "Custom Sensor" is the list's entry for a table of the controller's own, never a sensor type.
    if (name.isEmpty() || name.compare(LoadString(IDS_CUSTOM_SENSOR), Qt::CaseInsensitive) == 0)
        return;
    const bool exists = m_sensors.Contains(name);
    if (exists && platform::MessageBox(LoadString(IDS_NAME_EXISTS), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
                      platform::IDYES)
        return;
    if (!m_sensors.Store(name, m_values.InchPoundTable())) {
        platform::MessageBox(LoadString(IDS_SENSOR_NOT_SAVED), platform::MB_OK);
        return;
    }
    auto* types = Control<QComboBox>(IDC_FP_SENSOR_TYPE);
    if (!types)
        return;
    const QSignalBlocker quiet(types);
    int index = types->findText(name, Qt::MatchFixedString);
    if (index < 0) {
        types->addItem(name);
        index = types->count() - 1;
    }
    types->setCurrentIndex(index);
    m_values.m_strSensorName = types->currentText();
    EnableTableEdit(false);
    SetModified(true);
}

CPickupNameDlg::CPickupNameDlg(QWidget* parent) : CDialog(kDialogId, parent)
{
    setWindowTitle(QStringLiteral("Enter a Name for Pickup table"));
    m_name = Named(new QLineEdit(this), IDC_NAME);
    pluginkit::ApplyTextRule(m_name, pluginkit::LengthRule(kMaxName));
    m_name->setMinimumWidth(240);
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), 1);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] {
        m_strName = m_name->text();
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

} // namespace flowbox
