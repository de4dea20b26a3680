#include "CTrendsDlg.h"

#include "CEngineeringUnit.h"
#include "CSpreadSheet.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "CatalogueFields.h"
#include "Clock.h"
#include "ControllerModels.h"
#include "DlcRecords.h"
#include "FieldRules.h"
#include "Help.h"
#include "MessageBox.h"
#include "NamedTreeItems.h"
#include "OleDate.h"
#include "PickerRules.h"
#include "ProjectLookups.h"
#include "ProjectTables.h"
#include "ScheduleRules.h"
#include "ScreenHelpers.h"
#include "StoreScope.h"
#include "VN36BBitmaps.h"
#include "VN36BPointSelection.h"
#include "VN36BStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <exception>

namespace vn36b {

using pluginkit::Named;

namespace {
using pluginkit::CSpreadSheet;
using pluginkit::SpreadCellType;

enum ControlId {
    IDC_TREE = 1001,
    IDC_NAME = 1002,
    IDC_DISABLE = 1003,
    IDC_SAMPLES = 1004,
    IDC_START_TIME = 1005,
    IDC_SELECT_ALL = 1006,
    IDC_START_DATE = 1007,
    IDC_INTERVAL = 232,
    IDC_GRID = 227,
    IDC_DELETE_POINTS = 3,
    IDC_CREATE = 228,
    IDC_DELETE = 229,
    IDC_UPDATE = 226,
    IDC_RESET = 230,
    IDC_CLOSE = 2,
    IDC_HELP = 211,
};
constexpr int kFirstPointRow = 2;
constexpr int kTickCol = 1;
constexpr int kObjectCol = 2;
constexpr int kNVCol = 3;
constexpr int kFieldCol = 4;
constexpr int kUnitCol = 5;
constexpr int kEditCol = 6;
constexpr int kDefaultInterval = 3;  // "15 Min"
constexpr int kDefaultSamples = 100;
constexpr int kTrendImage = 1;

QPushButton* Button(int id, const QString& text, QWidget* parent)
{
    auto* button = Named(new QPushButton(text, parent), id);
    button->setAutoDefault(false);
    return button;
}

int PointRow(int k)
{
    return k + kFirstPointRow;
}
} // namespace

CTrendsDlg::CTrendsDlg(CVN36BConfigData& data, CVN36BContext& context, QWidget* parent)
    : pluginkit::CDialog(214, parent), m_data(data), m_context(context)
{
    setWindowTitle(QStringLiteral("Trends"));
    m_tree = Named(new pluginkit::CTreeCtrl(this), IDC_TREE);
    m_tree->setHeaderHidden(true);
    m_tree->setFixedWidth(180);
    m_edName = Named(new QLineEdit(this), IDC_NAME);
    pluginkit::ApplyTextRule(m_edName, pluginkit::LengthRule(kScheduleNameLength));
    m_btnDisable = Named(new QCheckBox(QStringLiteral("Disable This User Defined Trend "), this), IDC_DISABLE);
    m_cbInterval = Named(new QComboBox(this), IDC_INTERVAL);
    m_edSamples = Named(new QLineEdit(this), IDC_SAMPLES);
    m_dtStartDate = Named(new QDateEdit(this), IDC_START_DATE);
    m_dtStartDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    m_dtStartDate->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    m_dtStartTime = Named(new QTimeEdit(this), IDC_START_TIME);
    m_dtStartTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    pluginkit::TellRefusedKeys(m_dtStartDate);
    pluginkit::TellRefusedKeys(m_dtStartTime);
    m_btnSelectAll = Named(new QCheckBox(QStringLiteral("Select All"), this), IDC_SELECT_ALL);
    m_btnDeletePoints = Button(IDC_DELETE_POINTS, QStringLiteral("Delete"), this);
    m_btnCreate = Button(IDC_CREATE, QStringLiteral("Create"), this);
    m_btnDelete = Button(IDC_DELETE, QStringLiteral("Delete"), this);
    m_btnUpdate = Button(IDC_UPDATE, LoadString(IDS_UPDATE), this);
    m_btnUpdate->setEnabled(false);
    QPushButton* reset = Button(IDC_RESET, QStringLiteral("Reset"), this);
    QPushButton* close = Button(IDC_CLOSE, QStringLiteral("Close"), this);
    QPushButton* help = Button(IDC_HELP, QStringLiteral("Help"), this);

    m_grid = Named(new CSpreadSheet(this), IDC_GRID);
    m_grid->SetColumnCount(6);
    m_grid->SetRowCount(CTrendInfo::kPoints + 1);
    m_grid->SetRowHidden(1, true);  // points start at row 2
    const char* headings[] = {"", "Object", "NV", "Field", "Engg Unit", ""};
    m_grid->SetRow(0);
    for (int c = 1; c <= 6; ++c) {
        m_grid->SetCol(c);
        m_grid->SetText(QString::fromLatin1(headings[c - 1]));
    }
    m_grid->SetRow(-1);
    m_grid->SetCol(kTickCol);
    m_grid->SetCellType(SpreadCellType::CheckBox);
    for (int c = kObjectCol; c <= kUnitCol; ++c) {
        m_grid->SetCol(c);
        m_grid->SetCellType(SpreadCellType::Static);
    }
    m_grid->SetCol(kEditCol);
    m_grid->SetCellType(SpreadCellType::Button);
    m_grid->SetButtonText(QStringLiteral("Edit"));
    m_grid->SetRowHeadersShown(false);
    const double widths[] = {3, 24, 16, 16, 12, 7};
    for (int c = 1; c <= 6; ++c)
        m_grid->SetColWidth(c, widths[c - 1]);
    m_grid->setMinimumSize(720, 330);

    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_btnCreate);
    top->addWidget(m_btnDelete);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Trend:"), this), 0, 0);
    form->addWidget(m_edName, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Trend Type"), this), 0, 2);
    form->addWidget(new QLabel(QStringLiteral("User Defined Trends"), this), 0, 3);
    form->addWidget(new QLabel(QStringLiteral("Interval"), this), 1, 0);
    form->addWidget(m_cbInterval, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Samples"), this), 1, 2);
    form->addWidget(m_edSamples, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Trend Start Date (MM/DD/YYYY):"), this), 2, 0);
    form->addWidget(m_dtStartDate, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("Trend Start Time:"), this), 2, 2);
    form->addWidget(m_dtStartTime, 2, 3);
    form->addWidget(m_btnDisable, 3, 0, 1, 4);
    auto* pointsHead = new QHBoxLayout;
    pointsHead->addWidget(new QLabel(QStringLiteral("Trend Data Points:"), this));
    pointsHead->addStretch();
    pointsHead->addWidget(m_btnSelectAll);
    auto* pointsFoot = new QHBoxLayout;
    pointsFoot->addStretch();
    pointsFoot->addWidget(m_btnDeletePoints);
    auto* right = new QVBoxLayout;
    right->addLayout(top);
    right->addLayout(form);
    right->addLayout(pointsHead);
    right->addWidget(m_grid, 1);
    right->addLayout(pointsFoot);
    auto* body = new QHBoxLayout;
    body->addWidget(m_tree);
    body->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_btnUpdate, reset, close, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    connect(m_btnUpdate, &QPushButton::clicked, this, &CTrendsDlg::OnUpdateOrSave);
    connect(m_btnCreate, &QPushButton::clicked, this, &CTrendsDlg::OnCreate);
    connect(m_btnDelete, &QPushButton::clicked, this, &CTrendsDlg::OnDelete);
    connect(reset, &QPushButton::clicked, this, &CTrendsDlg::OnReset);
    connect(close, &QPushButton::clicked, this, &CTrendsDlg::reject);
    connect(help, &QPushButton::clicked, this, &CTrendsDlg::OnHelp);
    connect(m_tree, &pluginkit::CTreeCtrl::SelChanged, this, &CTrendsDlg::OnSelchangedTree);
    connect(m_btnDisable, &QCheckBox::clicked, this, [this] { EnableUpdate(true); });
    connect(m_edName, &QLineEdit::textEdited, this, [this] { EnableUpdate(true); });
    connect(m_edSamples, &QLineEdit::textEdited, this, [this] { EnableUpdate(true); });
    connect(m_cbInterval, &QComboBox::activated, this, &CTrendsDlg::OnIntervalChanged);
    connect(m_dtStartDate, &QDateEdit::editingFinished, this, &CTrendsDlg::OnStartDateChanged);
    connect(m_dtStartTime, &QTimeEdit::editingFinished, this, [this] { EnableUpdate(true); });
    connect(m_btnSelectAll, &QCheckBox::clicked, this, &CTrendsDlg::OnSelectAll);
    connect(m_btnDeletePoints, &QPushButton::clicked, this, &CTrendsDlg::OnDeletePoints);
    connect(m_grid, &CSpreadSheet::ButtonClicked, this, [this](int col, int row, int) { OnGridButtonClicked(col, row); });
}

CTrendsDlg::~CTrendsDlg() = default;

bool CTrendsDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    ResetForm();
    m_tree->SetImageList(VN36BImageList(IDB_SCHEDULE_TREE));
    try {
        FillTrendTree();
    } catch (const std::exception&) {
        return true;
    }
    if (m_data.m_mapTrends.empty()) {
        EnableControls(false);
        m_btnDelete->setEnabled(false);
        SetUpdateCaption(true);
    } else {
        if (QTreeWidgetItem* selected = m_tree->GetSelectedItem()) {
            m_tree->SelectItem(selected);
            LoadTrend(FindTrendByName(selected->text(0)));
        }
        EnableControls(true);
    }
    EnableUpdate(false);
    return true;
}

QString CTrendsDlg::Cell(int col, int row) const
{
    m_grid->SetCol(col);
    m_grid->SetRow(row);
    return m_grid->Text();
}

void CTrendsDlg::SetCell(int col, int row, const QString& text)
{
    m_grid->SetCol(col);
    m_grid->SetRow(row);
    m_grid->SetText(text);
}

void CTrendsDlg::SetUpdateCaption(bool save)
{
    m_btnUpdate->setText(LoadString(save ? IDS_SAVE : IDS_UPDATE));
}

bool CTrendsDlg::IsSaveMode() const
{
    return m_btnUpdate->text() == LoadString(IDS_SAVE);
}

void CTrendsDlg::EnableUpdate(bool enable)
{
    m_btnUpdate->setEnabled(enable);
}

void CTrendsDlg::FillTrendTree()
{
    m_tree->clear();
    for (const auto& [name, record] : m_data.m_mapTrends)
        if (record)
            m_tree->InsertItem(record->szTrendName, kTrendImage, kTrendImage, nullptr,
                               pluginkit::CTreeCtrl::InsertAt::Sorted);
}

CTrendInfo* CTrendsDlg::FindTrendByName(const QString& name) const
{
    for (const auto& [key, record] : m_data.m_mapTrends)
        if (record && record->szTrendName == name)
            return record.get();
    return nullptr;
}

void CTrendsDlg::FillIntervals()
{
    m_cbInterval->clear();
    for (size_t i = 0; i < kTrendIntervals.size(); ++i)
        m_cbInterval->addItem(LoadString(IDS_INTERVAL_FIRST + int(i)));
}

void CTrendsDlg::ResetForm()
{
    m_edName->clear();
    m_btnDisable->setChecked(false);
    m_anFieldIndex.fill(-1);
    m_anSystemUnit.fill(kNoUnit);
    m_edSamples->setText(QString::number(kDefaultSamples));
    FillIntervals();
    m_cbInterval->setCurrentIndex(kDefaultInterval);
    m_nLoadedInterval = kTrendIntervals[kDefaultInterval];
    m_edName->setFocus();
    const QDateTime now = platform::clock().now();
    m_dtStartDate->setDate(now.date());
    m_dtStartTime->setTime(now.time());
    for (int k = 0; k < CTrendInfo::kPoints; ++k)
        for (int col = kTickCol; col <= kUnitCol; ++col)
            SetCell(col, PointRow(k), col == kTickCol ? QStringLiteral("0") : QString());
}

int CTrendsDlg::EnableControls(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_edName, m_cbInterval, m_edSamples, m_dtStartDate,
                                                           m_dtStartTime, m_btnDisable, m_grid})
        control->setEnabled(enable);
    return 1;
}

