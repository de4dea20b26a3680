#include "CMonitorNetworkGroupDlg.h"

#include "BuildingManagers.h"
#include "CCommunication.h"
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CDigitalEnggUnits.h"
#include "CSpreadSheet.h"
#include "CWaitCursor.h"
#include "CatalogueFields.h"
#include "Clock.h"
#include "CommonUtilities.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "GroupStore.h"
#include "NetworkGroupStrings.h"
#include "PointValue.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "UserDefinedPoints.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace netgroups {

int g_bEditCancelled = 0;
int g_bInWriteCheck = 0;

namespace {

constexpr int kColController = 1, kColPoint = 2, kColData = 3, kColUnits = 4;
constexpr int kNoUnit = 95;
constexpr int kDigitalUnit = 251;
constexpr int kModem = 1;
constexpr short kDezadIoNv = 52;
const QString kNoNeuronId = QStringLiteral("000000000000");
const QColor kGrey(192, 192, 192);

enum DataType { Signed = 1, Unsigned = 2, Float = 3, Text = 4, None = 5, BitField = 6, BitFieldEnum = 7, Enum = 8 };

// The display unit a point without a user-defined one takes: its native unit's type's default.
void DefaultDisplayUnit(CNetworkGroupPoint& point)
{
    if (point.Engg_Units != kNoUnit)
        point.DisplayUnits = static_cast<unsigned char>(pluginkit::ProjectDisplayUnit(point.Engg_Units, g_nUnitSystem == 1));
}

// The point's field as the point describes it (kind, size, scale and unit from the group's row).
NVFieldDetails FieldOf(const CNetworkGroupPoint& point)
{
    NVFieldDetails field;
    field.NVName = point.NV_Name;
    field.Field_Name = point.Field_Name;
    field.FieldDataType = point.FieldDataType;
    field.Size = point.Size;
    field.Scaling = point.Scaling;
    field.Scale2 = point.Scale2;
    field.Engg_Units = point.Engg_Units;
    field.LowLimit = point.LowLimit;
    field.HighLimit = point.HighLimit;
    return field;
}

pluginkit::UnitView ViewOf(const CNetworkGroupPoint& point)
{
    return pluginkit::UnitView::Between(point.Engg_Units, point.DisplayUnits);
}

pluginkit::CDeviceAccess Device(const CNetworkGroupController& controller)
{
    return pluginkit::CDeviceAccess(controller.Neuron_ID, controller.Controller_Type);
}

// The record type of a building manager's or plant controller's digital inputs; -1 for other models.
int DigitalInputRecord(int type)
{
    const models::BuildingManagerModel* model = models::BuildingManagerOf(type);
    return model ? model->digitalInputNames : -1;
}

// The DEZAD's digital outputs read inverted when its extended model switch is on and the low three
// bits of byte 27 of its I/O image are clear (a shorter answer has them clear).
bool DezadOutputsInverted(const CNetworkGroupController& controller)
{
    const std::optional<QByteArray> value = Device(controller).FetchNV(kDezadIoNv);
    if (!value)
        return false;
    const pluginkit::CConfigImage io =
        pluginkit::CConfigImage::FromBytes(controller.Controller_Type, pluginkit::ImageKind::NV, "nvoIO", *value);
    short sw = 0;
    return io.ReadBits("ExtendedModelSw", sw) && sw != 0 && (value->size() <= 27 || (value->at(27) & 0x07) == 0);
}

// What the Data cell shows for a decoded field, and whether the engineer may type into it.
struct Reading {
    QString text;
    bool numeric = false;
    bool unchanged = false;
    double raw = 0;
};

} // namespace

