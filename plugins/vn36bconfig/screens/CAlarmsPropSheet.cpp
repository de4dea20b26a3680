/*
 * Builds the two-page alarm dialog of a VN36B: a summary grid that lists and deletes alarms, and a
 * form that adds, edits and deletes one. Both pages work on one alarm map; adding, replacing and
 * deleting go first to the project through StoreAlarms and then to the map, so a refused write
 * leaves the map as it was. The grid's Edit button leaves a name in the sheet and activates the
 * form, which reads it on activation. On the form the Update button carries state: its caption
 * tells whether a save adds or replaces, its enabled state whether edits are unsaved.
 */
#include "CAlarmsPropSheet.h"

#include "CComboBox.h"
#include "CEngineeringUnit.h"
#include "CNumericEdit.h"
#include "CSpreadSheet.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "DlcRecords.h"
#include "FieldRules.h"
#include "Help.h"
#include "MessageBox.h"
#include "NamedTreeItems.h"
#include "ProjectLookups.h"
#include "ProjectTables.h"
#include "ScheduleRules.h"
#include "ScreenHelpers.h"
#include "StoreScope.h"
#include "UnitView.h"
#include "VN36BBitmaps.h"
#include "VN36BPointSelection.h"
#include "VN36BStrings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36b {

using pluginkit::Named;

namespace {

using pluginkit::Converted;
using pluginkit::CSpreadSheet;
using pluginkit::SpreadCellType;

enum ConfigIds {
    IDC_TREE = 1016,
    IDC_CREATE = 1007,
    IDC_DELETE = 1020,
    IDC_NAME = 1008,
    IDC_DISABLE = 233,
    IDC_SOURCE = 1018,
    IDC_DEFAULT_UNIT = 1009,
    IDC_DISPLAY_UNIT = 1010,
    IDC_MIN_LABEL = 1025,
    IDC_MINIMUM = 1011,
    IDC_STATE = 1017,
    IDC_MIN_UNIT = 234,
    IDC_MAX_LABEL = 1026,
    IDC_MAXIMUM = 1012,
    IDC_MAX_UNIT = 235,
    IDC_PRE_DELAY = 1013,
    IDC_POST_DELAY = 1014,
    IDC_PRIORITY = 1015,
    IDC_UPDATE = 226,
    IDC_RESET = 1021,
};
// The grid has the same number, 1018, as IDC_SOURCE on the other page. The two widgets sit under
// different page windows, so an id has to be looked up within its page.
enum SummaryIds { IDC_SELECT_ALL = 1027, IDC_GRID = 1018, IDC_SUMMARY_DELETE = 1028 };
constexpr unsigned kAllUnitSystems = 6;
constexpr int kPriorities = 8;

// A limit as the edit shows it: with the decimals of the unit it is shown in.
QString LimitText(float value, int unit)
{
    // The number of decimals belongs to the unit shown, so a caller passes the unit the value is
    // already converted to, not the one it is stored in.
    return QString::number(double(value), 'f', int(CEngineeringUnit().GetPrecision(unsigned(unit))));
}
// Upper bound for the pre-delay and the post-delay alike, in the minutes the form labels them
// with. The bound itself is accepted: 500 passes, 501 is refused.
constexpr int kMaxDelay = 500;
// Row 0 holds the headings, so the single row of source data is row 1.
constexpr int kSourceRow = 1;
constexpr int kEditCol = 5;
constexpr int kSummaryEditCol = 10;

// Lists the units of the same type as the given one, which are the candidates a limit can be
// converted to for display.
QStringList UnitsOfGroup(int unit)
{
    CEngineeringUnit units;
    QStringList names;
    units.GetUnitsByGroup(kAllUnitSystems, units.GetUnitType(uint8_t(unit)), names);
    return names;
}

// Auto-default is switched off because Qt would otherwise let Enter in one of the line edits press
// a button of the dialog, such as Create or Delete.
QPushButton* Button(int id, const QString& text, QWidget* parent)
{
    auto* button = Named(new QPushButton(text, parent), id);
    button->setAutoDefault(false);
    return button;
}

// The field of a monitored point as the catalogue describes it, by the device's name and the field's alias.
NVFieldDetails FieldOf(int network, const QString& device, const QString& alias)
{
    // The source text may carry an object after a colon. "PLANT_1:ControlLoop_2" is cut to
    // "PLANT_1" before the lookup, and a text without a colon is used whole. An unknown controller
    // or alias yields default field details rather than an error.
    const std::optional<ControllerData> controller = pluginkit::ControllerNamed(network, device.section(QLatin1Char(':'), 0, 0));
    return controller ? pluginkit::CatalogueFieldByAlias(controller->Controller_Type, alias).value_or(NVFieldDetails())
                      : NVFieldDetails();
}

// Both pages call this while they are being built. A sheet of another type makes the cast null and
// keeps its buttons.
void DropOkButton(pluginkit::PropertySheet* sheet)
{
    if (auto* alarms = qobject_cast<CAlarmsPropSheet*>(sheet))
        alarms->KeepCloseAndHelp();
}
} // namespace

// --- the sheet ---

CAlarmsPropSheet::CAlarmsPropSheet(CVN36BConfigData& data, CVN36BContext& context, const QString& caption,
                                   QWidget* parent, int startPage)
    : pluginkit::PropertySheet(caption, parent, startPage), m_data(data), m_context(context),
      m_pSummary(std::make_unique<CAlarmSummary>(*this)), m_pConfig(std::make_unique<CAlarmConfig>(*this))
{
    // The order fixes the page numbers: Summary is 0 and Configure is 1. The Edit button of the
    // summary activates page 1 by number, so it has to change along with this order.
    AddPage(m_pSummary.get());
    AddPage(m_pConfig.get());
}

// The pages belong to members that are destroyed after this body runs but before the PropertySheet
// base. Taking them out here keeps the base from holding pointers to pages that are already gone.
CAlarmsPropSheet::~CAlarmsPropSheet()
{
    RemovePage(m_pConfig.get());
    RemovePage(m_pSummary.get());
}

// Runs the writes through StoreChange together with the alarms-changed flag. Callers touch the
// alarm map only after this returns true, which keeps the map and the project in step.
bool CAlarmsPropSheet::StoreAlarms(const std::function<bool()>& writes)
{
    return m_data.StoreChange(&CVN36BConfigData::m_bAlarmsChanged, writes);
}

void CAlarmsPropSheet::KeepCloseAndHelp()
{
    // Changes here are stored as they are made, so there is nothing left for an OK button to
    // confirm. Since both pages ask for this, it can run twice; deleting a null pointer does
    // nothing, and the cancel button is tested before use.
    delete Button(pluginkit::IDOK_BUTTON);
    if (QPushButton* cancel = Button(pluginkit::IDCANCEL_BUTTON))
        cancel->setText(LoadString(IDS_CLOSE));
}

