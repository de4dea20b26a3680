#include "CDefaultUnitsDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CProject.h"
#include "CSpreadSheet.h"
#include "CWorkspace.h"
#include "DatabaseUtility.h"
#include "DialogParts.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "strings.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace objdlg;

namespace {

const QColor selectedColour(128, 255, 255);
const QColor defaultsColour(0, 128, 255);
const QColor namesColour(192, 192, 192);
const QString mark = QStringLiteral("X");

// The library's project pointer and the data source "PROJECT" as they were, for the length of the
// template's writing: a project database object takes the pointer over when it is made.
class ProjectPointerScope {
public:
    ProjectPointerScope() : m_previous(m_pDLLProjDbsPtr) {}
    ~ProjectPointerScope() { m_pDLLProjDbsPtr = m_previous; }
    ProjectPointerScope(const ProjectPointerScope&) = delete;
    ProjectPointerScope& operator=(const ProjectPointerScope&) = delete;

private:
    CCorvexProjectDatabase* m_previous;
};

bool readable(const QString& path)
{
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly);
}

} // namespace

CDefaultUnitsDlg::CDefaultUnitsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("346"));
    setWindowTitle(QStringLiteral("Default Engineering Units"));

    m_projectLabel = new QLabel(QStringLiteral("Project"), this);
    m_projectLabel->setObjectName(QStringLiteral("1361"));
    m_projectName = new QLabel(this);
    m_projectName->setObjectName(QStringLiteral("1266"));
    m_projectName->setFrameShape(QFrame::StyledPanel);
    m_projectName->setMinimumWidth(240);

    m_grid = new pluginkit::CSpreadSheet(this);
    m_grid->setObjectName(QStringLiteral("1126"));
    m_grid->SetColumnCount(4);
    m_grid->SetRowCount(0);
    m_grid->SetSelectMode(pluginkit::SpreadSelectMode::Cell);
    m_grid->SetRowHeadersShown(false);
    const QStringList headings{QStringLiteral("Measurement"), QStringLiteral("Engineering Unit"),
                               QStringLiteral("Default English Unit"), QStringLiteral("Default Metric Unit")};
    const double widths[] = {22, 20, 19, 19};
    m_grid->SetRow(0);
    for (int col = 1; col <= 4; ++col) {
        m_grid->SetCol(col);
        m_grid->SetText(headings[col - 1]);
        m_grid->SetColWidth(col, widths[col - 1]);
    }
    m_grid->setMinimumSize(720, 380);

    m_toolDefault = new QCheckBox(
        QStringLiteral("Set tool default list of English and Metric Engineering units to the list above."), this);
    m_toolDefault->setObjectName(QStringLiteral("1038"));

    const ButtonRow buttons = MakeButtonRow(this, 1, 9);
    m_ok = buttons.ok;

    auto* top = new QHBoxLayout;
    top->addWidget(m_projectLabel);
    top->addWidget(m_projectName, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_toolDefault);
    layout->addWidget(buttons.box);

    connect(buttons.ok, &QPushButton::clicked, this, &CDefaultUnitsDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CDefaultUnitsDlg::OnHelp);
    connect(m_grid, &pluginkit::CSpreadSheet::Click, this, &CDefaultUnitsDlg::OnGridClick);
    connect(m_grid, &pluginkit::CSpreadSheet::KeyPress, this, &CDefaultUnitsDlg::OnGridKeyPress);
}

int CDefaultUnitsDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CDefaultUnitsDlg::OnInitDialog()
{
    m_initialised = true;
    if (CProject* project = CurrentProject()) {
        m_strProjectName = project->GetName();
        m_projectName->setText(m_strProjectName);
    } else {
        m_projectName->hide();
        m_projectLabel->hide();
    }
    const bool loaded = LoadDefaults() && FillGrid();
    if (!loaded) {
        m_ok->setEnabled(false);
        return;
    }
    if (!m_units.empty() && !m_typeNames.isEmpty())
        SelectBlock(1, int(m_units.front().unitNames.size()));
    m_toolDefault->setChecked(m_nSetToolDefault != 0);
}