CMonitorNetworkGroupDlg::CMonitorNetworkGroupDlg(std::vector<CNetworkGroupController>& group, int networkId,
                                                 QWidget* parent)
    : CDialog(IDD_MONITOR_NETWORK_GROUP, parent)
    , m_pGroup(&group)
    , m_nNetworkId(networkId)
    , m_Grid(new pluginkit::CSpreadSheet(this))
    , m_autoRefresh(new QCheckBox(tr("Refresh Automatically"), this))
{
    setWindowTitle(tr("Monitor Network Group"));
    pluginkit::Named(m_Grid, IDC_GRID);
    m_Grid->SetColumnCount(4);
    m_Grid->SetRowCount(0);
    const char* headings[] = {"Controller Name", "NV Name/Field Name", "Data", "Units"};
    const double widths[] = {22, 34, 14, 14};
    for (int c = 1; c <= 4; ++c) {
        m_Grid->SetCol(c);
        m_Grid->SetRow(0);
        m_Grid->SetText(tr(headings[c - 1]));
        m_Grid->SetColWidth(c, widths[c - 1]);
    }
    pluginkit::Named(m_autoRefresh, IDC_AUTO_REFRESH);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    auto* refresh = new QPushButton(tr("Refresh"), this);
    pluginkit::Named(refresh, IDC_REFRESH);
    auto* help = new QPushButton(tr("Help"), this);
    pluginkit::Named(help, IDC_MONITOR_HELP);
    for (QPushButton* b : {ok, cancel, refresh, help})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ok, cancel, refresh, help})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Grid, 1);
    layout->addWidget(m_autoRefresh);
    layout->addLayout(buttons);
    resize(780, 520);

    connect(ok, &QPushButton::clicked, this, &CMonitorNetworkGroupDlg::accept);
    connect(cancel, &QPushButton::pressed, this, [] { g_bEditCancelled = 1; });
    connect(cancel, &QPushButton::clicked, this, &CMonitorNetworkGroupDlg::reject);
    connect(refresh, &QPushButton::clicked, this, &CMonitorNetworkGroupDlg::OnRefresh);
    connect(help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(QStringLiteral("Monitor Point Group")); });
    connect(m_autoRefresh, &QCheckBox::toggled, this, &CMonitorNetworkGroupDlg::OnAutoRefresh);
    connect(m_Grid, &pluginkit::CSpreadSheet::Click, this, &CMonitorNetworkGroupDlg::OnCellClick);
    connect(m_Grid, &pluginkit::CSpreadSheet::EditMode, this, &CMonitorNetworkGroupDlg::OnEditMode);
    qApp->installEventFilter(this);
}

CMonitorNetworkGroupDlg::~CMonitorNetworkGroupDlg()
{
    qApp->removeEventFilter(this);
    StopTimer();
}

bool CMonitorNetworkGroupDlg::OnInitDialog()
{
    SettleUnits();
    FillGrid();
    m_nRefreshPeriod = 30000;
    CCommunication comm;
    if (const CCommParameters* parameters = comm.get_comm_parameters())
        m_nRefreshPeriod = parameters->m_nConnectionType == kModem ? 30000 : 10000;
    return true;
}

void CMonitorNetworkGroupDlg::SettleUnits()
{
    for (CNetworkGroupController& controller : *m_pGroup) {
        if (controller.Points.empty())
            continue;
        if (controller.Neuron_ID == kNoNeuronId) {
            platform::MessageBox(tr("Invalid Neuron Id for the controller ") + QLatin1Char('"') + controller.Controller_Name
                                 + QLatin1Char('"'));
            continue;
        }
        for (CNetworkGroupPoint& point : controller.Points) {
            if (IsUserDefinedRecord(controller.Controller_Type, point.CAREFID & 0xFF))
                continue;
            if (point.CAREFID > 0 && ResolveExtensionPoint(m_nNetworkId, controller, point))
                continue;
            DefaultDisplayUnit(point);
        }
    }
}

void CMonitorNetworkGroupDlg::SetCell(int col, int row, const QString& text)
{
    m_Grid->SetCol(col);
    m_Grid->SetRow(row);
    m_Grid->SetText(text);
}

QString CMonitorNetworkGroupDlg::CellText(int col, int row) const
{
    m_Grid->SetCol(col);
    m_Grid->SetRow(row);
    return m_Grid->Text();
}

void CMonitorNetworkGroupDlg::FillGrid()
{
    int rows = 0;
    for (const CNetworkGroupController& controller : *m_pGroup)
        rows += int(controller.Points.size());
    m_Grid->SetRowCount(rows);
    int row = 0;
    for (const CNetworkGroupController& controller : *m_pGroup)
        for (const CNetworkGroupPoint& point : controller.Points) {
            ++row;
            for (int col : {kColController, kColPoint}) {
                m_Grid->SetCol(col);
                m_Grid->SetRow(row);
                m_Grid->SetCellType(pluginkit::SpreadCellType::Static);
            }
            SetCell(kColController, row, controller.Controller_Name);
            SetCell(kColPoint, row, point.SpareText.isEmpty() ? point.FieldAliasName : point.SpareText);
            FetchPointValue(row, controller, point);
        }
}

