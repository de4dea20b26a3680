#include "CFlowLinearisationDlg.h"

#include "CReportWriter.h"
#include "CSpreadSheet.h"
#include "Help.h"
#include "ModalRun.h"
#include "ScreenHelpers.h"
#include "VavStrings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace flowbox {

namespace {

using pluginkit::Named;

const char* const kCaption = "View Flow Linearisation Values";
const char* const kFilter = "Text Files (*.txt)|*.txt|Comma Separated Files (*.csv)|*.csv|All Files (*.*)|*.*||";

QLineEdit* Box(QWidget* parent, int id)
{
    auto* edit = Named(new QLineEdit(parent), id);
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setMaximumWidth(90);
    return edit;
}

// The filter's "text|pattern|" pairs as the file dialog takes them.
QString NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i];
    return filters.join(QStringLiteral(";;"));
}

} // namespace

CFlowLinearisationDlg::CFlowLinearisationDlg(CVavContext& context, QWidget* parent)
    : CDialog(IDD_FLOW_LINEARISATION, parent), m_context(context), m_view(context)
{
    setWindowTitle(QLatin1String(kCaption));
    auto* layout = new QVBoxLayout(this);
    auto* grids = new QHBoxLayout;
    const std::pair<const char*, int> gridIds[] = {{"Entered Flow Pickup Table ", IDC_FL_ENTERED_GRID},
                                                   {"Converted and Downloaded Flow Values", IDC_FL_CALCULATED_GRID},
                                                   {"Flow Values from Controller", IDC_FL_DEVICE_GRID}};
    const std::pair<const char*, const char*> headings[] = {
        {"Differential Pressure", "Velocity"}, {"Sensor Voltage", "Flow Velocity"}, {"Sensor Voltage", "Flow Velocity"}};
    for (int g = 0; g < 3; ++g) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(QLatin1String(gridIds[g].first), this));
        auto* grid = Named(new pluginkit::CSpreadSheet(this), gridIds[g].second);
        grid->SetColumnCount(2);
        grid->SetRowCount(kPickupPoints);
        grid->SetColWidth(-1, 17);
        grid->SetColWidth(0, 3);
        grid->SetRowHeight(-1, 14);
        grid->SetVisibleRows(kPickupPoints);
        grid->SetScrollBars(pluginkit::SpreadScrollBars::None);
        grid->SetRow(0);
        grid->SetCol(1);
        grid->SetText(QLatin1String(headings[g].first));
        grid->SetCol(2);
        grid->SetText(QLatin1String(headings[g].second));
        m_grids[g] = grid;
        column->addWidget(grid);
        grids->addLayout(column);
    }
    layout->addLayout(grids);

    auto* lower = new QHBoxLayout;
    auto* factory = new QGroupBox(QStringLiteral("Factory Calibration Values"), this);
    auto* factoryRows = new QGridLayout(factory);
    const std::pair<const char*, int> factoryBoxes[] = {
        {"FlowVoltZero", IDC_FL_FLOW_VOLT_ZERO}, {"FlowVoltMid", IDC_FL_FLOW_VOLT_MID}, {"FlowVoltHigh", IDC_FL_FLOW_VOLT_HIGH}};
    for (int i = 0; i < 3; ++i) {
        factoryRows->addWidget(new QLabel(QLatin1String(factoryBoxes[i].first), factory), i, 0);
        factoryRows->addWidget(Box(factory, factoryBoxes[i].second), i, 1);
        factoryRows->addWidget(Named(new QLabel(factory), IDC_FL_VOLTS_UNIT + i), i, 2);
    }
    factoryRows->addWidget(new QLabel(QStringLiteral("FlowOffsetCal"), factory), 3, 0);
    factoryRows->addWidget(Box(factory, IDC_FL_FLOW_OFFSET_CAL), 3, 1);
    lower->addWidget(factory);

    m_calibration = Named(new QGroupBox(QStringLiteral("Flow Calibration Values     "), this), IDC_FL_CALIBRATION_GROUP);
    auto* calibrationRows = new QGridLayout(m_calibration);
    const std::pair<const char*, int> calibrationBoxes[] = {
        {"CalActualLow", IDC_FL_CAL_ACTUAL_LOW},   {"CalApparentLow", IDC_FL_CAL_APPARENT_LOW},
        {"CalActualMid", IDC_FL_CAL_ACTUAL_MID},   {"CalApparentMid", IDC_FL_CAL_APPARENT_MID},
        {"CalActualHigh", IDC_FL_CAL_ACTUAL_HIGH}, {"CalApparentHigh", IDC_FL_CAL_APPARENT_HIGH}};
    for (int i = 0; i < 6; ++i) {
        calibrationRows->addWidget(new QLabel(QLatin1String(calibrationBoxes[i].first), m_calibration), i / 2, (i % 2) * 2);
        calibrationRows->addWidget(Box(m_calibration, calibrationBoxes[i].second), i / 2, (i % 2) * 2 + 1);
    }
    calibrationRows->addWidget(new QLabel(QStringLiteral("ZeroFlowCorrection"), m_calibration), 3, 0);
    calibrationRows->addWidget(Box(m_calibration, IDC_FL_ZERO_FLOW), 3, 1);
    calibrationRows->addWidget(Named(new QLabel(m_calibration), IDC_FL_ZERO_FLOW_UNIT), 3, 2);
    lower->addWidget(m_calibration);
    lower->addStretch(1);

    auto* buttons = new QVBoxLayout;
    auto* exportButton = Named(new QPushButton(QStringLiteral("Export"), this), IDC_FL_EXPORT);
    exportButton->setDefault(true);
    auto* help = Named(new QPushButton(QStringLiteral("Help"), this), IDC_FL_HELP);
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), IDC_FL_CLOSE);
    connect(exportButton, &QPushButton::clicked, this, &CFlowLinearisationDlg::OnExport);
    connect(help, &QPushButton::clicked, this, &CFlowLinearisationDlg::OnHelp);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* button : {exportButton, help, close})
        buttons->addWidget(button);
    buttons->addStretch(1);
    lower->addLayout(buttons);
    layout->addLayout(lower);
}