void CTrendsDlg::LoadTrend(const CTrendInfo* record)
{
    if (!record)
        return;
    m_edName->setText(record->szTrendName);
    m_strLoadedName = record->szTrendName;
    FillIntervals();
    const auto interval = std::find(kTrendIntervals.begin(), kTrendIntervals.end(), record->lInterval);
    m_cbInterval->setCurrentIndex(interval == kTrendIntervals.end() ? -1 : int(interval - kTrendIntervals.begin()));
    m_nLoadedInterval = record->lInterval;
    m_btnDisable->setChecked(record->nDisabled != 0);
    m_edSamples->setText(QString::number(record->nSamples));
    const QDateTime start = FromOleDate(record->lStartDate);
    m_dtStartDate->setDate(start.date());
    m_dtStartTime->setTime(start.time());
    CEngineeringUnit units;
    const int network = m_context.m_CurrentController.Network_ID;
    for (int k = 0; k < CTrendInfo::kPoints; ++k) {
        const CTrendPointConfig& point = record->TrendPoints[k];
        for (int col = kObjectCol; col <= kUnitCol; ++col)
            SetCell(col, PointRow(k), QString());
        if (point.nIsConfigured != 1)
            continue;
        const PointNames names =
            ResolvePointNames(network, point.ushSubnetID, point.ushNodeID, point.ushNvIndex, point.ushNvFieldIndex);
        const QString nv = point.strNVName.isEmpty() ? names.nv : point.strNVName;
        const QString field = point.strNVName.isEmpty() ? names.fieldAlias : point.strFieldName;
        QString object = names.controller;
        if (names.type == ctype::VN36C && point.ushObjectId != 0)
            if (const VN36CObjectTable* table = m_context.ObjectTable(names.controller))
                if (const QString objectName = table->GetObjectName(point.ushObjectId); !objectName.isEmpty())
                    object += QLatin1Char(':') + objectName;
        SetCell(kObjectCol, PointRow(k), object);
        SetCell(kNVCol, PointRow(k), nv);
        SetCell(kFieldCol, PointRow(k), field);
        const QString unit = units.GetUnitName(point.nDisplayUnit);
        if (!unit.isEmpty() && unit != LoadString(IDS_NOT_ASSIGNED))
            SetCell(kUnitCol, PointRow(k), unit);
        m_anFieldIndex[size_t(k)] = point.ushNvFieldIndex;
        m_anSystemUnit[size_t(k)] = point.nSysUnit;
    }
    m_btnCreate->setEnabled(true);
    m_btnDelete->setEnabled(true);
}