// --- the Configure page ---

CAlarmConfig::CAlarmConfig(CAlarmsPropSheet& sheet)
    : pluginkit::PropertyPage(216, QStringLiteral("Configure")), m_sheet(sheet)
{
    SetHasHelp(true);
}

bool CAlarmConfig::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* window = Window();
    DropOkButton(Sheet());
    m_tree = Named(new pluginkit::CTreeCtrl(window), IDC_TREE);
    m_tree->setHeaderHidden(true);
    m_tree->setFixedWidth(180);
    m_tree->SetImageList(VN36BImageList(IDB_SCHEDULE_TREE));
    m_btnCreate = Button(IDC_CREATE, QStringLiteral("Create Alarm"), window);
    m_btnDelete = Button(IDC_DELETE, QStringLiteral("Delete Alarm"), window);
    m_edName = Named(new QLineEdit(window), IDC_NAME);
    pluginkit::ApplyTextRule(m_edName, pluginkit::LengthRule(kScheduleNameLength));
    m_btnDisable = Named(new QCheckBox(QStringLiteral("Disable This Alarm"), window), IDC_DISABLE);
    auto* source = new QGroupBox(QStringLiteral("Alarm Source"), window);
    m_grid = Named(new CSpreadSheet(source), IDC_SOURCE);
    m_grid->SetColumnCount(5);
    m_grid->SetRowCount(1);
    m_grid->SetRowHeadersShown(false);
    const char* headings[] = {"Object", "NV", "Field", "Engg Unit", ""};
    m_grid->SetRow(0);
    for (int c = 1; c <= 5; ++c) {
        m_grid->SetCol(c);
        m_grid->SetText(QString::fromLatin1(headings[c - 1]));
    }
    // Row -1 addresses the whole column, so the cell type set below holds for the data row and not
    // just for one current cell.
    m_grid->SetRow(-1);
    for (int c = 1; c <= 4; ++c) {
        m_grid->SetCol(c);
        m_grid->SetCellType(SpreadCellType::Static);
    }
    m_grid->SetCol(kEditCol);
    m_grid->SetCellType(SpreadCellType::Button);
    m_grid->SetButtonText(QStringLiteral("Edit"));
    const double widths[] = {20, 14, 16, 10, 7};
    for (int c = 1; c <= 5; ++c)
        m_grid->SetColWidth(c, widths[c - 1]);
    m_grid->setMinimumSize(600, 64);
    // Disabled for typing, yet not mere decoration: BuildAlarmFromFields reads this text back as
    // the unit the limits are stored in.
    m_edDefaultUnit = Named(new QLineEdit(source), IDC_DEFAULT_UNIT);
    m_edDefaultUnit->setEnabled(false);
    m_cbDisplayUnit = Named(new pluginkit::CComboBox(source), IDC_DISPLAY_UNIT);
    m_cbDisplayUnit->SetSorted(true);
    m_lblMinimum = Named(new QLabel(LoadString(IDS_MIN_LABEL_CLEARED), source), IDC_MIN_LABEL);
    m_lblMaximum = Named(new QLabel(QStringLiteral("Maximum Alarm Limit:"), source), IDC_MAX_LABEL);
    m_edMinimum = Named(new pluginkit::CNumericEdit(6, source), IDC_MINIMUM);
    m_edMaximum = Named(new pluginkit::CNumericEdit(6, source), IDC_MAXIMUM);
    m_cbState = Named(new pluginkit::CComboBox(source), IDC_STATE);
    // Whether this list is hidden is what tells a state point from an analog one; IsStatePoint
    // reads it, so the layout methods must keep it right.
    m_cbState->hide();
    m_stMinUnit = Named(new QLabel(source), IDC_MIN_UNIT);
    m_stMaxUnit = Named(new QLabel(source), IDC_MAX_UNIT);
    m_edPreDelay = Named(new QLineEdit(window), IDC_PRE_DELAY);
    m_edPostDelay = Named(new QLineEdit(window), IDC_POST_DELAY);
    for (QLineEdit* edit : {m_edPreDelay, m_edPostDelay})
        pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(0));
    m_cbPriority = Named(new pluginkit::CComboBox(window), IDC_PRIORITY);
    // Sorting is by text, which agrees with numeric order only while the priorities have one
    // digit. A priority 10 would be placed before 2.
    m_cbPriority->SetSorted(true);
    m_btnUpdate = Button(IDC_UPDATE, LoadString(IDS_UPDATE), window);
    m_btnUpdate->setEnabled(false);
    QPushButton* reset = Button(IDC_RESET, QStringLiteral("Reset"), window);

    auto* sourceLayout = new QGridLayout(source);
    sourceLayout->addWidget(m_grid, 0, 0, 1, 4);
    sourceLayout->addWidget(Named(new QLabel(QStringLiteral("Default Engg Unit:"), source), 228), 1, 0);
    sourceLayout->addWidget(m_edDefaultUnit, 1, 1);
    sourceLayout->addWidget(Named(new QLabel(QStringLiteral("Display Engg Unit:"), source), 237), 2, 0);
    sourceLayout->addWidget(m_cbDisplayUnit, 2, 1);
    sourceLayout->addWidget(m_lblMinimum, 3, 0);
    sourceLayout->addWidget(m_edMinimum, 3, 1);
    // The state list shares its grid cell with the minimum edit. ShowAnalogLayout and
    // ShowStateLayout show one and hide the other, so they don't overlap.
    sourceLayout->addWidget(m_cbState, 3, 1);
    sourceLayout->addWidget(m_stMinUnit, 3, 2);
    sourceLayout->addWidget(m_lblMaximum, 4, 0);
    sourceLayout->addWidget(m_edMaximum, 4, 1);
    sourceLayout->addWidget(m_stMaxUnit, 4, 2);
    sourceLayout->setColumnStretch(3, 1);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Alarm Name:"), window), 0, 0);
    form->addWidget(m_edName, 0, 1);
    form->addWidget(m_btnDisable, 0, 2, 1, 2);
    form->addWidget(source, 1, 0, 1, 4);
    form->addWidget(new QLabel(QStringLiteral("Pre-Delay Time:"), window), 2, 0);
    form->addWidget(m_edPreDelay, 2, 1);
    form->addWidget(Named(new QLabel(QStringLiteral("min"), window), 231), 2, 2);
    form->addWidget(new QLabel(QStringLiteral("Post-Delay Time:"), window), 3, 0);
    form->addWidget(m_edPostDelay, 3, 1);
    form->addWidget(Named(new QLabel(QStringLiteral("min"), window), 232), 3, 2);
    form->addWidget(Named(new QLabel(QStringLiteral("Alarm Priority:"), window), 230), 4, 0);
    form->addWidget(m_cbPriority, 4, 1);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_btnCreate);
    top->addWidget(m_btnDelete);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_btnUpdate);
    bottom->addWidget(reset);
    auto* right = new QVBoxLayout;
    right->addLayout(top);
    right->addLayout(form);
    right->addStretch();
    right->addLayout(bottom);
    auto* layout = new QHBoxLayout(window);
    layout->addWidget(m_tree);
    layout->addLayout(right, 1);

    connect(m_btnCreate, &QPushButton::clicked, this, &CAlarmConfig::OnCreateAlarm);
    connect(m_btnDelete, &QPushButton::clicked, this, &CAlarmConfig::OnDeleteAlarm);
    connect(m_btnUpdate, &QPushButton::clicked, this, &CAlarmConfig::OnUpdate);
    connect(reset, &QPushButton::clicked, this, &CAlarmConfig::OnResetButton);
    connect(m_grid, &CSpreadSheet::ButtonClicked, this, [this](int col, int row, int) { OnSourceButtonClicked(col, row); });
    connect(m_cbDisplayUnit, &QComboBox::activated, this, &CAlarmConfig::OnDisplayUnitChanged);
    connect(m_tree, &pluginkit::CTreeCtrl::SelChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem* previous, int action) {
                // Putting the old selection back below raises this signal again; the flag swallows
                // that second round, which would otherwise ask the user once more.
                if (m_revertingSelection)
                    return;
                // Selections made by the program, such as after a save, don't ask about unsaved
                // edits. A user's selection does, and a refusal puts the previous item back.
                if (action != pluginkit::CTreeCtrl::ByProgram && !MayDropEdits()) {
                    m_revertingSelection = true;
                    m_tree->SelectItem(previous);
                    m_revertingSelection = false;
                    return;
                }
                // A user change to no item still goes through and clears the form. The same change
                // made by the program is ignored, so the program can empty the selection without
                // wiping the fields.
                if (action != pluginkit::CTreeCtrl::ByProgram || item)
                    OnSelChangedTree(item);
            });
    // A click on the item that is already selected changes no selection, so it is handled here and
    // reloads the stored alarm. After a normal selection change Update is already disabled, so the
    // user isn't asked twice.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* clicked) {
        // A click whose selection change was refused leaves another item selected: nothing more.
        if (clicked != m_tree->GetSelectedItem() || !MayDropEdits())
            return;
        if (QTreeWidgetItem* item = m_tree->GetSelectedItem())
            ShowAlarm(FindAlarm(item->text(0)));
        SetUpdate(false, false);
    });
    // textEdited fires for typing but not for setText, so loading an alarm into the fields doesn't
    // count as an edit. The activated and clicked signals below are chosen for the same reason.
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{m_edName, m_edMinimum, m_edMaximum, m_edPreDelay,
                                                             m_edPostDelay})
        connect(edit, &QLineEdit::textEdited, this, [this] { m_btnUpdate->setEnabled(true); });
    for (QComboBox* list : std::initializer_list<QComboBox*>{m_cbPriority, m_cbState})
        connect(list, &QComboBox::activated, this, [this] { m_btnUpdate->setEnabled(true); });
    connect(m_btnDisable, &QCheckBox::clicked, this, [this] { m_btnUpdate->setEnabled(true); });

    ClearFields();
    // With no alarms the fields are locked and the button reads Save, so that the form has to be
    // opened with Create Alarm first.
    const bool none = m_sheet.Data().m_mapAlarms.empty();
    EnableFields(!none);
    if (none) {
        m_btnDelete->setEnabled(false);
        SetUpdate(true, false);
    }
    m_btnUpdate->setEnabled(false);
    return pluginkit::PropertyPage::OnInitDialog();
}