int CMonitorNetworkGroupDlg::FetchPointValue(int row, const CNetworkGroupController& controller,
                                             const CNetworkGroupPoint& given)
{
    auto readOnly = [&](int col, bool grey) {
        m_Grid->SetCol(col);
        m_Grid->SetRow(row);
        m_Grid->SetCellType(pluginkit::SpreadCellType::Static);
        m_Grid->SetBackColor(grey ? kGrey : QColor(Qt::white));
    };
    if (controller.Neuron_ID == kNoNeuronId) {
        for (int col : {kColData, kColUnits}) {
            readOnly(col, true);
            SetCell(col, row, QString());
        }
        return 1;
    }
    CNetworkGroupPoint point = given;
    const int type = controller.Controller_Type;
    const int recordType = point.CAREFID & 0xFF;
    if (recordType == DigitalInputRecord(type)) {
        RedirectDigitalInput(m_nNetworkId, controller, point);
        if (point.NV_Name == QLatin1String("nvoCascadeOut"))
            return FetchCascadeValue(row, controller, point);
    }
    readOnly(kColUnits, false);
    const std::optional<pluginkit::CConfigImage> fetched = Device(controller).FetchImage(point.NV_Index, point.NV_Name);
    if (!fetched) {
        readOnly(kColData, false);
        SetCell(kColData, row, tr("No Response"));
        SetCell(kColUnits, row, QString());
        return 0;
    }
    const pluginkit::CConfigImage& image = *fetched;
    const pluginkit::UnitView view = ViewOf(point);
    const pluginkit::PointValue value = pluginkit::ReadPointValue(image, FieldOf(point), view);
    // Without a scale of its own a number is shown as a whole one, cut to its field's size.
    const double number = value.number.value_or(0);
    const QString invalid = tr("Invalid");
    Reading reading;
    reading.raw = value.raw;
    switch (point.FieldDataType) {
    case Signed: {
        const bool driveSpeed = models::Of(type).Is(models::SpeedDrive)
            && (point.Field_Name == QLatin1String("nciMaxSpeed") || point.Field_Name == QLatin1String("nciMinSpeed")
                || point.NV_Name == QLatin1String("nciMaxSpeed") || point.NV_Name == QLatin1String("nciMinSpeed"));
        reading.numeric = !driveSpeed;
        const int whole = point.Size == 1 ? int(static_cast<signed char>(int(number))) : int(static_cast<short>(int(number)));
        reading.text = value.invalid || value.scaled ? value.text : QString::number(whole);
        break;
    }
    case Unsigned:
        reading.numeric = true;
        reading.text = value.invalid || value.scaled ? value.text : QString::number(number, 'f', 0);
        break;
    case Float:
        reading.numeric = true;
        reading.text = value.text;
        break;
    case Text:
        reading.text = value.text;
        break;
    case BitField:
        reading.text = QString::number(int(value.raw));
        break;
    case BitFieldEnum: {
        reading.text = value.text;
        if (reading.text.isEmpty()) {
            reading.text = tr("Invalid (%1)").arg(int(value.raw));
        } else if (type == ctype::DEZAD
                   && platform::MatchesAnyStringId(Strings(), point.Field_Name,
                                                   {IDS_DIGITAL_OUT_1, IDS_DIGITAL_OUT_1 + 1, IDS_DIGITAL_OUT_1 + 2,
                                                    IDS_DIGITAL_OUT_1 + 3, IDS_DIGITAL_OUT_1 + 4, IDS_DIGITAL_OUT_1 + 5,
                                                    IDS_DIGITAL_OUT_1 + 6, IDS_DIGITAL_OUT_1 + 7})
                   && DezadOutputsInverted(controller)) {
            reading.text = reading.text == QLatin1String("False") ? QStringLiteral("True") : QStringLiteral("False");
        }
        break;
    }
    case Enum:
        reading.text = value.invalid || value.text.isEmpty() ? tr("Invalid (%1)").arg(int(value.raw)) : value.text;
        break;
    default:
        reading.unchanged = true;
        break;
    }
    if (point.Engg_Units == kDigitalUnit && !reading.text.startsWith(invalid)) {
        QString states;
        if (CDigitalEnggUnits().GetString(point.DisplayUnits, states)) {
            const qsizetype slash = states.indexOf(QLatin1Char('/'));
            reading.text = reading.raw == 0 ? states.left(slash) : states.mid(slash + 1);
            reading.numeric = false;
        }
    }
    if (!reading.unchanged) {
        const bool editable = reading.numeric && point.Config != 0 && !reading.text.startsWith(invalid);
        m_Grid->SetCol(kColData);
        m_Grid->SetRow(row);
        m_Grid->SetCellType(editable ? pluginkit::SpreadCellType::Numeric : pluginkit::SpreadCellType::Static);
        m_Grid->SetBackColor(point.Config != 0 ? QColor(Qt::white) : kGrey);
        SetCell(kColData, row, reading.text);
    }
    SetCell(kColUnits, row, point.Engg_Units == kDigitalUnit ? QString() : view.Label());
    return 1;
}