void CTrendsDlg::OnSelchangedTree(QTreeWidgetItem* item, QTreeWidgetItem* previous, int action)
{
    if (m_revertingSelection)
        return;
    // Another trend in the form would drop the edits not yet stored: only on Yes.
    if (action != pluginkit::CTreeCtrl::ByProgram && m_btnUpdate->isEnabled() &&
        platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES) {
        m_revertingSelection = true;
        m_tree->SelectItem(previous);
        m_revertingSelection = false;
        return;
    }
    ResetForm();
    if (!item)
        return;
    if (const CTrendInfo* record = FindTrendByName(item->text(0))) {
        m_strLoadedName = record->szTrendName;
        LoadTrend(record);
    }
    SetUpdateCaption(false);
    EnableUpdate(false);
}

void CTrendsDlg::OnIntervalChanged()
{
    if (m_cbInterval->currentIndex() >= 0 && m_cbInterval->currentIndex() <= 2)
        platform::MessageBox(LoadString(IDS_TREND_SHORT_INTERVAL), platform::MB_OK | platform::MB_ICONWARNING);
    EnableUpdate(true);
}

void CTrendsDlg::OnStartDateChanged()
{
    const int year = m_dtStartDate->date().year();
    if (year < 1970 || year > 2037)
        platform::MessageBox(LoadString(IDS_TREND_YEAR_RANGE), platform::MB_OK | platform::MB_ICONWARNING);
    EnableUpdate(true);
}