// Rebuilds the tree and the form from the map, because alarms may have been deleted on the Summary
// page since this page was last shown.
bool CAlarmConfig::OnSetActive()
{
    pluginkit::CWaitCursor wait;
    ClearFields();
    FillAlarmTree();
    if (!m_sheet.Data().m_mapAlarms.empty()) {
        ShowFirstAlarm();
        EnableFields(true);
    } else {
        EnableFields(false);
        SetUpdate(true, false);
        m_btnDelete->setEnabled(false);
    }
    // The alarm asked for by the summary's Edit button replaces the first one shown above. A name
    // that is no longer in the map finds nothing and leaves the first alarm on the form.
    if (const CAlarmInfo* shown = FindAlarm(m_sheet.m_strAlarmToShow); shown && !m_sheet.m_strAlarmToShow.isEmpty())
        ShowAlarm(shown);
    // This comes last because the steps above may have left the button enabled, and an enabled
    // button would make the next tree click ask about edits nobody made.
    m_btnUpdate->setEnabled(false);
    return pluginkit::PropertyPage::OnSetActive();
}

int CAlarmConfig::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP)
        platform::showHelp(m_sheet.Context().m_strHelpFile, LoadString(IDS_HELP_ALARMS));
    return pluginkit::PropertyPage::OnNotify(code);
}

// Compares the name inside the record, not the map key, and skips empty entries. The pointer
// belongs to the map: it is dead once OnUpdate replaces the record or a delete erases it.
CAlarmInfo* CAlarmConfig::FindAlarm(const QString& name) const
{
    for (const auto& [key, record] : m_sheet.Data().m_mapAlarms)
        if (record && record->szAlarmName == name)
            return record.get();
    return nullptr;
}

// Reading moves the grid's current cell, so code that sets a column or row itself can't count on
// it being the same after a call to this or to SetCell.
QString CAlarmConfig::Cell(int col) const
{
    m_grid->SetCol(col);
    m_grid->SetRow(kSourceRow);
    return m_grid->Text();
}

void CAlarmConfig::SetCell(int col, const QString& text)
{
    m_grid->SetCol(col);
    m_grid->SetRow(kSourceRow);
    m_grid->SetText(text);
}

// The caption is more than a label: OnUpdate compares it with the Update text to choose between
// replacing the current alarm and adding a new one. Change caption and mode together, through this
// method.
void CAlarmConfig::SetUpdate(bool save, bool enabled)
{
    m_btnUpdate->setText(LoadString(save ? IDS_SAVE : IDS_UPDATE));
    m_btnUpdate->setEnabled(enabled);
}

// An enabled Update button stands for unsaved edits. The question is asked only then, and with the
// button disabled the answer is yes without a dialog.
bool CAlarmConfig::MayDropEdits() const
{
    return !m_btnUpdate->isEnabled() ||
           platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
               platform::IDYES;
}

void CAlarmConfig::EnablePointSave()
{
    m_btnUpdate->setEnabled(true);
}

bool CAlarmConfig::IsStatePoint() const
{
    // Uses isHidden and not isVisible, because a widget also counts as not visible while its page
    // isn't shown, which would make an analog point look like a state point or the reverse.
    return !m_cbState->isHidden();
}