CFlowLinearisationDlg::~CFlowLinearisationDlg() = default;

bool CFlowLinearisationDlg::OnInitDialog()
{
    const ControllerData& c = m_context.m_CurrentController;
    setWindowTitle(QStringLiteral("%1 (Device: %2    Neuron ID: %3)").arg(QLatin1String(kCaption), c.Controller_Name,
                                                                          c.Neuron_ID));
    pluginkit::CDeviceAccess device(c);
    pluginkit::CProjectImages images(c);
    m_view.Read(device, images);
    ShowValues();
    return true;
}

void CFlowLinearisationDlg::FillGrid(pluginkit::CSpreadSheet* grid, const CFlowLinearisationView::Grid& values)
{
    const std::pair<int, const QString*> units[] = {{1, &values.unit1}, {2, &values.unit2}};
    grid->SetRow(0);
    for (const auto& [col, unit] : units) {
        grid->SetCol(col);
        grid->SetText(QStringLiteral(" %1 (%2)").arg(grid->Text(), *unit));
        // The heading shown whole.
        grid->SetColWidth(col, std::max(12.0, grid->TextWidthNeeded() + 1));
    }
    for (int i = 0; i < kPickupPoints; ++i) {
        grid->SetRow(i + 1);
        grid->SetCol(1);
        grid->SetText(values.Text1(i));
        grid->SetCol(2);
        grid->SetText(values.Text2(i));
    }
    // Wide enough for its columns, so that no heading or value is cut.
    double characters = 2;
    for (int col = 0; col <= 2; ++col)
        characters += grid->ColWidth(col);
    grid->setMinimumWidth(int(characters * QFontMetrics(grid->font()).horizontalAdvance(QLatin1Char('0'))));
    grid->setMinimumHeight(grid->sizeHint().height());
    grid->SetCol(-1);
    grid->SetRow(-1);
    grid->SetLock(true);
    grid->setEnabled(false);
}

void CFlowLinearisationDlg::ShowValues()
{
    FillGrid(m_grids[0], m_view.m_entered);
    FillGrid(m_grids[1], m_view.m_calculated);
    FillGrid(m_grids[2], m_view.m_device);
    const auto show = [this](int id, const QString& text) {
        if (auto* box = findChild<QLineEdit*>(QString::number(id)))
            box->setText(text);
        else if (auto* label = findChild<QLabel*>(QString::number(id)))
            label->setText(text);
    };
    const int factoryIds[3] = {IDC_FL_FLOW_VOLT_ZERO, IDC_FL_FLOW_VOLT_MID, IDC_FL_FLOW_VOLT_HIGH};
    for (int i = 0; i < 3; ++i) {
        show(factoryIds[i], CFlowLinearisationView::Number(m_view.m_factory[size_t(i)], m_view.m_nVoltsPrecision));
        show(IDC_FL_VOLTS_UNIT + i, m_view.m_strVoltsUnit);
    }
    show(IDC_FL_FLOW_OFFSET_CAL, QString::number(double(m_view.m_fOffsetCal)));
    const int calibrationIds[6] = {IDC_FL_CAL_ACTUAL_LOW, IDC_FL_CAL_APPARENT_LOW, IDC_FL_CAL_ACTUAL_MID,
                                   IDC_FL_CAL_APPARENT_MID, IDC_FL_CAL_ACTUAL_HIGH, IDC_FL_CAL_APPARENT_HIGH};
    for (int i = 0; i < 6; ++i)
        show(calibrationIds[i],
             CFlowLinearisationView::Number(m_view.m_calibration[size_t(i)], m_view.m_nCalibrationPrecision));
    show(IDC_FL_ZERO_FLOW, CFlowLinearisationView::Number(m_view.m_fZeroFlow, m_view.m_nZeroFlowPrecision));
    show(IDC_FL_ZERO_FLOW_UNIT, m_view.m_strZeroFlowUnit);
    m_calibration->setTitle(m_view.CalibrationCaption());
}

void CFlowLinearisationDlg::OnHelp()
{
    platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_HELP_LINEARISATION));
}

void CFlowLinearisationDlg::OnExport()
{
    QFileDialog dialog(this, QLatin1String(kCaption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilter(NameFilters(QLatin1String(kFilter)));
    dialog.selectFile(QStringLiteral("Vav_FlowLinearisation"));
    if (pluginkit::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    if (!file)
        return;
    if (QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0) {
        platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program, &strings());
        m_view.WriteSummary(writer);
    } else {
        m_view.WriteFixedWidthSummary(file);
    }
    std::fclose(file);
}

void RunFlowLinearisationViewer(CVavContext& context)
{
    CFlowLinearisationDlg dialog(context);
    dialog.DoModal();
}

} // namespace flowbox
