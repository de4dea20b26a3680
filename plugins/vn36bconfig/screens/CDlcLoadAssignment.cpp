/*
 * Edits the loads of the demand-limit sheet one at a time: name, shedding method and times,
 * assigned objects and an override condition shown in a one-row grid. The load number selects the
 * entry of m_aLoads; before it changes, SaveControlsToLoad checks and writes the shown load, then
 * ResetControls and LoadLoadToControls bring in the next. Leaving the page saves the shown load in
 * the same way. m_loading is raised while code writes to the controls, so OnCommand does not react
 * to it. Object lists and override points change in the sheet's memory at once, but reach storage
 * in StoreLoadObjects.
 */
#include "CDlcLoadAssignment.h"

#include "CComboBox.h"
#include "CDlcPropertySheet.h"
#include "CEngineeringUnit.h"
#include "CListBox.h"
#include "CSelectLoadObjectDlg.h"
#include "CSpinButtonCtrl.h"
#include "CSpreadSheet.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "DataExchange.h"
#include "DlcLoadObjects.h"
#include "FieldRules.h"
#include "Help.h"
#include "MessageBox.h"
#include "ProjectLookups.h"
#include "ScreenHelpers.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "VN36BPointSelection.h"
#include "VN36BStrings.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace vn36b {

using pluginkit::Named;