// Covers the input fields but not the tree, the state list or the Create, Delete and Update
// buttons; callers set those buttons themselves.
void CAlarmConfig::EnableFields(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_edName, m_btnDisable, m_grid, m_cbDisplayUnit,
                                                           m_edMinimum, m_edMaximum, m_edPreDelay, m_edPostDelay,
                                                           m_cbPriority})
        control->setEnabled(on);
}

void CAlarmConfig::ShowAnalogLayout()
{
    m_lblMinimum->setText(LoadString(IDS_MIN_LABEL));
    m_cbState->hide();
    for (QWidget* shown : std::initializer_list<QWidget*>{m_lblMaximum, m_edMaximum, m_edMinimum})
        shown->show();
    m_edDefaultUnit->setEnabled(false);
}

// The limit edits are hidden but keep their text, and OnUpdate still checks that it is a valid
// number. BuildAlarmFromFields later overwrites both limits with the value of the chosen state.
void CAlarmConfig::ShowStateLayout(const QStringList& states)
{
    m_lblMinimum->setText(LoadString(IDS_STATE_LABEL));
    m_edMinimum->hide();
    m_cbState->clear();
    m_cbState->addItems(states);
    m_cbState->setCurrentIndex(states.isEmpty() ? -1 : 0);
    m_cbState->show();
    m_lblMaximum->hide();
    m_edMaximum->hide();
    m_edDefaultUnit->setEnabled(false);
}

// Brings the form back to the values of a new alarm in the analog layout. It leaves
// m_strCurrentAlarm, m_nDisplayUnit, m_nFieldIndex and the Update button as they are, so callers
// deal with these separately.
void CAlarmConfig::ClearFields()
{
    m_edPreDelay->setText(QStringLiteral("5"));
    m_edPostDelay->setText(QStringLiteral("0"));
    // Zero rather than empty, because OnUpdate refuses empty limits even for a state point, where
    // the user can't see these edits.
    m_edMinimum->setText(QStringLiteral("0"));
    m_edMaximum->setText(QStringLiteral("0"));
    m_stMinUnit->clear();
    m_stMaxUnit->clear();
    m_cbPriority->clear();
    for (int p = 1; p <= kPriorities; ++p)
        m_cbPriority->addItem(QString::number(p));
    m_cbPriority->setCurrentIndex(0);
    // Kept equal to the entry selected above, so the fallback in BuildAlarmFromFields doesn't
    // bring in the priority of the alarm shown before.
    m_nLoadedPriority = 1;
    m_btnDisable->setChecked(false);
    m_cbDisplayUnit->clear();
    m_edName->setFocus();
    m_edName->clear();
    for (int col = 1; col <= 4; ++col)
        SetCell(col, QString());
    m_edDefaultUnit->clear();
    m_lblMinimum->setText(LoadString(IDS_MIN_LABEL_CLEARED));
    m_cbState->hide();
    for (QWidget* shown : std::initializer_list<QWidget*>{m_lblMaximum, m_edMaximum, m_edMinimum})
        shown->show();
    m_edDefaultUnit->setEnabled(false);
}

void CAlarmConfig::FillAlarmTree()
{
    m_tree->clear();
    for (const auto& [name, record] : m_sheet.Data().m_mapAlarms)
        if (record)
            m_tree->InsertItem(record->szAlarmName, 0, 0, nullptr, pluginkit::CTreeCtrl::InsertAt::Sorted);
}

// An empty old name adds an item and an empty new name removes one. The map has to be changed
// first, because the item is loaded at once and its record is looked up there by name.
void CAlarmConfig::UpdateTreeItem(const QString& oldName, const QString& newName)
{
    if (QTreeWidgetItem* item = ReplaceNamedItem(m_tree, oldName, newName, 0))
        OnSelChangedTree(item);
}

// "First" is the top item of the sorted tree, not the first map entry. With an empty tree the
// fields stay cleared.
void CAlarmConfig::ShowFirstAlarm()
{
    ClearFields();
    if (m_tree->topLevelItemCount() > 0)
        ShowAlarm(FindAlarm(m_tree->topLevelItem(0)->text(0)));
}

void CAlarmConfig::OnSelChangedTree(QTreeWidgetItem* item)
{
    if (!item) {
        ClearFields();
        return;
    }
    if (const CAlarmInfo* record = FindAlarm(item->text(0))) {
        m_strCurrentAlarm = record->szAlarmName;
        ShowAlarm(record);
    }
    // The form now matches the stored record, so the button goes back to Update and disabled. This
    // also ends a Create that the user agreed to abandon.
    SetUpdate(false, false);
}