void CTrendsDlg::OnSelectAll()
{
    for (int k = 0; k < CTrendInfo::kPoints; ++k)
        SetCell(kTickCol, PointRow(k), m_btnSelectAll->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    m_btnDeletePoints->setFocus();
}

void CTrendsDlg::OnDeletePoints()
{
    const auto ticked = [this](int k) {
        return Cell(kTickCol, PointRow(k)) == QLatin1String("1") && !Cell(kObjectCol, PointRow(k)).isEmpty();
    };
    bool any = false;
    for (int k = 0; k < CTrendInfo::kPoints; ++k)
        any = any || ticked(k);
    if (!any || platform::MessageBox(LoadString(IDS_CONFIRM_DELETE), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
                    platform::IDYES)
        return;
    // Only the form changes: the record follows on Update.
    for (int k = 0; k < CTrendInfo::kPoints; ++k) {
        if (ticked(k))
            for (int col = kObjectCol; col <= kUnitCol; ++col)
                SetCell(col, PointRow(k), QString());
        SetCell(kTickCol, PointRow(k), QStringLiteral("0"));
    }
    m_btnSelectAll->setChecked(false);
    EnableUpdate(true);
}

void CTrendsDlg::OnGridButtonClicked(int col, int row)
{
    if (col != kEditCol || row < kFirstPointRow || row >= PointRow(CTrendInfo::kPoints))
        return;
    CSelectPointDlg select(m_context, this, this);
    select.m_nMode = CSelectPointDlg::TrendPoint;
    select.m_strObject = Cell(kObjectCol, row);
    select.m_strNV = Cell(kNVCol, row);
    select.m_strField = Cell(kFieldCol, row);
    select.m_strDisplayUnit = Cell(kUnitCol, row);
    if (select.DoModal() != QDialog::Accepted)
        return;
    for (int other = kFirstPointRow; other < PointRow(CTrendInfo::kPoints); ++other)
        if (other != row && Cell(kObjectCol, other).compare(select.m_strObject, Qt::CaseInsensitive) == 0 &&
            Cell(kNVCol, other).compare(select.m_strNV, Qt::CaseInsensitive) == 0 &&
            Cell(kFieldCol, other).compare(select.m_strField, Qt::CaseInsensitive) == 0) {
            platform::MessageBox(LoadString(IDS_TREND_POINT_EXISTS), platform::MB_OK);
            return;
        }
    SetCell(kObjectCol, row, select.m_strObject);
    SetCell(kNVCol, row, select.m_strNV);
    SetCell(kFieldCol, row, select.m_strField);
    SetCell(kUnitCol, row, select.m_strDisplayUnit);
    const size_t k = size_t(row - kFirstPointRow);
    m_anFieldIndex[k] = select.m_nFieldIndex;
    if (!select.m_strDefaultUnit.isEmpty())
        m_anSystemUnit[k] = CEngineeringUnit().GetUnitIndex(select.m_strDefaultUnit);
    EnableUpdate(true);
}

std::unique_ptr<CTrendInfo> CTrendsDlg::BuildTrendFromForm() const
{
    auto record = std::make_unique<CTrendInfo>();
    record->szTrendName = m_edName->text();
    record->nDisabled = m_btnDisable->isChecked() ? 1 : 0;
    const int position = m_cbInterval->currentIndex();
    // A stored interval that is none of the seven stays as it was.
    record->lInterval = position >= 0 ? kTrendIntervals[size_t(position)] : m_nLoadedInterval;
    record->nSamples = m_edSamples->text().toInt();
    record->lStartDate = ToOleDate(QDateTime(m_dtStartDate->date(), m_dtStartTime->time()));
    CEngineeringUnit units;
    const int network = m_context.m_CurrentController.Network_ID;
    for (int k = 0; k < CTrendInfo::kPoints; ++k) {
        CTrendPointConfig& point = record->TrendPoints[k];
        const QString controllerName = Cell(kObjectCol, PointRow(k)).section(QLatin1Char(':'), 0, 0);
        point.strDeviceName = controllerName;
        point.strNVName = Cell(kNVCol, PointRow(k));
        point.strFieldName = Cell(kFieldCol, PointRow(k));
        if (controllerName.isEmpty() || point.strNVName.isEmpty() || point.strFieldName.isEmpty())
            continue;
        point.nIsConfigured = 1;
        point.lTrendPointIndex = k;
        const ControllerData controller = pluginkit::ControllerNamed(network, controllerName).value_or(ControllerData());
        const auto type = static_cast<unsigned char>(controller.Controller_Type);
        const NVFieldDetails field = pluginkit::CatalogueFieldByAlias(type, point.strFieldName).value_or(NVFieldDetails());
        const NetworkVariableDetails nv = pluginkit::CatalogueNV(type, point.strNVName).value_or(NetworkVariableDetails());
        point.ushSubnetID = controller.Subnet_ID;
        point.ushNodeID = controller.Controller_ID;
        point.ushDeviceID = type;
        point.ushNvIndex = uint16_t(nv.NV_Index);
        point.ushNvFieldIndex = uint16_t(std::max(0, m_anFieldIndex[size_t(k)]));
        point.nSysUnit = m_anSystemUnit[size_t(k)];
        point.ushObjectId = uint16_t(field.ObjectID);
        point.NvFieldDataType = pluginkit::StoredFieldDataType(field.FieldDataType);
        if (const QString unit = Cell(kUnitCol, PointRow(k)); !unit.isEmpty())
            point.nDisplayUnit = units.GetUnitIndex(unit);
    }
    return record;
}

bool CTrendsDlg::ValidateTrendForm()
{
    const QString name = m_edName->text();
    if (name.isEmpty()) {
        platform::MessageBox(LoadString(IDS_TREND_NAME_EMPTY), platform::MB_OK);
        return false;
    }
    if (!IsValidScheduleName(name)) {
        platform::MessageBox(LoadString(IDS_TREND_NAME_INVALID), platform::MB_OK | platform::MB_ICONERROR);
        return false;
    }
    bool whole = false;
    const uint samples = m_edSamples->text().trimmed().toUInt(&whole);
    if (!whole) {
        platform::MessageBox(LoadString(IDS_SAMPLES_NOT_NUMBER), platform::MB_OK | platform::MB_ICONWARNING);
        m_edSamples->setFocus();
        return false;
    }
    if (samples < 100 || samples > 10000) {
        platform::MessageBox(LoadString(IDS_TREND_SAMPLES_RANGE), platform::MB_OK);
        return false;
    }
    const int year = m_dtStartDate->date().year();
    if (year < 1970 || year > 2037) {
        platform::MessageBox(LoadString(IDS_TREND_YEAR_RANGE), platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    return true;
}

void CTrendsDlg::OnUpdateOrSave()
{
    if (!ValidateTrendForm())
        return;
    const QString name = m_edName->text();
    if (!IsSaveMode()) {
        if (auto taken = m_data.m_mapTrends.find(name);
            taken != m_data.m_mapTrends.end() && taken->second && taken->second->szTrendName != m_strLoadedName) {
            platform::MessageBox(LoadString(IDS_TREND_NAME_EXISTS), platform::MB_OK | platform::MB_ICONWARNING);
            m_edName->setFocus();
            return;
        }
        if (!UpdateTrendInDatabase())
            return;
    } else {
        if (m_data.m_mapTrends.count(name) || m_data.m_mapTrends.size() >= size_t(kTrendLimit)) {
            platform::MessageBox(LoadString(m_data.m_mapTrends.count(name) ? IDS_TREND_NAME_EXISTS : IDS_TREND_LIMIT),
                                 platform::MB_OK | platform::MB_ICONWARNING);
            m_edName->setFocus();
            return;
        }
        std::unique_ptr<CTrendInfo> record = BuildTrendFromForm();
        if (!StoreTrends([&] {
                return AddTrend(m_context.m_CurrentController.Network_ID, m_context.m_lControllerIndex, record.get()) ||
                       pluginkit::RefuseStore(name, LoadString(IDS_TREND_ADD_FAILED));
            })) {
            m_btnCreate->setEnabled(true);
            m_btnDelete->setEnabled(true);
            return;
        }
        m_data.m_mapTrends[name] = std::move(record);
        UpdateTrendTree(QString(), name);
        m_strLoadedName = name;
    }
    SetUpdateCaption(false);
    EnableUpdate(false);
    m_btnCreate->setEnabled(true);
    m_btnDelete->setEnabled(true);
}

bool CTrendsDlg::UpdateTrendInDatabase()
{
    std::unique_ptr<CTrendInfo> built = BuildTrendFromForm();
    const QString newName = built->szTrendName;
    const QString oldName = m_strLoadedName == newName ? QString() : m_strLoadedName;
    if (!StoreTrends([&] {
            return UpdateTrend(m_context.m_CurrentController.Network_ID, m_context.m_lControllerIndex, built.get(),
                               oldName) ||
                   pluginkit::RefuseStore(newName, LoadString(IDS_TREND_UPDATE_FAILED));
        }))
        return false;
    const QString storedName = oldName.isEmpty() ? newName : oldName;
    if (auto old = m_data.m_mapTrends.find(storedName); old != m_data.m_mapTrends.end()) {
        m_data.m_mapTrends.erase(old);
        m_data.m_mapTrends[newName] = std::make_unique<CTrendInfo>(*built);
        UpdateTrendTree(storedName, newName);
        LoadTrend(built.get());
        m_strLoadedName = newName;
    }
    return true;
}

void CTrendsDlg::UpdateTrendTree(const QString& oldName, const QString& newName)
{
    ReplaceNamedItem(m_tree, oldName, newName, kTrendImage);
}

void CTrendsDlg::OnCreate()
{
    SetUpdateCaption(true);
    EnableUpdate(true);
    EnableControls(true);
    ResetForm();
    m_btnCreate->setEnabled(false);
    m_btnDelete->setEnabled(false);
}

void CTrendsDlg::OnReset()
{
    SetUpdateCaption(true);
    EnableUpdate(true);
    EnableControls(true);
    ResetForm();
}

void CTrendsDlg::OnDelete()
{
    const QString name = m_edName->text();
    if (!pluginkit::MayDelete(name, m_btnUpdate->isEnabled(), LoadString(IDS_TREND_NOT_SELECTED),
                              LoadString(IDS_TREND_SAVE_FIRST), LoadString(IDS_CONFIRM_DELETE)))
        return;
    // An empty name would delete every trend of the VN36B.
    if (m_strLoadedName.isEmpty()) {
        platform::MessageBox(LoadString(IDS_TREND_DELETE_FAILED), platform::MB_OK);
        return;
    }
    if (!StoreTrends([&] {
            return DeleteTrend(m_context.m_lControllerIndex, m_strLoadedName) ||
                   pluginkit::RefuseStore(m_strLoadedName, LoadString(IDS_TREND_DELETE_FAILED));
        }))
        return;
    if (auto found = m_data.m_mapTrends.find(name); found != m_data.m_mapTrends.end()) {
        m_data.m_mapTrends.erase(found);
        UpdateTrendTree(name, QString());
        ResetForm();
        if (m_tree->topLevelItemCount() > 0)
            LoadTrend(FindTrendByName(m_tree->topLevelItem(0)->text(0)));
    }
    if (m_data.m_mapTrends.empty()) {
        EnableControls(false);
        SetUpdateCaption(true);
        m_btnDelete->setEnabled(false);
    }
    EnableUpdate(false);
}

bool CTrendsDlg::StoreTrends(const std::function<bool()>& writes)
{
    return m_data.StoreChange(&CVN36BConfigData::m_bTrendsChanged, writes);
}

void CTrendsDlg::OnHelp()
{
    platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_HELP_TRENDS));
}

void CTrendsDlg::reject()
{
    if (m_btnUpdate->isEnabled()) {
        if (platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO) != platform::IDYES)
            return;
        EnableUpdate(false);
    }
    pluginkit::CDialog::reject();
}

} // namespace vn36b