int CMonitorNetworkGroupDlg::FetchCascadeValue(int row, const CNetworkGroupController& controller,
                                               const CNetworkGroupPoint& point)
{
    NetworkVariableDetails cascade;
    cascade.Controller_TypeID = controller.Controller_Type;
    cascade.NV_Name = QStringLiteral("nviCascadeIn");
    if (const std::optional<NetworkVariableDetails> found = pluginkit::CatalogueNV(controller.Controller_Type, cascade.NV_Name))
        cascade = *found;
    pluginkit::CDeviceAccess device = Device(controller);
    const std::optional<pluginkit::CConfigImage> pointImage = device.FetchImage(point.NV_Index, point.NV_Name);
    const std::optional<pluginkit::CConfigImage> cascadeImage =
        pointImage ? device.FetchImage(cascade.NV_Index, cascade.NV_Name) : std::nullopt;
    if (!cascadeImage) {
        SetCell(kColData, row, tr("No Response"));
        SetCell(kColUnits, row, QString());
        return 0;
    }
    const std::uint16_t own = pointImage->Word(point.Field_Name), power = cascadeImage->Word("PowerIn");
    m_Grid->SetCol(kColData);
    m_Grid->SetRow(row);
    m_Grid->SetCellType(pluginkit::SpreadCellType::Static);
    if (own == 65535 || power == 65535) {
        SetCell(kColData, row, tr("Invalid"));
        return 1;
    }
    const pluginkit::UnitView view = ViewOf(point);
    const double step = pluginkit::FieldStep(FieldOf(point));
    SetCell(kColData, row, view.Text(double(own) * step - double(power) * step));
    SetCell(kColUnits, row, view.Label());
    return 1;
}

void CMonitorNetworkGroupDlg::OnRefresh()
{
    pluginkit::CWaitCursor wait;
    FillGrid();
}

void CMonitorNetworkGroupDlg::StartTimer()
{
    StopTimer();
    m_timer = platform::clock().startTimer(m_nRefreshPeriod, [this] {
        m_timer = 0;
        OnTimer();
    });
}

void CMonitorNetworkGroupDlg::StopTimer()
{
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
    m_timer = 0;
}

void CMonitorNetworkGroupDlg::OnAutoRefresh()
{
    if (m_autoRefresh->isChecked())
        StartTimer();
    else
        StopTimer();
}

void CMonitorNetworkGroupDlg::OnTimer()
{
    StopTimer();
    FillGrid();
    if (m_autoRefresh->isChecked())
        StartTimer();
}

bool CMonitorNetworkGroupDlg::IsEditableNumeric(int col, int row) const
{
    if (col != kColData || row < 1 || row > m_Grid->RowCount())
        return false;
    m_Grid->SetCol(col);
    m_Grid->SetRow(row);
    return m_Grid->CellType() == pluginkit::SpreadCellType::Numeric;
}

void CMonitorNetworkGroupDlg::OnCellClick(int col, int row)
{
    if (IsEditableNumeric(col, row))
        m_fEditStartValue = CellText(col, row).toFloat();
}