// Loads a record in stages on top of cleared fields: name and units first, then the monitored
// point, then limits, delays and priority. The early returns therefore leave the later fields at
// the values ClearFields gave them. A null record just clears the form.
void CAlarmConfig::ShowAlarm(const CAlarmInfo* shown)
{
    ClearFields();
    if (!shown)
        return;
    CAlarmInfo& record = const_cast<CAlarmInfo&>(*shown);  // the resolved names are kept in the record
    m_edName->setText(record.szAlarmName);
    // Keeps the name under which the alarm is stored. The name edit may be changed afterwards, and
    // saving a rename or deleting needs the old name.
    m_strCurrentAlarm = record.szAlarmName;
    m_btnDisable->setChecked(record.uchDisable == 1);
    CEngineeringUnit units;
    const QString systemUnit = units.GetUnitName(record.nSysUnits);
    const QString displayUnit = units.GetUnitName(record.nDisplayUnit);
    m_cbDisplayUnit->addItems(UnitsOfGroup(record.nSysUnits));
    m_edDefaultUnit->setText(systemUnit);
    m_cbDisplayUnit->SelectString(0, displayUnit);
    if (!displayUnit.isEmpty() && displayUnit != LoadString(IDS_NOT_ASSIGNED)) {
        m_stMinUnit->setText(displayUnit);
        m_stMaxUnit->setText(displayUnit);
    }
    m_nDisplayUnit = record.nDisplayUnit;
    // Limits are stored in the system unit. They are converted only when the display unit list has
    // a selection; otherwise they are shown as stored, with the decimals of the system unit.
    const bool converted = m_cbDisplayUnit->currentIndex() >= 0;
    const int to = units.GetUnitIndex(m_cbDisplayUnit->currentText());
    const float minimum = converted ? Converted(record.fMinimum, record.nSysUnits, to) : record.fMinimum;
    const float maximum = converted ? Converted(record.fMaximum, record.nSysUnits, to) : record.fMaximum;
    // Node 0 means that no controller is recorded, so there are no names to resolve. The source
    // cells stay blank, and ValidateFields refuses a save until a point is chosen.
    if (record.nNodeID == 0)
        return;
    const int network = m_sheet.Context().m_CurrentController.Network_ID;
    const PointNames names =
        ResolvePointNames(network, record.nSubnetID, record.nNodeID, record.ushNvIndex, record.ushNvFieldIndex);
    // The record holds indexes, and the names are looked up from them. Resolving them on each
    // display picks up the names the project has now.
    record.strDeviceName = names.controller;
    record.strNVName = names.nv;
    record.strFieldName = names.fieldAlias;
    QString object = names.controller;
    // A point on an object of a VN36C is shown as "controller:object", for example
    // "PLANT_1:ControlLoop_2". An object number without a name ends the loading here, before the
    // source cells are filled.
    if (names.type == ctype::VN36C && record.ushObjectId != 0)
        if (const VN36CObjectTable* table = m_sheet.Context().ObjectTable(names.controller)) {
            const QString objectName = table->GetObjectName(record.ushObjectId);
            if (objectName.isEmpty())
                return;
            object += QLatin1Char(':') + objectName;
        }
    SetCell(1, object);
    SetCell(2, record.strNVName);
    SetCell(3, record.strFieldName);
    SetCell(4, systemUnit);
    const NVFieldDetails field = FieldOf(network, names.controller, record.strFieldName);
    if (pluginkit::IsStateField(field.FieldDataType)) {
        ShowStateLayout(pluginkit::StateNames(field));
        // A state alarm has a single value, stored alike in both limits, so the minimum is enough
        // to find the state's name.
        m_cbState->SelectString(0, pluginkit::StateName(field, int(record.fMinimum)));
        m_cbDisplayUnit->SelectString(0, LoadString(IDS_NOT_ASSIGNED));
        m_stMinUnit->clear();
        m_stMaxUnit->clear();
    } else {
        ShowAnalogLayout();
        const int shownUnit = converted ? to : record.nSysUnits;
        m_edMinimum->setText(LimitText(minimum, shownUnit));
        m_edMaximum->setText(LimitText(maximum, shownUnit));
    }
    m_edPreDelay->setText(QString::number(record.nPreDelay));
    m_edPostDelay->setText(QString::number(record.nPostDelay));
    // The selection is dropped first so that a stored priority missing from the list shows as
    // nothing instead of as 1. A stored 0, for example, leaves the list unselected, and
    // m_nLoadedPriority carries the 0 through the next save.
    m_cbPriority->setCurrentIndex(-1);
    m_cbPriority->SelectString(0, QString::number(record.uchPriority));
    m_nLoadedPriority = record.uchPriority;
    // The grid shows the field's alias but not its index, so the index is kept here for
    // BuildAlarmFromFields.
    m_nFieldIndex = record.ushNvFieldIndex;
    m_btnCreate->setEnabled(true);
    m_btnDelete->setEnabled(true);
}

// Turns the form into a new record without touching the map or the project, so the caller can drop
// it when the store is refused. It expects the fields to have passed the checks in OnUpdate, since
// the text conversions here give 0 for bad input without telling.
std::unique_ptr<CAlarmInfo> CAlarmConfig::BuildAlarmFromFields()
{
    auto record = std::make_unique<CAlarmInfo>();
    record->szAlarmName = m_edName->text();
    record->uchDisable = m_btnDisable->isChecked() ? 1 : 0;
    CEngineeringUnit units;
    const bool state = IsStatePoint();
    float minimum = m_edMinimum->text().toFloat();
    float maximum = m_edMaximum->text().toFloat();
    if (!state && m_cbDisplayUnit->currentIndex() >= 0) {
        // The exact inverse of the conversion shown, rounded nowhere: 1200 cfm typed shows as 1200
        // again, not as the 1199 of 566 L/s.
        const pluginkit::UnitView view = pluginkit::UnitView::Between(units.GetUnitIndex(m_edDefaultUnit->text()),
                                                                      units.GetUnitIndex(m_cbDisplayUnit->currentText()));
        // Goes from the display unit back to the system unit: 1200 typed in cfm with L/s as the
        // default unit is stored as about 566.34, not as 566.
        minimum = float(view.Native(minimum));
        maximum = float(view.Native(maximum));
    }
    record->fMinimum = minimum;
    record->fMaximum = maximum;
    record->nPreDelay = m_edPreDelay->text().toInt();
    record->nPostDelay = m_edPostDelay->text().toInt();
    // A stored priority outside 1-8 that was not changed stays.
    record->uchPriority = uint8_t(m_cbPriority->currentIndex() >= 0 ? m_cbPriority->currentText().toInt()
                                                                    : m_nLoadedPriority);
    record->strDeviceName = Cell(1).section(QLatin1Char(':'), 0, 0);
    record->strNVName = Cell(2);
    record->strFieldName = Cell(3);
    const QString unitText = Cell(4);
    const int network = m_sheet.Context().m_CurrentController.Network_ID;
    // A name that isn't in the project gives an empty controller record, whose subnet, node and
    // type are then copied below.
    const ControllerData device = pluginkit::ControllerNamed(network, record->strDeviceName).value_or(ControllerData());
    const NetworkVariableDetails nv =
        pluginkit::CatalogueNV(device.Controller_Type, record->strNVName).value_or(NetworkVariableDetails());
    record->nSubnetID = device.Subnet_ID;
    record->nNodeID = device.Controller_ID;
    // Comes from the last ShowAlarm or point selection, whichever ran later, and so belongs to the
    // alias in the grid.
    record->ushNvFieldIndex = uint16_t(m_nFieldIndex);
    record->ushNvIndex = uint16_t(nv.NV_Index);
    record->ushDeviceID = uint16_t(device.Controller_Type);
    const NVFieldDetails field = FieldOf(network, record->strDeviceName, record->strFieldName);
    // The object number is taken from the catalogue's description of the field, not from the part
    // after the colon in the grid.
    record->ushObjectId = uint16_t(field.ObjectID);
    // A state's number replaces whatever the hidden limit edits held: a state with the value 2 is
    // stored as minimum 2 and maximum 2. A text that matches no state is stored as 0.
    if (pluginkit::IsStateField(field.FieldDataType) && m_cbState->currentIndex() >= 0)
        record->fMinimum = record->fMaximum = float(pluginkit::StateValue(field, m_cbState->currentText()).value_or(0));
    record->nNVFieldDataType = pluginkit::StoredFieldDataType(field.FieldDataType);
    // State points have no unit, so both unit members keep the defaults of a new record. For an
    // analog point an empty display list is stored as kNoUnit.
    if (!state) {
        record->nSysUnits = units.GetUnitIndex(unitText);
        record->nDisplayUnit =
            m_cbDisplayUnit->currentText().isEmpty() ? kNoUnit : units.GetUnitIndex(m_cbDisplayUnit->currentText());
    }
    return record;
}