bool CDefaultUnitsDlg::LoadDefaults()
{
    m_typeNames.clear();
    m_typeIndexes.clear();
    m_english.clear();
    m_metric.clear();
    if (CProject* project = CurrentProject()) {
        if (CCorvexProjectDatabase* db = project->ProjectDatabase())
            db->GetAllDefaultUnits(m_typeNames, m_typeIndexes, m_english, m_metric);
        return true;
    }
    const QString templatePath = CWorkspace::TemplateDatabasePath();
    if (!readable(templatePath)) {
        platform::MessageBox(LoadString(IDS_PROJECT_DB_MISSING));
        return false;
    }
    // Without a project only the template can take the list.
    m_nSetToolDefault = 1;
    m_toolDefault->setChecked(true);
    m_toolDefault->setEnabled(false);
    ProjectPointerScope pointer;
    CCorvexProjectDatabase database;
    try {
        database.OpenFile(templatePath, true);
        database.GetAllDefaultUnits(m_typeNames, m_typeIndexes, m_english, m_metric);
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return false;
    }
    return true;
}

bool CDefaultUnitsDlg::FillGrid()
{
    m_units.clear();
    CEngineeringUnit().GetEngineeringUnits(m_units);
    if (m_units.empty())
        return false;
    int rows = 0;
    for (const EnggUnit& type : m_units)
        rows += int(type.unitNames.size());
    m_grid->SetRowCount(rows);
    m_grid->SetBlockMode(true);
    m_grid->SetCol(1);
    m_grid->SetRow(1);
    m_grid->SetCol2(4);
    m_grid->SetRow2(rows);
    m_grid->SetCellType(pluginkit::SpreadCellType::Static);
    m_grid->SetBlockMode(false);

    int first = 1;
    for (std::size_t i = 0; i < m_units.size(); ++i) {
        const EnggUnit& type = m_units[i];
        m_grid->SetCol(MeasurementColumn);
        m_grid->SetRow(first);
        m_grid->SetText(type.measurementTypeName);
        for (int j = 0; j < type.unitNames.size(); ++j) {
            const int row = first + j;
            m_grid->SetCol(UnitColumn);
            m_grid->SetRow(row);
            m_grid->SetText(type.unitNames[j]);
            // Entry i of the table belongs to type i of the catalogue, as both keep their order.
            const int index = type.unitIndexes.value(j, -1);
            if (i < m_english.size() && index == m_english[i]) {
                m_grid->SetCol(EnglishColumn);
                m_grid->SetText(mark);
            }
            if (i < m_metric.size() && index == m_metric[i]) {
                m_grid->SetCol(MetricColumn);
                m_grid->SetText(mark);
            }
        }
        const int last = first + int(type.unitNames.size()) - 1;
        for (int row = first; row <= last; ++row)
            for (int col : {EnglishColumn, MetricColumn})
                if (QTableWidgetItem* item = m_grid->Table()->item(row - 1, col - 1))
                    item->setTextAlignment(Qt::AlignCenter);
        ColourBlock(first, last, false);
        first = last + 1;
    }
    return true;
}

void CDefaultUnitsDlg::ColourBlock(int first, int last, bool selected)
{
    if (first < 1 || last < first)
        return;
    m_grid->SetBlockMode(true);
    m_grid->SetRow(first);
    m_grid->SetRow2(last);
    if (selected) {
        m_grid->SetCol(MeasurementColumn);
        m_grid->SetCol2(MetricColumn);
        m_grid->SetBackColor(selectedColour);
        m_grid->SetForeColor(Qt::black);
    } else {
        m_grid->SetCol(MeasurementColumn);
        m_grid->SetCol2(UnitColumn);
        m_grid->SetBackColor(namesColour);
        m_grid->SetCol(EnglishColumn);
        m_grid->SetCol2(MetricColumn);
        m_grid->SetBackColor(defaultsColour);
        // The marks stay legible on the dark blue.
        m_grid->SetForeColor(Qt::white);
    }
    m_grid->SetBlockMode(false);
}

void CDefaultUnitsDlg::SelectBlock(int first, int last)
{
    ColourBlock(m_nFirstRow, m_nLastRow, false);
    m_nFirstRow = first;
    m_nLastRow = last;
    ColourBlock(first, last, true);
}

int CDefaultUnitsDlg::BlockStart(int row, QString& typeName) const
{
    for (int r = row; r >= 1; --r) {
        m_grid->SetCol(MeasurementColumn);
        m_grid->SetRow(r);
        const QString text = m_grid->Text();
        if (!text.isEmpty()) {
            typeName = text;
            return r;
        }
    }
    return -1;
}

const EnggUnit* CDefaultUnitsDlg::FindUnits(const QString& typeName) const
{
    for (const EnggUnit& type : m_units)
        if (type.measurementTypeName.compare(typeName, Qt::CaseInsensitive) == 0)
            return &type;
    return nullptr;
}