namespace {
using pluginkit::CSpreadSheet;
using pluginkit::SpreadCellType;

enum ControlId {
    IDC_SHED_METHOD = 1001,
    IDC_MAX_SHED_UNIT = 1002,
    IDC_MAX_SHED_LABEL = 1003,
    IDC_LOAD_NAME = 1004,
    IDC_MIN_SHED = 1005,
    IDC_MAX_SHED = 1006,
    IDC_MIN_ON = 1007,
    IDC_OVERRIDE_GRID = 1008,
    IDC_OVERRIDE = 1009,
    IDC_OBJECTS = 1013,
    IDC_SELECT_OBJECT = 1017,
    IDC_DELETE = 1018,
    IDC_CLEAR_LOAD = 1020,
    IDC_LOAD_NUMBER = 1026,
    IDC_LOAD_SPIN = 1027,
};
// Grid columns count from 1 and row 0 is the heading, so the data is in row 1. Arrays that
// describe the columns count from 0 and are read with the column number less one.
enum GridColumn { ColObject = 1, ColNV, ColField, ColUnit, ColAbove, ColBelow, ColButton };
constexpr int kDataRow = 1;
constexpr double kUnitWidth = 10.63;
constexpr double kStateWidth = 27.83;
// The position in this list is the method's number: the combo's index is stored as m_nShedMethod
// and compared with ShedMethod. Reordering the texts without the enum would change the meaning of
// stored loads.
const char* const kShedMethods[] = {"Off Continous", "Rotating", "Last Resort"};
enum ShedMethod { OffContinuous = 0, Rotating = 1, LastResort = 2 };

QLabel* Text(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

const char* const kOverrideHeadings[] = {"Override Object", "NV",       "Field", "Disp Engg Unit",
                                         "Is Above",        "Is Below", ""};

QLineEdit* TimeEdit(int id, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(parent), id);
    // Three characters limit the typing, not the value. Min On Time is held to 99 in
    // DoDataExchange, and the shed times are passed to ValidateLoadValues.
    pluginkit::ApplyTextRule(edit, pluginkit::LengthRule(3));
    edit->setFixedWidth(56);
    return edit;
}

QFrame* Line(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Gives -1 for a text that is not a method, such as an empty one, so a caller can compare the
// result with a method directly.
int MethodIndex(const QString& text)
{
    for (int i = 0; i < 3; ++i)
        if (text.compare(QLatin1String(kShedMethods[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// State fields are all stored under one type. Types 0 to 6 are stored as they are, and for another
// type the value already stored stays: a type of 9 that is no state field, with 2 stored, gives 2.
int StoredDataType(int fieldDataType, int stored)
{
    if (pluginkit::IsStateField(fieldDataType))
        return pluginkit::FieldBitsEnum;
    if (fieldDataType >= 0 && fieldDataType <= 6)
        return fieldDataType;
    return stored;
}
} // namespace

CDlcLoadAssignment::CDlcLoadAssignment(CDlcPropertySheet& sheet)
    : pluginkit::PropertyPage(108, QStringLiteral("Load Assignment")), m_sheet(sheet)
{
    SetHasHelp(true);
    // The sheet runs this step when it stores, whether or not this page is the one being shown.
    // The lambda holds this, so the page must outlive the sheet's use of its steps.
    sheet.AddStoreStep([this] { return StoreLoadObjects(); });
}

bool CDlcLoadAssignment::OnInitDialog()
{
    // The page may be created after the other page was changed. Filling the controls must neither
    // add a change nor lose that one, so the mark is kept here and put back at the end.
    const int keptModified = m_sheet.m_bDlcModified;
    try {
        QWidget* window = Window();
        m_edLoadNumber = Named(new QLineEdit(window), IDC_LOAD_NUMBER);
        m_edLoadNumber->setFixedWidth(48);
        m_spinLoad = Named(new pluginkit::CSpinButtonCtrl(window), IDC_LOAD_SPIN);
        auto* name = Named(new QLineEdit(window), IDC_LOAD_NAME);
        pluginkit::ApplyTextRule(name, pluginkit::LengthRule(kDlcLoadNameLength));
        name->setMinimumWidth(200);
        auto* clear = Named(new QPushButton(QStringLiteral("Clear Load Configuration"), window), IDC_CLEAR_LOAD);
        clear->setAutoDefault(false);

        m_cbShedMethod = Named(new pluginkit::CComboBox(window), IDC_SHED_METHOD);
        for (const char* method : kShedMethods)
            m_cbShedMethod->addItem(QString::fromLatin1(method));
        m_stMaxShed = Named(Text(QStringLiteral("Max Shed Time:  "), window), IDC_MAX_SHED_LABEL);
        m_edMaxShed = TimeEdit(IDC_MAX_SHED, window);
        m_stMaxShedUnit = Named(Text(QStringLiteral("min"), window), IDC_MAX_SHED_UNIT);

        m_lbObjects = Named(new pluginkit::CListBox(window), IDC_OBJECTS);
        m_lbObjects->SetSorted(true);
        m_lbObjects->setSelectionMode(QAbstractItemView::MultiSelection);
        m_lbObjects->setMinimumSize(240, 120);
        m_btnDelete = Named(new QPushButton(QStringLiteral("Delete"), window), IDC_DELETE);
        m_btnDelete->setAutoDefault(false);
        auto* select = Named(new QPushButton(QStringLiteral("Select Load Object"), window), IDC_SELECT_OBJECT);
        select->setAutoDefault(false);

        auto* override = Named(new QCheckBox(QStringLiteral("Enable Override Condition"), window), IDC_OVERRIDE);
        m_grid = Named(new CSpreadSheet(window), IDC_OVERRIDE_GRID);
        m_grid->SetColumnCount(7);
        m_grid->SetRowCount(1);
        m_grid->SetRowHeadersShown(false);
        // The grid works on a current cell, chosen with SetRow and SetCol before each text, type
        // or lock. The heading row stays current until the widths are set.
        m_grid->SetRow(0);
        for (int c = ColObject; c <= ColButton; ++c) {
            m_grid->SetCol(c);
            m_grid->SetText(QString::fromLatin1(kOverrideHeadings[c - 1]));
        }
        const double widths[] = {22, 16, 16, kUnitWidth, 9, 9, 4};
        for (int c = ColObject; c <= ColButton; ++c) {
            m_grid->SetCol(c);
            // TextWidthNeeded measures the current cell, which is still in the heading row. A
            // column gets its planned width or the width of its heading, whichever is larger.
            m_grid->SetColWidth(c, std::max(widths[c - 1], m_grid->TextWidthNeeded()));
        }
        m_grid->SetRow(kDataRow);
        // Object, variable, field and unit come from the point selection dialog and cannot be
        // typed. The two limits can, and the last column holds the button that opens the dialog.
        for (int c = ColObject; c <= ColUnit; ++c) {
            m_grid->SetCol(c);
            m_grid->SetLock(true);
        }
        for (int c : {ColAbove, ColBelow}) {
            m_grid->SetCol(c);
            m_grid->SetCellType(SpreadCellType::Numeric);
        }
        m_grid->SetCol(ColButton);
        m_grid->SetCellType(SpreadCellType::Button);
        m_grid->SetButtonText(QStringLiteral("..."));
        // The names made here also identify a limit in the message that SaveControlsToLoad shows
        // for a limit without an object.
        m_grid->SetCellNamer(
            [](int col, int) { return LoadString(IDS_OVERRIDE_ROW).arg(QLatin1String(kOverrideHeadings[col - 1])); });
        m_grid->setMinimumHeight(64);
        m_grid->setMaximumHeight(72);

        auto* top = new QHBoxLayout;
        top->addWidget(Text(QStringLiteral("Load Number:  "), window));
        auto* numberRow = new QHBoxLayout;
        numberRow->setSpacing(0);
        numberRow->addWidget(m_edLoadNumber);
        numberRow->addWidget(m_spinLoad);
        top->addLayout(numberRow);
        top->addSpacing(24);
        top->addWidget(Text(QStringLiteral("Load Assignment Name:"), window));
        top->addWidget(name);
        top->addSpacing(24);
        top->addWidget(clear);
        top->addStretch();

        auto* times = new QGridLayout;
        times->addWidget(Text(QStringLiteral("Load Shed Method:  "), window), 0, 0);
        times->addWidget(m_cbShedMethod, 0, 1, 1, 2);
        times->addWidget(Text(QStringLiteral("Min Shed Time:  "), window), 1, 0);
        times->addWidget(TimeEdit(IDC_MIN_SHED, window), 1, 1);
        times->addWidget(Text(QStringLiteral("min"), window), 1, 2);
        times->addWidget(m_stMaxShed, 2, 0);
        times->addWidget(m_edMaxShed, 2, 1);
        times->addWidget(m_stMaxShedUnit, 2, 2);
        times->addWidget(Text(QStringLiteral("Min On Time:  "), window), 3, 0);
        times->addWidget(TimeEdit(IDC_MIN_ON, window), 3, 1);
        times->addWidget(Text(QStringLiteral("min"), window), 3, 2);
        times->setRowStretch(4, 1);

        auto* objectButtons = new QVBoxLayout;
        objectButtons->addWidget(m_btnDelete);
        objectButtons->addWidget(select);
        objectButtons->addStretch();
        auto* objects = new QGridLayout;
        objects->addWidget(Text(QStringLiteral("External Load object:"), window), 0, 0);
        objects->addWidget(m_lbObjects, 1, 0);
        objects->addLayout(objectButtons, 1, 1);

        auto* middle = new QHBoxLayout;
        middle->addLayout(times);
        middle->addSpacing(32);
        middle->addLayout(objects, 1);

        auto* layout = new QVBoxLayout(window);
        layout->addLayout(top);
        layout->addWidget(Line(window));
        layout->addLayout(middle, 1);
        layout->addWidget(Line(window));
        layout->addWidget(override);
        layout->addWidget(Text(QStringLiteral("Override If:"), window));
        layout->addWidget(m_grid);

        connect(clear, &QPushButton::clicked, this, &CDlcLoadAssignment::OnClearLoad);
        connect(m_btnDelete, &QPushButton::clicked, this, &CDlcLoadAssignment::OnDeleteObjects);
        connect(select, &QPushButton::clicked, this, &CDlcLoadAssignment::OnSelectLoadObject);
        connect(override, &QCheckBox::clicked, this, &CDlcLoadAssignment::OnEnableOverride);
        connect(m_grid, &CSpreadSheet::ButtonClicked, this, &CDlcLoadAssignment::OnOverrideButton);

        m_loading = true;
        // Setting the buddy and the range can write to the number edit. With m_loading raised,
        // that does not count as choosing another load.
        m_spinLoad->SetBuddy(m_edLoadNumber);
        m_spinLoad->SetRange(1, kDlcLoads);
        LoadLoadToControls(0);
        pluginkit::PropertyPage::OnInitDialog();
        // Reads the controls back so that the members match what is shown before the first input
        // arrives.
        UpdateData(true);
        m_loading = false;
    } catch (const std::exception&) {
        m_loading = false;
        return false;
    }
    // Apply is switched off only if nothing was waiting before this page was created; otherwise
    // the other page's change would lose its button.
    if (!keptModified)
        if (QPushButton* apply = m_sheet.Button(pluginkit::ID_APPLY_NOW))
            apply->setEnabled(false);
    m_sheet.m_bDlcModified = keptModified;
    return true;
}

// The earlier m_loading is restored instead of false, so a call from within a longer load leaves
// that load protected.
void CDlcLoadAssignment::ShowMembers()
{
    const bool loading = m_loading;
    m_loading = true;
    UpdateData(false);
    m_loading = loading;
}

// The shed times have no range here because their limits depend on the method; ValidateLoad hands
// them to the check together with it.
void CDlcLoadAssignment::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Text(IDC_LOAD_NAME, m_strLoadName, kDlcLoadNameLength);
    dx.ComboText(IDC_SHED_METHOD, m_strShedMethod);
    dx.Text(IDC_LOAD_NUMBER, m_nLoadNumber);
    dx.MinMaxInt(m_nLoadNumber, 1, kDlcLoads);
    dx.Text(IDC_MAX_SHED, m_nMaxShedTime);
    dx.Text(IDC_MIN_ON, m_nMinOnTime);
    dx.MinMaxInt(m_nMinOnTime, 0, 99);
    dx.Text(IDC_MIN_SHED, m_nMinShedTime);
    dx.Check(IDC_OVERRIDE, m_nOverride);
}

// Although const, this moves the grid's current cell, and so does SetCell. Code that works on the
// grid directly has to set row and column again afterwards.
QString CDlcLoadAssignment::Cell(int col) const
{
    m_grid->SetCol(col);
    m_grid->SetRow(kDataRow);
    return m_grid->Text();
}

void CDlcLoadAssignment::SetCell(int col, const QString& text)
{
    m_grid->SetCol(col);
    m_grid->SetRow(kDataRow);
    m_grid->SetText(text);
}

// For a state field the unit column shows the state's name, and the limits are locked because they
// have no meaning as numbers typed by hand. The method leaves the heading row current.
void CDlcLoadAssignment::ShowEnumerationColumns(bool enumeration)
{
    m_grid->SetRow(0);
    m_grid->SetCol(ColUnit);
    m_grid->SetText(enumeration ? QStringLiteral("Enum State") : QStringLiteral("Disp Engg Unit"));
    if (!enumeration) {
        m_grid->SetCol(ColAbove);
        m_grid->SetText(QStringLiteral("Is Above"));
        m_grid->SetCol(ColBelow);
        m_grid->SetText(QStringLiteral("Is Below"));
    }
    m_grid->SetRow(kDataRow);
    for (int c : {ColAbove, ColBelow}) {
        m_grid->SetCol(c);
        m_grid->SetLock(enumeration);
    }
    // The width is measured on the heading, so the current cell goes back to row 0 after the locks
    // were set in the data row.
    m_grid->SetRow(0);
    m_grid->SetCol(ColUnit);
    m_grid->SetColWidth(ColUnit, std::max(enumeration ? kStateWidth : kUnitWidth, m_grid->TextWidthNeeded()));
}

// Without m_loading the new text would reach OnLoadNumberChanged and could switch loads in the
// middle of a check.
void CDlcLoadAssignment::SetLoadNumberText(int number)
{
    const bool loading = m_loading;
    m_loading = true;
    m_nLoadNumber = number;
    m_edLoadNumber->setText(QString::number(number));
    m_loading = loading;
}

// Takes the index of the load, which is its shown number less one. For a load other than the first
// one shown, ResetControls has to run before: this method sets the override tick but does not
// remove it, and leaves the grid alone when there is no override point.
void CDlcLoadAssignment::LoadLoadToControls(int p)
{
    const bool loading = m_loading;
    m_loading = true;
    CDlcLoadEntry& load = m_sheet.m_DlcData.m_aLoads[p];
    CDlcOverridePoint& point = load.m_Override;
    // An unconfigured load is offered a name made from its number, so index 0 shows Load_1. The
    // name enters the sheet's data when the load is saved.
    m_strLoadName = load.m_nLoadNumber != kDlcUnconfigured ? load.m_strLoadName : QStringLiteral("Load_%1").arg(p + 1);
    // A stored method outside 0 to 2 would read past kShedMethods, so it is shown as method 0.
    const int method = load.m_nShedMethod >= 0 && load.m_nShedMethod <= 2 ? load.m_nShedMethod : 0;
    m_strShedMethod = QString::fromLatin1(kShedMethods[method]);
    m_cbShedMethod->setCurrentIndex(method);
    UpdateData(false);
    OnShedMethodChanged();
    // The times are set after OnShedMethodChanged, because for Last Resort that method works out
    // both shed times from the edit, which still shows the earlier load's or the reset values. The
    // UpdateData(false) at the end then shows the stored ones.
    m_nMinShedTime = load.m_nMinShedTime;
    m_nMaxShedTime = load.m_nMaxShedTime;
    m_nMinOnTime = load.m_nMinOnTime;
    if (point.m_bEnabled)
        m_nOverride = 1;
    FillObjectList(p);
    // Node 0 marks a load without an override point.
    if (point.m_nNode != 0) {
        const int network = m_sheet.Context().m_CurrentController.Network_ID;
        const PointNames names = ResolvePointNames(network, point.m_nSubnet, point.m_nNode, point.m_nNvIndex,
                                                   point.m_nFieldIndex);
        // Names are looked up once from the stored numbers and then kept in the sheet's data. A
        // point chosen in the dialog already has its names and skips this.
        if (point.m_strNVName.isEmpty()) {
            point.m_strNVName = names.nv;
            // The alias is preferred because the field is later searched by alias, both below and
            // in SaveControlsToLoad.
            point.m_strFieldName = names.fieldAlias.isEmpty() ? names.field : names.fieldAlias;
            point.m_strPointText = names.controller;
            // An object on a VN36C is written as controller, colon, object. SaveControlsToLoad
            // splits the text at that colon to find the numbers again, so the two must agree on
            // the form.
            if (names.type == ctype::VN36C && point.m_nObjectId != 0)
                if (const VN36CObjectTable* table = m_sheet.Context().ObjectTable(names.controller))
                    if (const QString object = table->GetObjectName(point.m_nObjectId); !object.isEmpty())
                        point.m_strPointText = names.controller + QLatin1Char(':') + object;
        }
        SetCell(ColObject, point.m_strPointText);
        SetCell(ColNV, point.m_strNVName);
        SetCell(ColField, point.m_strFieldName);
        const NVFieldDetails field =
            pluginkit::CatalogueFieldByAlias(names.type, point.m_strFieldName).value_or(NVFieldDetails());
        if (!pluginkit::IsStateField(field.FieldDataType)) {
            const QString unit = CEngineeringUnit().GetUnitName(point.m_nDisplayUnit);
            SetCell(ColUnit, unit == LoadString(IDS_NOT_ASSIGNED) ? QString() : unit);
            // TakeTypedLimit compares the cell with a limit formatted in exactly this way to tell
            // whether the user typed something. A different number of decimals here would make
            // untouched limits look edited.
            SetCell(ColAbove, QString::asprintf("%.2f", double(point.m_fAboveLimit)));
            SetCell(ColBelow, QString::asprintf("%.2f", double(point.m_fBelowLimit)));
            m_nDisplayUnit = point.m_nDisplayUnit;
            m_bEnumeration = 0;
        } else {
            ShowEnumerationColumns(true);
            // For a state field the limit holds the state's number: a stored 1.0 shows the name of
            // state 1.
            SetCell(ColUnit, pluginkit::StateName(field, uint8_t(int(point.m_fAboveLimit))));
            m_bEnumeration = 1;
        }
    }
    UpdateData(false);
    m_loading = loading;
}

void CDlcLoadAssignment::FillObjectList(int p)
{
    m_lbObjects->clear();
    for (const QString& text : m_sheet.m_DlcData.m_aLoads[p].m_listObjects)
        m_lbObjects->AddString(text);
    // With an empty list there is nothing to delete, so the button follows the count.
    m_btnDelete->setEnabled(m_lbObjects->GetCount() > 0);
}

// Empties the page, not the load: the sheet's data and the load number stay as they are. It also
// lowers m_bCleared, so that the load shown next is saved normally.
void CDlcLoadAssignment::ResetControls()
{
    const bool loading = m_loading;
    m_loading = true;
    m_strLoadName.clear();
    m_strShedMethod.clear();
    m_nMinShedTime = m_nMaxShedTime = m_nMinOnTime = 0;
    m_nOverride = 0;
    m_bEnumeration = 0;
    m_bCleared = 0;
    // The load shown before may have used Off Continuous, which hides these three.
    for (QWidget* control : {static_cast<QWidget*>(m_edMaxShed), static_cast<QWidget*>(m_stMaxShed),
                             static_cast<QWidget*>(m_stMaxShedUnit)})
        control->show();
    m_edMaxShed->setEnabled(true);
    // The grid must leave the state form before the cells are blanked, so that the limits are
    // unlocked and the headings fit numbers again.
    ShowEnumerationColumns(false);
    for (int c = ColObject; c <= ColBelow; ++c)
        SetCell(c, QString());
    m_loading = loading;
}

// Returns 1 if the values are acceptable. Otherwise it shows the message, puts the number of the
// refused load into the edit, moves the focus to the field at fault and returns 0.
int CDlcLoadAssignment::ValidateLoad(int p)
{
    const int method = m_cbShedMethod->currentIndex();
    const LoadFault fault =
        ValidateLoadValues(m_sheet.m_DlcData, p, m_strLoadName, method, m_nMinShedTime, m_nMaxShedTime);
    if (!fault.message)
        return 1;
    const unsigned icon = fault.message == IDS_LOAD_NAME_EXISTS ? unsigned(platform::MB_ICONWARNING) : 0u;
    platform::MessageBox(LoadString(fault.message), platform::MB_OK | icon);
    SetLoadNumberText(p + 1);
    if (QWidget* control = GetDlgItem(fault.focus))
        control->setFocus();
    // Not every fault makes the sheet's page invalid; the check decides that for each one.
    if (fault.sheetInvalid)
        m_sheet.m_bDlcPageValid = 0;
    return 0;
}

bool CDlcLoadAssignment::TakeTypedLimit(int col, float& limit) const
{
    const QString text = Cell(col).trimmed();
    bool number = false;
    const float typed = text.toFloat(&number);
    if (!number || text == QString::asprintf("%.2f", double(limit)))
        return false;
    limit = typed;
    return true;
}

int CDlcLoadAssignment::SaveControlsToLoad(int p)
{
    // After OnClearLoad the controls show a suggested name and default values. Saving them would
    // configure the load again, so a cleared load is reported as saved and left as it is.
    if (m_bCleared)
        return 1;
    // The order matters: the index is tested before it is used, and the members are read from the
    // controls before ValidateLoad checks them.
    if (p < 0 || p >= kDlcLoads || !UpdateData(true) || !ValidateLoad(p))
        return 0;
    CDlcLoadEntry& load = m_sheet.m_DlcData.m_aLoads[p];
    CDlcOverridePoint& point = load.m_Override;
    // Limits typed into the grid are the load's, checked as the point selection checks its own; a
    // limit that still shows as it was shown keeps its value.
    if (!m_bEnumeration) {
        // The limits are worked on as copies, so a refusal further down returns with the override
        // point unchanged.
        float above = point.m_fAboveLimit, below = point.m_fBelowLimit;
        // Both cells are read in statements of their own. Joined in one condition with ||, a typed
        // upper limit would keep the lower one from being read.
        const bool typedAbove = TakeTypedLimit(ColAbove, above);
        const bool typedBelow = TakeTypedLimit(ColBelow, below);
        if (typedAbove || typedBelow) {
            // A limit is stored with the object it watches: without one it would go at the store.
            if (Cell(ColObject).isEmpty()) {
                platform::MessageBox(m_grid->CellName(typedAbove ? ColAbove : ColBelow, kDataRow) + QStringLiteral(": ") +
                                         LoadString(IDS_OVERRIDE_LIMIT_NO_OBJECT),
                                     platform::MB_OK | platform::MB_ICONWARNING);
                return 0;
            }
            // Zero means that the limits are acceptable; another result is the id of the message
            // to show.
            if (const int refusal = CheckOverrideLimits(above, below)) {
                platform::MessageBox(LoadString(refusal), platform::MB_OK);
                return 0;
            }
            point.m_fAboveLimit = above;
            point.m_fBelowLimit = below;
        }
    }
    // From here on the load is written. The stored number is the index, so the load shown as 1 is
    // stored as 0, and it replaces the kDlcUnconfigured mark.
    load.m_nLoadNumber = uint16_t(p);
    load.m_strLoadName = m_strLoadName;
    // A combo without a selection has index -1, which is stored as method 0.
    load.m_nShedMethod = std::max(m_cbShedMethod->currentIndex(), 0);
    load.m_nMinShedTime = uint16_t(m_nMinShedTime);
    load.m_nMaxShedTime = uint16_t(m_nMaxShedTime);
    load.m_nMinOnTime = uint16_t(m_nMinOnTime);
    point.m_bEnabled = uint8_t(m_nOverride);
    // The lookups below need the project. Without one the save still succeeds, and the point keeps
    // the numbers it had.
    if (!pluginkit::ProjectIsOpen())
        return 1;

    const int network = m_sheet.Context().m_CurrentController.Network_ID;
    // The point is held as text and its numbers are found from it here. For "AHU:Zone" the colon
    // is at 3, so the controller is "AHU" and the object "Zone"; without a colon the whole text is
    // the controller. A colon in first place does not count as a separator.
    const qsizetype colon = point.m_strPointText.indexOf(QLatin1Char(':'));
    const bool isObject = colon > 0;
    const ControllerData controller =
        pluginkit::ControllerNamed(network, isObject ? point.m_strPointText.left(colon) : point.m_strPointText)
            .value_or(ControllerData());
    point.m_nNode = controller.Controller_ID;
    point.m_nSubnet = controller.Subnet_ID;
    // The object number is cleared first, so a point that now names a controller alone does not
    // keep the number of an earlier object.
    point.m_nObjectId = 0;
    if (isObject)
        point.m_nObjectId = uint8_t(pluginkit::ObjectNamed(network, controller.Subnet_ID, controller.Controller_ID,
                                                           point.m_strPointText.mid(colon + 1))
                                        .value_or(0));
    // The variable's index and the field's type change only if the catalogue knows the names;
    // otherwise the stored ones stay.
    if (const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(controller.Controller_Type, point.m_strNVName))
        point.m_nNvIndex = uint16_t(nv->NV_Index);
    const std::optional<NVFieldDetails> field =
        pluginkit::CatalogueFieldByAlias(controller.Controller_Type, point.m_strFieldName);
    if (field)
        point.m_nFieldDataType = StoredDataType(field->FieldDataType, point.m_nFieldDataType);
    // The state's number goes into both limits, since a state has no range: state 2 is stored as
    // 2.0 and 2.0. LoadLoadToControls reads it back from the upper one. A name without a value is
    // stored as 0.
    const QString state = Cell(ColUnit);
    if (field && pluginkit::IsStateField(field->FieldDataType) && !state.isEmpty())
        point.m_fAboveLimit = point.m_fBelowLimit = float(pluginkit::StateValue(*field, state).value_or(0));
    return 1;
}

bool CDlcLoadAssignment::OnKillActive()
{
    if (!UpdateData(true))
        return false;
    // The shown load has not been written yet, since that happens on a change of number or here. A
    // refusal keeps the user on the page with that load.
    if (!SaveControlsToLoad(m_nLoadNumber - 1)) {
        m_sheet.m_bDlcPageValid = 0;
        return false;
    }
    const bool valid = pluginkit::PropertyPage::OnKillActive();
    m_sheet.m_bDlcPageValid = valid ? 1 : 0;
    return valid;
}

// Runs on each change of the number's text, whether typed or made by the spin button, so it has to
// accept text that is not yet a usable number.
void CDlcLoadAssignment::OnLoadNumberChanged()
{
    bool number = false;
    const int typed = m_edLoadNumber->text().toInt(&number);
    // Half-typed numbers wait for the rest; the leaving check tells of one that stays wrong.
    if (!number || typed < 1 || typed > kDlcLoads || typed == m_nLoadNumber)
        return;
    const int previous = m_nLoadNumber;
    {
        // The shown load is checked as it was, under its own number.
        const bool loading = m_loading;
        m_loading = true;
        // SaveControlsToLoad reads the number edit through UpdateData(true) and would take the new
        // number for the old load's values. The old number is therefore put back for the save, and
        // the typed one returns if the save succeeds. If it is refused, the old number and its
        // load stay on the page.
        m_edLoadNumber->setText(QString::number(previous));
        const int saved = SaveControlsToLoad(previous - 1);
        if (saved)
            m_edLoadNumber->setText(QString::number(typed));
        m_loading = loading;
        if (!saved)
            return;
    }
    // The member is set before loading, because the UpdateData(false) calls inside
    // LoadLoadToControls write it to the edit. ResetControls comes first to remove what the next
    // load does not set itself.
    m_nLoadNumber = typed;
    ResetControls();
    LoadLoadToControls(typed - 1);
    ShowMembers();
}

// Off Continuous has no maximum, so its controls are hidden. Rotating lets the user type it, and
// Last Resort shows it locked at twice the minimum.
void CDlcLoadAssignment::OnShedMethodChanged()
{
    const bool loading = m_loading;
    m_loading = true;
    const int method = m_cbShedMethod->currentIndex();
    m_strShedMethod = m_cbShedMethod->currentText();
    const bool shown = method != OffContinuous;
    for (QWidget* control : {static_cast<QWidget*>(m_edMaxShed), static_cast<QWidget*>(m_stMaxShed),
                             static_cast<QWidget*>(m_stMaxShedUnit)})
        control->setVisible(shown);
    m_edMaxShed->setEnabled(method == Rotating);
    if (method == LastResort) {
        // The edit is read directly, because the member may be behind what was typed. A minimum of
        // 10 gives a maximum of 20, and a blank edit counts as 0.
        m_nMinShedTime = Control<QLineEdit>(IDC_MIN_SHED)->text().toInt();
        m_nMaxShedTime = 2 * m_nMinShedTime;
        m_edMaxShed->setText(QString::number(m_nMaxShedTime));
    }
    m_loading = loading;
}

// Keeps the maximum at twice the minimum while the user types under Last Resort: 15 shows 30 at
// once. The other methods leave it alone.
void CDlcLoadAssignment::OnMinShedChanged()
{
    if (MethodIndex(m_cbShedMethod->currentText()) != LastResort)
        return;
    const bool loading = m_loading;
    // Writing the maximum changes an edit too; the flag keeps that from coming back as the user's
    // input.
    m_loading = true;
    m_nMinShedTime = Control<QLineEdit>(IDC_MIN_SHED)->text().toInt();
    m_nMaxShedTime = 2 * m_nMinShedTime;
    m_edMaxShed->setText(QString::number(m_nMaxShedTime));
    m_loading = loading;
}

void CDlcLoadAssignment::OnSelectLoadObject()
{
    UpdateData(true);
    {
        // The dialog works on the sheet, so nothing is copied back here. It is gone at the end of
        // this block, before the list is filled again from the load's entry.
        CSelectLoadObjectDlg dialog(m_sheet);
        dialog.DoModal();
    }
    FillObjectList(m_nLoadNumber - 1);
}

void CDlcLoadAssignment::OnDeleteObjects()
{
    UpdateData(true);
    if (m_lbObjects->selectedItems().isEmpty()) {
        platform::MessageBox(LoadString(IDS_NO_OBJECT_SELECTED), platform::MB_OK);
        return;
    }
    CDlcLoadEntry& load = m_sheet.m_DlcData.m_aLoads[m_nLoadNumber - 1];
    // Goes from the last row to the first, because taking a row out moves the later ones up and a
    // forward loop would skip the row after each deletion.
    for (int i = m_lbObjects->GetCount() - 1; i >= 0; --i) {
        if (!m_lbObjects->item(i)->isSelected())
            continue;
        // The text is copied before the row is destroyed. takeItem hands the row to the caller, so
        // it has to be deleted here.
        const QString text = m_lbObjects->GetText(i);
        delete m_lbObjects->takeItem(i);
        load.m_listObjects.removeOne(text);
        m_sheet.m_listAssignedObjects.removeOne(text);
        // A released object is listed once, even if it is assigned and deleted repeatedly before
        // the sheet stores.
        if (!m_sheet.m_listReleasedObjects.contains(text, Qt::CaseSensitive))
            m_sheet.m_listReleasedObjects << text;
    }
    if (m_lbObjects->GetCount() > 0)
        m_lbObjects->SetCurSel(0);
    else
        m_btnDelete->setEnabled(false);
}

void CDlcLoadAssignment::OnEnableOverride()
{
    UpdateData(true);
    // A condition without a point has nothing to watch, so the tick is taken back and the user is
    // sent to choose a point first.
    if (m_sheet.m_DlcData.m_aLoads[m_nLoadNumber - 1].m_Override.m_strPointText.isEmpty()) {
        platform::MessageBox(LoadString(IDS_SELECT_OVERRIDE_FIRST), platform::MB_OK);
        m_nOverride = 0;
    }
    ShowMembers();
}

// Returns the load to the unconfigured state in the sheet's data, then shows it the way a load
// that was not yet set up appears.
void CDlcLoadAssignment::OnClearLoad()
{
    UpdateData(true);
    const int p = m_nLoadNumber - 1;
    CDlcLoadEntry& load = m_sheet.m_DlcData.m_aLoads[p];
    load.m_nLoadNumber = kDlcUnconfigured;
    load.m_strLoadName.clear();
    load.m_nShedMethod = 0;
    load.m_nMinShedTime = load.m_nMaxShedTime = load.m_nMinOnTime = 0;
    load.m_Override = CDlcOverridePoint();
    // The objects go through OnDeleteObjects so that the assigned and released lists follow. An
    // empty list is skipped, since that method would complain that nothing is selected.
    if (m_lbObjects->GetCount() > 0) {
        m_lbObjects->selectAll();
        OnDeleteObjects();
    }
    ResetControls();
    LoadLoadToControls(p);
    ShowMembers();
    // Has to come last, because ResetControls lowers the flag. Once raised, it keeps
    // SaveControlsToLoad from writing the shown defaults into the cleared load.
    m_bCleared = 1;
}

// Opens the point selection with the grid's present contents and takes over its result. The
// controller, object and variable numbers are not set here; SaveControlsToLoad finds them from the
// names.
void CDlcLoadAssignment::OnOverrideButton(int col, int row, int /*buttonDown*/)
{
    if (col != ColButton)
        return;
    UpdateData(true);
    CSelectPointDlg dialog(m_sheet.Context(), this, Window());
    dialog.m_nMode = CSelectPointDlg::OverridePoint;
    m_grid->SetRow(row);
    const auto cell = [this, row](int c) {
        m_grid->SetCol(c);
        m_grid->SetRow(row);
        return m_grid->Text();
    };
    dialog.m_strObject = cell(ColObject);
    dialog.m_strNV = cell(ColNV);
    dialog.m_strField = cell(ColField);
    // The unit column holds a state's name or a unit, depending on the field shown, so
    // m_bEnumeration decides what the cell is handed over as.
    if (m_bEnumeration) {
        dialog.m_strState = cell(ColUnit);
    } else {
        dialog.m_strDisplayUnit = cell(ColUnit);
        dialog.m_fOverrideAbove = cell(ColAbove).toFloat();
        dialog.m_fOverrideBelow = cell(ColBelow).toFloat();
    }
    // Cancelling leaves the grid, the point and the modified marks as they were.
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    CDlcOverridePoint& point = m_sheet.m_DlcData.m_aLoads[m_nLoadNumber - 1].m_Override;
    SetCell(ColObject, dialog.m_strObject);
    SetCell(ColNV, dialog.m_strNV);
    SetCell(ColField, dialog.m_strField);
    point.m_strPointText = dialog.m_strObject;
    point.m_strNVName = dialog.m_strNV;
    point.m_strFieldName = dialog.m_strField;
    // The new point is a state field exactly if the dialog returns a state, whatever kind was
    // shown before. States have no unit, and their limits are filled from the state's name at the
    // save.
    if (!dialog.m_strState.isEmpty()) {
        ShowEnumerationColumns(true);
        SetCell(ColUnit, dialog.m_strState);
        m_bEnumeration = 1;
        point.m_nSysUnit = point.m_nDisplayUnit = kNoUnit;
    } else {
        // The grid needs changing back only if the previous point was a state field.
        if (m_bEnumeration)
            ShowEnumerationColumns(false);
        SetCell(ColUnit, dialog.m_strDisplayUnit);
        SetCell(ColAbove, QString::asprintf("%.2f", double(dialog.m_fOverrideAbove)));
        SetCell(ColBelow, QString::asprintf("%.2f", double(dialog.m_fOverrideBelow)));
        point.m_fAboveLimit = dialog.m_fOverrideAbove;
        point.m_fBelowLimit = dialog.m_fOverrideBelow;
        CEngineeringUnit units;
        point.m_nSysUnit = units.GetUnitIndex(dialog.m_strDefaultUnit);
        point.m_nDisplayUnit = units.GetUnitIndex(dialog.m_strDisplayUnit);
        m_bEnumeration = 0;
    }
    // A negative index is stored as 0; without the limit, -1 would become 65535 in the 16-bit
    // field.
    point.m_nFieldIndex = uint16_t(std::max(dialog.m_nFieldIndex, 0));
    MarkOverrideModified();
}

void CDlcLoadAssignment::MarkOverrideModified()
{
    SetModified(true);
    m_sheet.m_bDlcModified = 1;
}

void CDlcLoadAssignment::OnOK()
{
    // What it took is stored with the other page's in the sheet's one store.
    m_sheet.NoteStoreWaits(m_bStoreWaits);
    pluginkit::PropertyPage::OnOK();
}

// A page with nothing waiting reports success so that the sheet's store can go on. The restore
// points must be set before ApplyLoadObjectChanges, since they have to capture the state it starts
// from.
bool CDlcLoadAssignment::StoreLoadObjects()
{
    if (!m_sheet.BeginPageStore(m_bStoreWaits))
        return true;
    pluginkit::CWaitCursor wait;
    // A refused store gives back the lists, the entries and the marks it changed: the next OK
    // releases, allocates and binds all over again.
    pluginkit::RestoreIfRefused(m_sheet.m_DlcData);
    pluginkit::RestoreIfRefused(m_sheet.m_LoadObjects);
    pluginkit::RestoreIfRefused(m_sheet.m_listAssignedObjects);
    pluginkit::RestoreIfRefused(m_sheet.m_bDlcModified);
    QStringList refused;
    // Bindings that could not be made do not stop the store; they are collected and shown to the
    // user at the end.
    ApplyLoadObjectChanges(m_sheet, &refused);
    if (!m_sheet.SaveLoadAssignmentFile() || !m_sheet.StoreChangeFlags())
        return false;
    // The object lists are settled after both writes have succeeded, so a failed write returns
    // before this and the next attempt still finds the pending changes.
    CommitObjectLists(m_sheet);
    m_sheet.m_bDlcModified = 0;
    // This can run after the method has returned, so the list of refusals is captured by value. By
    // then the window may be gone, which is why it is tested before the list is filled.
    pluginkit::WhenKept([this, refused] {
        if (HasWindow())
            FillObjectList(m_nLoadNumber - 1);
        if (!refused.isEmpty())
            platform::MessageBox(LoadString(IDS_SHED_BINDINGS_REFUSED).arg(refused.join(QLatin1Char('\n'))),
                                 platform::MB_OK | platform::MB_ICONWARNING);
    });
    return true;
}

bool CDlcLoadAssignment::OnApply()
{
    const bool result = pluginkit::PropertyPage::OnApply();
    SetModified(false);
    return result;
}

bool CDlcLoadAssignment::OnCommand(int id, int code)
{
    // The spin button moves between loads and help changes nothing, so neither marks the sheet as
    // modified. A click on the spin button acts through the number edit, which is handled next.
    if (id == pluginkit::ID_HELP || id == IDC_LOAD_SPIN)
        return pluginkit::PropertyPage::OnCommand(id, code);
    if (id == IDC_LOAD_NUMBER) {
        // Choosing another load is not a change to the data either, so this branch returns before
        // the marks below are set.
        if (code == pluginkit::EN_CHANGE && !m_loading) {
            m_bApplyWasEnabled = m_sheet.IsApplyEnabled();
            OnLoadNumberChanged();
        }
        return pluginkit::PropertyPage::OnCommand(id, code);
    }
    if (!m_loading &&
        (code == pluginkit::BN_CLICKED || code == pluginkit::SEL_CHANGE || code == pluginkit::EN_CHANGE)) {
        SetModified(true);
        m_sheet.m_bDlcModified = 1;
        // The two dependent fields follow here: a new method shows, hides or locks the maximum,
        // and a new minimum recalculates it.
        if (id == IDC_SHED_METHOD && code == pluginkit::SEL_CHANGE)
            OnShedMethodChanged();
        else if (id == IDC_MIN_SHED && code == pluginkit::EN_CHANGE)
            OnMinShedChanged();
    }
    return pluginkit::PropertyPage::OnCommand(id, code);
}

int CDlcLoadAssignment::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP) {
        platform::showHelp(m_sheet.Context().m_strHelpFile, LoadString(IDS_HELP_DLC_LOADS));
        return 1;
    }
    return pluginkit::PropertyPage::OnNotify(code);
}

} // namespace vn36b