// Stops at the first problem, shows its message and returns false. The limits are checked as
// typed, in the display unit and before conversion. Both range ends are allowed, and so is a
// minimum equal to the maximum.
bool CAlarmConfig::ValidateFields(double minimum, double maximum, long pre, long post)
{
    const QString name = m_edName->text();
    // Shows the message and gives false, so that a check can report and leave in one statement.
    const auto refuse = [](int id, unsigned type = platform::MB_OK) {
        platform::MessageBox(LoadString(id), type);
        return false;
    };
    if (name.isEmpty()) {
        m_edName->setFocus();
        return refuse(IDS_ALARM_NAME_EMPTY);
    }
    if (!IsValidScheduleName(name)) {
        m_edName->setFocus();
        return refuse(IDS_ALARM_NAME_INVALID);
    }
    // An empty field cell means that no point has been selected yet; the point selection fills
    // this cell along with the others.
    if (Cell(3).isEmpty())
        return refuse(IDS_NO_POINT, platform::MB_OK | platform::MB_ICONWARNING);
    if (minimum < -kOverrideLimit || minimum > kOverrideLimit)
        return refuse(IDS_MIN_RANGE);
    if (maximum < -kOverrideLimit || maximum > kOverrideLimit)
        return refuse(IDS_MAX_RANGE);
    if (minimum > maximum)
        return refuse(IDS_MAX_BELOW_MIN);
    if (pre < 0 || pre > kMaxDelay)
        return refuse(IDS_PRE_DELAY);
    if (post < 0 || post > kMaxDelay)
        return refuse(IDS_POST_DELAY);
    return true;
}

// Saves in a fixed order: the texts are checked and parsed, the name is tested against the map,
// the project is written, and only then do the map and the tree change. A failure at any step
// leaves the typed fields on the form for another try.
void CAlarmConfig::OnUpdate()
{
    const std::pair<QLineEdit*, int> required[] = {{m_edMinimum, IDS_MIN_EMPTY},
                                                   {m_edMaximum, IDS_MAX_EMPTY},
                                                   {m_edPreDelay, IDS_PRE_DELAY},
                                                   {m_edPostDelay, IDS_POST_DELAY}};
    for (const auto& [edit, message] : required)
        if (edit->text().isEmpty()) {
            platform::MessageBox(LoadString(message), message == IDS_MIN_EMPTY || message == IDS_MAX_EMPTY
                                                          ? platform::MB_OK | platform::MB_ICONWARNING
                                                          : platform::MB_OK);
            return;
        }
    bool ok[4] = {};
    const double minimum = m_edMinimum->text().toDouble(&ok[0]);
    const double maximum = m_edMaximum->text().toDouble(&ok[1]);
    const long pre = m_edPreDelay->text().toLong(&ok[2]);
    const long post = m_edPostDelay->text().toLong(&ok[3]);
    // Catches text that isn't a whole number of the expected kind, and delays too large for a
    // long. Without it such input would go on as 0 and pass the range checks.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3]) {
        platform::MessageBox(LoadString(IDS_ENTER_NUMBER), platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    if (!ValidateFields(minimum, maximum, pre, post))
        return;
    CAlarmInfoMap& alarms = m_sheet.Data().m_mapAlarms;
    const QString name = m_edName->text();
    // The caption decides the mode: Update replaces the alarm named in m_strCurrentAlarm, Save
    // adds a new one.
    if (m_btnUpdate->text() == LoadString(IDS_UPDATE)) {
        // A name counts as taken only when another alarm has it. With "A" loaded, saving as "A"
        // passes, while renaming it to "B" is refused if "B" exists.
        if (auto taken = alarms.find(name);
            taken != alarms.end() && taken->second && taken->second->szAlarmName != m_strCurrentAlarm) {
            platform::MessageBox(LoadString(IDS_ALARM_EXISTS), platform::MB_OK | platform::MB_ICONWARNING);
            m_edName->setFocus();
            return;
        }
        std::unique_ptr<CAlarmInfo> record = BuildAlarmFromFields();
        const QString key = m_strCurrentAlarm;
        if (!m_sheet.StoreAlarms([&] {
                // The last argument is the old name for a rename and empty when the name is
                // unchanged. The message part runs only when the write fails.
                return UpdateAlarm(m_sheet.Context().m_lControllerIndex, record.get(), key == name ? QString() : key) ||
                       pluginkit::RefuseStore(name, LoadString(IDS_ALARM_UPDATE_FAILED));
            }))
            return;
        // Erased under the old name and inserted under the new one, so a rename leaves no stale
        // entry and the key stays equal to the alarm's name. This frees the old record, so the
        // pointer to the new one is taken from the map right after.
        alarms.erase(key);
        CAlarmInfo* stored = (alarms[name] = std::move(record)).get();
        UpdateTreeItem(key, name);
        ShowAlarm(stored);
        m_strCurrentAlarm = name;
    } else {
        // Adding refuses a name already used and stops at kAlarmLimit alarms. When both apply, the
        // message about the name is shown.
        if (alarms.count(name) || alarms.size() >= size_t(kAlarmLimit)) {
            platform::MessageBox(LoadString(alarms.count(name) ? IDS_ALARM_EXISTS : IDS_ALARM_LIMIT),
                                 platform::MB_OK | platform::MB_ICONWARNING);
            m_edName->setFocus();
            return;
        }
        std::unique_ptr<CAlarmInfo> record = BuildAlarmFromFields();
        if (!m_sheet.StoreAlarms([&] {
                return AddAlarm(m_sheet.Context().m_CurrentController.Network_ID, m_sheet.Context().m_lControllerIndex,
                                record.get()) ||
                       pluginkit::RefuseStore(name, LoadString(IDS_ALARM_SAVE_FAILED));
            }))
            return;
        alarms[name] = std::move(record);
        // The record is already in the map at this point, which the tree update needs to load the
        // new item.
        UpdateTreeItem(QString(), name);
        m_strCurrentAlarm = name;
    }
    SetUpdate(false, false);
    // Create and Delete were switched off while the new alarm was being entered; a successful save
    // turns them on again.
    m_btnCreate->setEnabled(true);
    m_btnDelete->setEnabled(true);
}

void CAlarmConfig::OnDeleteAlarm()
{
    // The project row goes by m_strCurrentAlarm and the map entry by this text. After an alarm is
    // loaded the two are equal until someone types in the name edit, which enables Update; that
    // state is passed to MayDelete as the sign of unsaved edits.
    const QString name = m_edName->text();
    if (!pluginkit::MayDelete(name, m_btnUpdate->isEnabled(), LoadString(IDS_ALARM_NOT_SELECTED),
                              LoadString(IDS_ALARM_SAVE_FIRST), LoadString(IDS_ALARM_CONFIRM)))
        return;
    CAlarmInfoMap& alarms = m_sheet.Data().m_mapAlarms;
    // An empty key would delete every alarm of the VN36B.
    if (m_strCurrentAlarm.isEmpty()) {
        platform::MessageBox(LoadString(IDS_ALARM_DELETE_FAILED), platform::MB_OK);
    } else if (m_sheet.StoreAlarms([&] {
                   return DeleteAlarm(m_sheet.Context().m_lControllerIndex, m_strCurrentAlarm) ||
                          pluginkit::RefuseStore(m_strCurrentAlarm, LoadString(IDS_ALARM_DELETE_FAILED));
               }) &&
               alarms.erase(name)) {
        UpdateTreeItem(name, QString());
        ShowFirstAlarm();
    }
    // With the last alarm gone the form goes back to the locked state it has for an empty list,
    // and Create Alarm is the way out.
    if (alarms.empty()) {
        EnableFields(false);
        SetUpdate(true, false);
        m_btnDelete->setEnabled(false);
    }
}

void CAlarmConfig::OnCreateAlarm()
{
    // Save mode with the button already enabled, so the blank alarm counts as an unsaved edit and
    // picking another one in the tree asks first.
    SetUpdate(true, true);
    EnableFields(true);
    ClearFields();
    // Blocks a second Create and a Delete while the new alarm isn't stored. Saving it or loading
    // another alarm lifts the block.
    m_btnCreate->setEnabled(false);
    m_btnDelete->setEnabled(false);
}

// Gives a blank form in Save mode, as Create does, and doesn't reload the alarm that was shown.
// The Create and Delete buttons keep their state.
void CAlarmConfig::OnResetButton()
{
    SetUpdate(true, true);
    EnableFields(true);
    ClearFields();
}

// Lets the user pick the monitored point, starting from the present one, and changes nothing if
// the dialog is cancelled. Afterwards it rebuilds the units and the layout for the kind of field
// chosen. The limit texts are not converted: digits typed before now count in the new point's
// display unit.
void CAlarmConfig::OnSourceButtonClicked(int col, int)
{
    if (col != kEditCol)
        return;
    CSelectPointDlg select(m_sheet.Context(), this, Window());
    select.m_nMode = CSelectPointDlg::AlarmPoint;
    select.m_strObject = Cell(1);
    select.m_strNV = Cell(2);
    select.m_strField = Cell(3);
    if (select.DoModal() != QDialog::Accepted)
        return;
    m_btnUpdate->setEnabled(true);
    SetCell(1, select.m_strObject);
    SetCell(2, select.m_strNV);
    SetCell(3, select.m_strField);
    SetCell(4, select.m_strDefaultUnit);
    m_edDefaultUnit->setText(select.m_strDefaultUnit);
    m_nFieldIndex = select.m_nFieldIndex;
    CEngineeringUnit units;
    m_cbDisplayUnit->setEnabled(!select.m_strDisplayUnit.isEmpty());
    if (!select.m_strDisplayUnit.isEmpty())
        m_nDisplayUnit = units.GetUnitIndex(select.m_strDisplayUnit);
    const NVFieldDetails field =
        FieldOf(m_sheet.Context().m_CurrentController.Network_ID, select.m_strObject, select.m_strField);
    // The old units belong to the previous point's group, so they are removed before the kind of
    // the new field is looked at.
    m_cbDisplayUnit->clear();
    if (pluginkit::IsStateField(field.FieldDataType)) {
        ShowStateLayout(pluginkit::StateNames(field));
        m_cbDisplayUnit->setEnabled(false);
        m_edDefaultUnit->clear();
        m_stMinUnit->clear();
        m_stMaxUnit->clear();
        return;
    }
    ShowAnalogLayout();
    const int systemUnit = units.GetUnitIndex(m_edDefaultUnit->text());
    // Without a unit there is nothing to convert, so the unit list is locked and left empty.
    // BuildAlarmFromFields then takes the limits as typed and stores kNoUnit as the display unit.
    if (systemUnit == kNoUnit) {
        m_cbDisplayUnit->setEnabled(false);
        m_edDefaultUnit->clear();
        m_stMinUnit->clear();
        m_stMaxUnit->clear();
        return;
    }
    m_cbDisplayUnit->addItems(UnitsOfGroup(systemUnit));
    if (const QString display = units.GetUnitName(m_nDisplayUnit); !display.isEmpty()) {
        m_cbDisplayUnit->SelectString(0, display);
        m_stMinUnit->setText(display);
        m_stMaxUnit->setText(display);
    }
}

// Converts the limits on the form to the newly chosen unit: 0 and 100 in °C become 32 and 212 in
// °F. An empty edit is converted as 0. Choosing the "not assigned" entry leaves limits and labels
// alone.
void CAlarmConfig::OnDisplayUnitChanged()
{
    m_btnUpdate->setEnabled(true);
    const QString chosen = m_cbDisplayUnit->currentText();
    if (chosen.isEmpty() || chosen == LoadString(IDS_NOT_ASSIGNED))
        return;
    CEngineeringUnit units;
    const int to = units.GetUnitIndex(chosen);
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{m_edMinimum, m_edMaximum})
        edit->setText(LimitText(Converted(edit->text().toFloat(), m_nDisplayUnit, to), to));
    // Set after the loop, because both edits still have to be converted from the previous unit.
    // From here on it names the unit the texts are in, ready for the next change.
    m_nDisplayUnit = to;
    m_stMinUnit->setText(chosen);
    m_stMaxUnit->setText(chosen);
}