int CDefaultUnitsDlg::FindDefaultRow(const QString& typeName) const
{
    for (int i = 0; i < m_typeNames.size(); ++i)
        if (m_typeNames[i].compare(typeName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void CDefaultUnitsDlg::OnGridClick(int col, int row)
{
    QString typeName;
    const int first = BlockStart(row, typeName);
    const EnggUnit* units = first < 0 ? nullptr : FindUnits(typeName);
    if (!units)
        return;
    const int unit = row - first;
    const int last = first + int(units->unitNames.size()) - 1;
    if (row < m_nFirstRow || row > m_nLastRow)
        SelectBlock(first, last);
    if (col != EnglishColumn && col != MetricColumn)
        return;
    const int unitIndex = units->unitIndexes.value(unit, -1);
    if (unitIndex < 0)
        return;
    if (units->unitNames.size() > 1) {
        UnitInfo info;
        info.lookupKind = 2;
        info.unitIndex = static_cast<unsigned char>(unitIndex);
        CEngineeringUnit().GetUnitInfo(info);
        if (col == EnglishColumn && info.enggUnitType == 1)
            platform::MessageBox(LoadString(IDS_METRIC_AS_ENGLISH_DEFAULT), platform::MB_OK | platform::MB_ICONWARNING);
        else if (col == MetricColumn && info.enggUnitType == 0)
            platform::MessageBox(LoadString(IDS_ENGLISH_AS_METRIC_DEFAULT), platform::MB_OK | platform::MB_ICONWARNING);
    }
    for (int r = first; r <= last; ++r) {
        m_grid->SetCol(col);
        m_grid->SetRow(r);
        m_grid->SetText(r == row ? mark : QString());
        if (QTableWidgetItem* item = m_grid->Table()->item(r - 1, col - 1))
            item->setTextAlignment(Qt::AlignCenter);
    }
    // A type the table does not hold keeps its mark in the grid only.
    const int entry = FindDefaultRow(typeName);
    if (entry < 0)
        return;
    auto& defaults = col == EnglishColumn ? m_english : m_metric;
    if (std::size_t(entry) < defaults.size())
        defaults[std::size_t(entry)] = static_cast<unsigned char>(unitIndex);
}

void CDefaultUnitsDlg::OnGridKeyPress(int* keyAscii)
{
    if (!keyAscii || *keyAscii != ' ')
        return;
    const int col = m_grid->ActiveCol();
    const int row = m_grid->ActiveRow();
    if (col >= EnglishColumn && row >= 1)
        OnGridClick(col, row);
}

bool CDefaultUnitsDlg::WriteDefaults(CCorvexProjectDatabase& db)
{
    return db.SetDefaultUnits(m_typeNames, m_typeIndexes, m_english, m_metric) != 0;
}

bool CDefaultUnitsDlg::WriteToolDefaults()
{
    const QString templatePath = CWorkspace::UserTemplateDatabasePath();
    if (!readable(templatePath)) {
        platform::MessageBox(LoadString(IDS_PROJECT_DB_MISSING));
        return false;
    }
    CProject* project = CurrentProject();
    CCorvexProjectDatabase* projectDb = project ? project->ProjectDatabase() : nullptr;
    {
        ProjectPointerScope pointer;
        CCorvexProjectDatabase templateDb;
        try {
            templateDb.UpdateProjDbNameInRegistry(templatePath);
            templateDb.Open_Database("PROJECT", 0, 0, "ODBC;", 0);
            WriteDefaults(templateDb);
        } catch (const CDBException& error) {
            ReportDatabaseError(error);
        }
        if (projectDb) {
            WriteDefaults(*projectDb);
            // The data source names the project's own file again.
            QString name = m_strProjectName;
            CCorvexGenericDatabase* catalogue = project->Workspace() ? project->Workspace()->GenericDatabase() : nullptr;
            const QString folder = catalogue ? catalogue->Get_path_from_project_name(name) : QString();
            if (!folder.isEmpty())
                templateDb.UpdateProjDbNameInRegistry(folder + QStringLiteral("/project.mdb"));
        }
    }
    return true;
}

void CDefaultUnitsDlg::OnOK()
{
    if (!m_ok->isEnabled())
        return;
    m_nSetToolDefault = m_toolDefault->isChecked() ? 1 : 0;
    if (!m_nSetToolDefault) {
        CProject* project = CurrentProject();
        if (project && project->ProjectDatabase())
            WriteDefaults(*project->ProjectDatabase());
        else
            platform::MessageBox(LoadString(IDS_DEFAULT_UNITS_NOT_SAVED));
        accept();
        return;
    }
    if (WriteToolDefaults())
        accept();
}

void CDefaultUnitsDlg::OnHelp()
{
    ShowHelp(LoadString(IDS_HELP_DEFAULT_UNITS));
}