bool CMonitorNetworkGroupDlg::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape)
            g_bEditCancelled = 1;
        else if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            m_bTabPressed = 1;
    }
    return CDialog::eventFilter(watched, event);
}

void CMonitorNetworkGroupDlg::OnEditMode(int col, int row, int mode, bool)
{
    if (!IsEditableNumeric(col, row))
        return;
    if (mode != 0) {
        g_bEditCancelled = 0;
        m_bTabPressed = 0;
        if (m_strSavedCell.isEmpty())
            m_strSavedCell = CellText(col, row);
        return;
    }
    if (g_bEditCancelled) {
        SetCell(col, row, m_strSavedCell);
        m_strSavedCell.clear();
        g_bEditCancelled = 0;
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    const QString focusId = focus ? focus->objectName() : QString();
    if (!m_bTabPressed) {
        if (focusId == QLatin1String("2") || focusId == QString::number(IDC_REFRESH))
            return;
        if (focusId == QString::number(IDC_MONITOR_HELP))
            pluginkit::ShowHelp(QStringLiteral("Monitoring a Network Group"));
    }
    if (WritePointValue(row)) {
        m_strSavedCell.clear();
    } else {
        m_Grid->SetActiveCell(col, row);
        m_Grid->EditCell();
    }
}

bool CMonitorNetworkGroupDlg::RowPoint(int row, const CNetworkGroupController*& controller,
                                       const CNetworkGroupPoint*& point) const
{
    const QString controllerName = CellText(kColController, row), pointName = CellText(kColPoint, row);
    for (const CNetworkGroupController& c : *m_pGroup) {
        if (c.Controller_Name != controllerName)
            continue;
        for (const CNetworkGroupPoint& p : c.Points)
            if (p.FieldAliasName == pointName || p.SpareText == pointName) {
                controller = &c;
                point = &p;
                return true;
            }
    }
    return false;
}

int CMonitorNetworkGroupDlg::WritePointValue(int row)
{
    if (g_bInWriteCheck)
        return 0;
    const CNetworkGroupController* controller = nullptr;
    const CNetworkGroupPoint* point = nullptr;
    if (!RowPoint(row, controller, point))
        return 0;
    const float v = CellText(kColData, row).toFloat();
    const pluginkit::UnitView view = ViewOf(*point);
    const QString minimum = view.Text(point->LowLimit), maximum = view.Text(point->HighLimit);
    if (v >= minimum.toFloat() && v <= maximum.toFloat()) {
        if (v != m_fEditStartValue)
            SendValue(*controller, *point, v);
        return 1;
    }
    g_bInWriteCheck = 1;
    platform::MessageBox(tr("Please enter a value between ") + minimum + tr(" and ") + maximum);
    g_bInWriteCheck = 0;
    return 0;
}

int CMonitorNetworkGroupDlg::SendValue(const CNetworkGroupController& controller, const CNetworkGroupPoint& point,
                                       float value)
{
    pluginkit::CDeviceAccess device = Device(controller);
    const std::optional<std::uint16_t> selector = device.FetchSelector(point.NV_Index);
    if (!selector) {
        platform::MessageBox(LoadString(IDS_FETCH_SELECTOR_FAILED));
        return 0;
    }
    std::optional<pluginkit::CConfigImage> image = device.FetchImage(point.NV_Index, point.NV_Name);
    if (!image) {
        platform::MessageBox(LoadString(IDS_FETCH_NV_FAILED).arg(point.NV_Name).arg(point.NV_Index));
        return 0;
    }
    pluginkit::WritePointValue(*image, FieldOf(point), value, ViewOf(point));
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(controller.Controller_Type, point.NV_Name);
    const int size = nv ? nv->NV_Size : 0;
    // The device first: the project keeps the value only once the device has taken it.
    if (!device.UpdateSelector(*selector, image->Bytes().leftJustified(size, '\0', true))) {
        platform::MessageBox(LoadString(IDS_UPDATE_NV_FAILED));
        return 0;
    }
    // The device holds the value now: a store the project refuses says so, naming the controller.
    return KeepWrittenValue(m_nNetworkId, controller, point, *image) ? 1 : 0;
}

} // namespace netgroups