// --- the Summary page ---

CAlarmSummary::CAlarmSummary(CAlarmsPropSheet& sheet)
    : pluginkit::PropertyPage(226, QStringLiteral("Summary")), m_sheet(sheet)
{
    SetHasHelp(true);
}

bool CAlarmSummary::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* window = Window();
    DropOkButton(Sheet());
    m_btnSelectAll = Named(new QCheckBox(QStringLiteral("Select All"), window), IDC_SELECT_ALL);
    m_grid = Named(new CSpreadSheet(window), IDC_GRID);
    m_grid->SetColumnCount(10);
    m_grid->SetRowHeadersShown(false);
    const char* headings[] = {"",          "Alarm Name", "Priority",        "Min Limit", "Max Limit",
                              "Pre-Delay", "Post-Delay", "Engg Unit/State", "Status",    ""};
    m_grid->SetRow(0);
    for (int c = 1; c <= 10; ++c) {
        m_grid->SetCol(c);
        m_grid->SetText(QString::fromLatin1(headings[c - 1]));
    }
    // The types are set for whole columns, since the grid has its rows removed and added again on
    // each fill.
    m_grid->SetRow(-1);
    m_grid->SetCol(1);
    m_grid->SetCellType(SpreadCellType::CheckBox);
    for (int c = 2; c <= 9; ++c) {
        m_grid->SetCol(c);
        m_grid->SetCellType(SpreadCellType::Static);
    }
    m_grid->SetCol(kSummaryEditCol);
    m_grid->SetCellType(SpreadCellType::Button);
    m_grid->SetButtonText(QStringLiteral("Edit"));
    const double widths[] = {3, 18, 7, 11, 11, 8, 9, 14, 8, 6};
    for (int c = 1; c <= 10; ++c)
        m_grid->SetColWidth(c, widths[c - 1]);
    m_grid->setMinimumSize(840, 320);
    QPushButton* remove = Button(IDC_SUMMARY_DELETE, QStringLiteral("Delete"), window);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(remove);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(m_btnSelectAll);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);
    connect(m_btnSelectAll, &QCheckBox::clicked, this, &CAlarmSummary::OnSelectAll);
    connect(remove, &QPushButton::clicked, this, &CAlarmSummary::OnDelete);
    connect(m_grid, &CSpreadSheet::ButtonClicked, this, [this](int col, int row, int) { OnEditButtonClicked(col, row); });
    FillGrid();
    return pluginkit::PropertyPage::OnInitDialog();
}

bool CAlarmSummary::OnSetActive()
{
    {
        // The inner block ends the wait cursor before the base class handles the activation.
        pluginkit::CWaitCursor wait;
        FillGrid();
    }
    return pluginkit::PropertyPage::OnSetActive();
}

int CAlarmSummary::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP)
        platform::showHelp(m_sheet.Context().m_strHelpFile, LoadString(IDS_HELP_ALARM_SUMMARY));
    return pluginkit::PropertyPage::OnNotify(code);
}

// Rebuilds the grid from the map, in key order, which also drops the ticks. It writes the resolved
// point names back into the records, as ShowAlarm does.
void CAlarmSummary::FillGrid()
{
    m_btnSelectAll->setChecked(false);
    // Removing the rows clears the old cells. The helper below skips empty texts, so a reused row
    // could otherwise keep text from another alarm.
    m_grid->SetRowCount(0);
    CEngineeringUnit units;
    const int network = m_sheet.Context().m_CurrentController.Network_ID;
    int row = 0;
    // Captures the row by reference, so it follows the counter as the loop moves on.
    const auto set = [this, &row](int col, const QString& text) {
        if (text.isEmpty())
            return;
        m_grid->SetCol(col);
        m_grid->SetRow(row);
        m_grid->SetText(text);
    };
    for (const auto& [key, record] : m_sheet.Data().m_mapAlarms) {
        if (!record)
            continue;
        // Raised before the cells are filled, so the first alarm lands in row 1, below the
        // headings. Skipped empty entries use up no row.
        m_grid->SetRowCount(++row);
        set(1, QStringLiteral("0"));
        set(2, record->szAlarmName);
        set(3, QString::asprintf("%d", record->uchPriority));
        // A field the catalogue gives no kind but a unit with conversions (a temperature, a flow)
        // holds a number too: its limits show, not "N/A".
        const bool analog = record->nNVFieldDataType == 1 || record->nNVFieldDataType == 2 ||
                            record->nNVFieldDataType == 3 || record->nNVFieldDataType == 6 ||
                            (record->nNVFieldDataType == 0 && record->nSysUnits != kNoUnit &&
                             UnitsOfGroup(record->nSysUnits).size() > 1);
        // Shown in the display unit with four decimals whatever the unit, so a limit of 566 reads
        // 566.0000 here, while the Configure page uses the unit's own decimals.
        for (auto [col, value] : {std::pair{4, record->fMinimum}, std::pair{5, record->fMaximum}})
            set(col, analog ? QString::asprintf("%02.4f", double(Converted(value, record->nSysUnits,
                                                                           record->nDisplayUnit)))
                            : QStringLiteral("N/A"));
        set(6, QString::asprintf("%d", record->nPreDelay));
        set(7, QString::asprintf("%d", record->nPostDelay));
        // An alarm without a controller keeps its unit or state cell blank.
        if (record->nNodeID != 0) {
            const PointNames names = ResolvePointNames(network, record->nSubnetID, record->nNodeID,
                                                       record->ushNvIndex, record->ushNvFieldIndex);
            record->strDeviceName = names.controller;
            record->strNVName = names.nv;
            record->strFieldName = names.fieldAlias;
            const NVFieldDetails field = FieldOf(network, names.controller, names.fieldAlias);
            set(8, pluginkit::IsStateField(field.FieldDataType) ? pluginkit::StateName(field, int(record->fMinimum))
                                                    : units.GetUnitName(record->nDisplayUnit));
        }
        set(9, record->uchDisable == 1 ? QStringLiteral("Disabled") : QStringLiteral("Enabled"));
    }
}

// Writes the same "1" and "0" that OnDelete reads as ticked and not ticked.
void CAlarmSummary::OnSelectAll()
{
    m_grid->SetCol(1);
    for (int row = 1; row <= m_grid->RowCount(); ++row) {
        m_grid->SetRow(row);
        m_grid->SetText(m_btnSelectAll->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void CAlarmSummary::OnDelete()
{
    // The names are collected before anything is deleted, so the confirmation covers a fixed list
    // and the deletion doesn't depend on the grid.
    QStringList ticked;
    for (int row = 1; row <= m_grid->RowCount(); ++row) {
        m_grid->SetRow(row);
        m_grid->SetCol(1);
        if (m_grid->Text() != QLatin1String("1"))
            continue;
        m_grid->SetCol(2);
        // An empty name would delete every alarm: the rest is left alone.
        if (m_grid->Text().isEmpty())
            break;
        ticked << m_grid->Text();
    }
    if (ticked.isEmpty() ||
        platform::MessageBox(LoadString(IDS_ALARM_CONFIRM), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES)
        return;
    // The ticked alarms go together, or none of them.
    const bool deleted = m_sheet.StoreAlarms([&] {
        // The first failure ends the loop and hands the refusal to StoreAlarms, so the remaining
        // names aren't tried.
        for (const QString& name : std::as_const(ticked))
            if (!DeleteAlarm(m_sheet.Context().m_lControllerIndex, name))
                return pluginkit::RefuseStore(name, LoadString(IDS_SUMMARY_DELETE_FAILED));
        return true;
    });
    if (deleted)
        for (const QString& name : std::as_const(ticked))
            m_sheet.Data().m_mapAlarms.erase(name);
    // Runs after a refusal too: the alarms are then still listed, but their ticks are gone and
    // have to be set again.
    FillGrid();
}

void CAlarmSummary::OnEditButtonClicked(int col, int row)
{
    if (col != kSummaryEditCol)
        return;
    m_grid->SetCol(2);
    m_grid->SetRow(row);
    const QString name = m_grid->Text();
    // Guards against a row whose alarm is blank or no longer in the map; the page then stays where
    // it is.
    if (name.isEmpty() || !m_sheet.Data().m_mapAlarms.count(name))
        return;
    // Has to be set before the page change, because the Configure page reads it while it is being
    // activated.
    m_sheet.m_strAlarmToShow = name;
    m_sheet.SetActivePage(1);
}

} // namespace vn36b
