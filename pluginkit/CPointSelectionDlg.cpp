/*
 * Lets the user pick a point in three linked lists (object, NV, field), with a display unit and,
 * for an override, two limits or a state. Each list is filled from the row chosen in the one
 * before, so a stored point has to be restored from left to right. The members hold the preset on
 * entry and the choice after OnOK. In override mode the owner keeps the unit the limits stand in
 * and is told of changes, and whether m_cbState is hidden tells OnOK which form to read. The owner
 * and both databases may be null.
 */
#include "CPointSelectionDlg.h"

#include "CCallContext.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CItemTipListBox.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "Help.h"
#include "MessageBox.h"
#include "PointSelection.h"
#include "ScreenHelpers.h"
#include "UnitView.h"
#include "VN36CObjectTable.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pluginkit {

namespace {
enum ControlId {
    IDC_OBJECTS = 1020,
    IDC_NVS = 1021,
    IDC_FIELDS = 1022,
    IDC_DEFAULT_UNIT = 1023,
    IDC_DISPLAY_UNIT = 1024,
    IDC_DISPLAY_UNIT_LABEL = 229,
    IDC_STATE = 1059,
    IDC_ABOVE = 1055,
    IDC_BELOW = 1057,
    IDC_ABOVE_LABEL = 1052,
    IDC_BELOW_LABEL = 1056,
    IDC_ABOVE_UNIT = 1005,
    IDC_BELOW_UNIT = 1004,
    IDC_OK = 226,
    IDC_CLOSE = 2,
    IDC_HELP = 211,
};
constexpr unsigned kAllUnitSystems = 6;
// Object numbers run from 1 to this count; 0 as a row's item data marks the controller itself.
constexpr int kObjects = 50;
// Used both as the precision of the limit edits and for the text put into them, so that a value
// written by the dialog is one the edits take: 72.5 shows as "72.500000".
constexpr int kLimitDecimals = 6;
// The unit index used until a lookup gives one, and the unit converted from when there is no owner
// to ask.
constexpr int kNoUnit = 95;

CItemTipListBox* PointList(int id, QWidget* parent)
{
    auto* list = Named(new CItemTipListBox(parent), id);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(170, 220);
    return list;
}

// Empty when no row is chosen.
QString ChosenText(const CListBox* list)
{
    return list->GetCurSel() >= 0 ? list->GetText(list->GetCurSel()) : QString();
}
} // namespace

// The context is held by reference and the owner by pointer, so both must outlive the dialog. The
// owner may be null, and each use of it is tested. The widgets are children of the dialog, and Qt
// deletes them with it.
CPointSelectionDlg::CPointSelectionDlg(CCallContext& context, CPointSelectionOwner* owner, PointSelectionTexts texts,
                                       QWidget* parent, ObjectTables objectTables)
    : CDialog(215, parent), m_context(context), m_owner(owner), m_texts(std::move(texts)),
      m_objectTables(std::move(objectTables))
{
    m_lbObjects = PointList(IDC_OBJECTS, this);
    m_lbNVs = PointList(IDC_NVS, this);
    m_lbFields = PointList(IDC_FIELDS, this);
    m_edDefaultUnit = Named(new QLineEdit(this), IDC_DEFAULT_UNIT);
    m_edDefaultUnit->setEnabled(false);
    m_cbDisplayUnit = Named(new QComboBox(this), IDC_DISPLAY_UNIT);
    m_cbState = Named(new QComboBox(this), IDC_STATE);
    m_edAbove = Named(new CNumericEdit(kLimitDecimals, this), IDC_ABOVE);
    m_edBelow = Named(new CNumericEdit(kLimitDecimals, this), IDC_BELOW);
    m_lblAbove = Named(new QLabel(QStringLiteral("Override If Above:"), this), IDC_ABOVE_LABEL);
    m_lblBelow = Named(new QLabel(QStringLiteral("And If Below:"), this), IDC_BELOW_LABEL);
    m_lblDisplayUnit = Named(new QLabel(QStringLiteral("Display Engg Unit:"), this), IDC_DISPLAY_UNIT_LABEL);
    m_stAboveUnit = Named(new QLabel(this), IDC_ABOVE_UNIT);
    m_stBelowUnit = Named(new QLabel(this), IDC_BELOW_UNIT);
    // The override controls start hidden. ShowLimitForm or ShowStateForm brings up what an
    // override needs, and the other modes leave them hidden.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_cbState, m_edAbove, m_edBelow, m_lblAbove, m_lblBelow,
                                                            m_stAboveUnit, m_stBelowUnit})
        hidden->hide();

    auto* lists = new QGridLayout;
    const std::pair<const char*, int> titles[] = {{"Object List", 230}, {"Nv List:", 232}, {"Fields List", 231}};
    CItemTipListBox* boxes[] = {m_lbObjects, m_lbNVs, m_lbFields};
    for (int i = 0; i < 3; ++i) {
        lists->addWidget(Named(new QLabel(QString::fromLatin1(titles[i].first), this), titles[i].second), 0, i);
        lists->addWidget(boxes[i], 1, i);
    }
    auto* units = new QGridLayout;
    units->addWidget(Named(new QLabel(QStringLiteral("Default Engg Unit:"), this), 228), 0, 0);
    units->addWidget(m_edDefaultUnit, 0, 1);
    units->addWidget(m_lblDisplayUnit, 1, 0);
    units->addWidget(m_cbDisplayUnit, 1, 1);
    units->addWidget(m_lblAbove, 2, 0);
    units->addWidget(m_edAbove, 2, 1);
    // Shares its grid cell with m_edAbove. The two forms show one and hide the other, so a change
    // to either form has to keep them exclusive.
    units->addWidget(m_cbState, 2, 1);
    units->addWidget(m_stAboveUnit, 2, 2);
    units->addWidget(m_lblBelow, 3, 0);
    units->addWidget(m_edBelow, 3, 1);
    units->addWidget(m_stBelowUnit, 3, 2);
    units->setColumnStretch(3, 1);
    auto* ok = Named(new QPushButton(QStringLiteral("OK"), this), IDC_OK);
    ok->setDefault(true);
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), IDC_CLOSE);
    auto* help = Named(new QPushButton(QStringLiteral("Help"), this), IDC_HELP);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ok, close, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(units);
    layout->addLayout(buttons);

    // A choice in one list refills the next. OnInitDialog makes its choices in code and therefore
    // calls the fill methods itself.
    connect(m_lbObjects, &CListBox::UserSelectionChanged, this, [this] { FillNvList(); });
    connect(m_lbNVs, &CListBox::UserSelectionChanged, this, [this] { FillFieldList(); });
    connect(m_lbFields, &CListBox::UserSelectionChanged, this, [this] { OnFieldSelected(); });
    // activated and textEdited report what the user does, not setCurrentIndex or setText, so
    // filling the controls in code does not mark the override modified.
    connect(m_cbDisplayUnit, &QComboBox::activated, this, [this] { OnUnitChanged(); });
    connect(m_cbState, &QComboBox::activated, this, [this] { Changed(); });
    connect(m_edAbove, &QLineEdit::textEdited, this, [this] { Changed(); });
    connect(m_edBelow, &QLineEdit::textEdited, this, [this] { Changed(); });
    ConnectButton(ok, [this] { OnOK(); });
    connect(close, &QPushButton::clicked, this, &CPointSelectionDlg::reject);
    connect(help, &QPushButton::clicked, this, &CPointSelectionDlg::OnHelp);
}

// Defined here, where VN36CObjectTable is a complete type, as the unique_ptrs in m_ownTables need
// in order to delete their tables.
CPointSelectionDlg::~CPointSelectionDlg() = default;

// Builds the form first, then the lists, then the units. The order counts because both form
// methods clear the unit box, which would throw away what FillPresetUnits puts in it.
bool CPointSelectionDlg::OnInitDialog()
{
    CWaitCursor wait;
    // Holds back Changed while the stored point is put in, so that opening the dialog does not
    // mark the override modified.
    m_loading = true;
    // The texts are indexed from 0 by m_nMode - 1; a mode outside the range keeps the window's
    // title as it is.
    if (m_nMode >= AlarmPoint && m_nMode <= OverridePoint)
        setWindowTitle(m_texts.titles[m_nMode - 1]);
    // The unit box is just hidden: it is still filled, and OnOK still takes its text.
    if (m_nMode == AlarmPoint) {
        m_lblDisplayUnit->hide();
        m_cbDisplayUnit->hide();
    }
    if (m_nMode == OverridePoint) {
        m_edAbove->setText(QString::number(double(m_fOverrideAbove), 'f', kLimitDecimals));
        m_edBelow->setText(QString::number(double(m_fOverrideBelow), 'f', kLimitDecimals));
        // A stored state, not the field's type, decides the form here. OnOK keeps this dependable
        // by clearing m_strState whenever limits are taken.
        if (!m_strState.isEmpty()) {
            QStringList states;
            NVFieldDetails field;
            if (m_pDLLGenDbsPtr && m_pDLLProjDbsPtr) {
                // An object's name has the form controller:object, so "AHU1:Zone" looks up the
                // controller "AHU1".
                const QString name = m_strObject.section(QLatin1Char(':'), 0, 0);
                unsigned char controllerType = 0;
                m_pDLLProjDbsPtr->GetControllerTypeFromControllerName(m_context.m_CurrentController.Network_ID, name,
                                                                       controllerType);
                if (m_pDLLGenDbsPtr->GetNVFieldDetailsFromAliasName(controllerType, m_strField, field))
                    m_pDLLGenDbsPtr->GetEnumNamesForDataTypeFromGenDBS(controllerType, field.Data_Type, states);
            }
            ShowStateForm(states, m_strState);
        } else {
            ShowLimitForm();
        }
    }
    FillObjectList();
    if (!m_strObject.isEmpty() && !m_strNV.isEmpty() && !m_strField.isEmpty()) {
        // FillObjectList lists configured objects alone, so a stored object may have no row. It
        // gets one here, with its number as item data, because FillNvList asks for the NVs by that
        // number. Everything after the first ":" is the object's name: "AHU1:Zone:2" looks up
        // "Zone:2".
        if (m_lbObjects->FindStringExact(-1, m_strObject) < 0 && m_strObject.contains(QLatin1Char(':'))) {
            const VN36CObjectTable* table = ObjectTable(m_strObject.section(QLatin1Char(':'), 0, 0));
            const int number = table ? table->GetObjectIndex(m_strObject.section(QLatin1Char(':'), 1)) : 0;
            m_lbObjects->SetItemData(m_lbObjects->AddString(m_strObject), number);
        }
        // Each select must come before the fill that follows it, since the fill reads the chosen
        // row. A text that is not found selects nothing new, and the fills after it then work from
        // whatever row is current.
        SelectText(m_lbObjects, m_strObject);
        FillNvList();
        SelectText(m_lbNVs, m_strNV);
        FillFieldList();
        SelectText(m_lbFields, m_strField);
        m_nFieldIndex = m_lbFields->GetCurSel();
        // Not FillUnits, which can replace the stored display unit by the point's own.
        FillPresetUnits();
    }
    m_loading = false;
    return true;
}

void CPointSelectionDlg::SelectText(CItemTipListBox* list, const QString& text)
{
    const int found = list->FindStringExact(-1, text);
    if (found >= 0)
        list->SetCurSel(found);
}

// Gives each controller that can be a point source a row with item data 0, and a VN36C also one
// row for each configured object with the object's number. A VN36C "AHU1" whose object 3 is named
// "Zone" gives "AHU1" with 0 and "AHU1:Zone" with 3. ChosenController relies on this coding.
void CPointSelectionDlg::FillObjectList()
{
    m_lbObjects->clear();
    if (!m_pDLLProjDbsPtr)
        return;
    const int network = m_context.m_CurrentController.Network_ID;
    QStringList names;
    m_pDLLProjDbsPtr->GetControllersInNetworkFromProjectDatabase(network, names);
    for (const QString& name : std::as_const(names)) {
        unsigned char type = 0;
        if (!m_pDLLProjDbsPtr->GetControllerTypeFromControllerName(network, name, type) || !IsPointSourceType(type))
            continue;
        m_lbObjects->SetItemData(m_lbObjects->AddString(name), 0);
        if (type != ctype::VN36C)
            continue;
        if (const VN36CObjectTable* table = ObjectTable(name))
            for (int object = 1; object <= kObjects; ++object)
                if (table->IsObjectConfigured(object))
                    m_lbObjects->SetItemData(
                        m_lbObjects->AddString(QStringLiteral("%1:%2").arg(name, table->GetObjectName(object))),
                        object);
    }
}

// Turns the chosen row back into controller name, type and object number. On false, without a
// chosen row or a project database, the outputs are left as they were, so callers have to test the
// result before using them.
bool CPointSelectionDlg::ChosenController(QString& name, int& type, int& object) const
{
    const int row = m_lbObjects->GetCurSel();
    if (row < 0 || !m_pDLLProjDbsPtr)
        return false;
    object = int(m_lbObjects->GetItemData(row));
    name = m_lbObjects->GetText(row);
    // The text left of the first ":" is always the controller's name.
    if (object != 0)
        name = name.section(QLatin1Char(':'), 0, 0);
    unsigned char controllerType = 0;
    m_pDLLProjDbsPtr->GetControllerTypeFromControllerName(m_context.m_CurrentController.Network_ID, name,
                                                           controllerType);
    type = controllerType;
    return true;
}

void CPointSelectionDlg::FillNvList()
{
    m_lbNVs->clear();
    // The fields belong to the NV chosen before, so they go as well; they come back once an NV is
    // chosen.
    m_lbFields->clear();
    QString name;
    int type = 0, object = 0;
    if (!ChosenController(name, type, object) || !m_pDLLGenDbsPtr)
        return;
    QStringList names;
    // For a VN36C the outputs depend on the object number, 0 being the controller's own row; other
    // types are asked by type alone.
    if (type == ctype::VN36C)
        m_pDLLGenDbsPtr->GetControllerOutputNvsFromObjectID(uint8_t(type), object, names);
    else
        m_pDLLGenDbsPtr->GetControllerOutputNvForVN36B(uint8_t(type), names);
    for (const QString& nv : OfferedPointNVs(names, type, object))
        m_lbNVs->AddString(nv);
}

void CPointSelectionDlg::FillFieldList()
{
    m_lbFields->clear();
    QString name;
    int type = 0, object = 0;
    if (!ChosenController(name, type, object) || !m_pDLLGenDbsPtr || m_lbNVs->GetCurSel() < 0)
        return;
    QStringList aliases;
    m_pDLLGenDbsPtr->GetAllFieldAliasNamesforGivenNV(uint8_t(type), ChosenText(m_lbNVs), aliases);
    for (const QString& alias : std::as_const(aliases))
        m_lbFields->AddString(alias);
}

// Looks the field up by controller type and alias; the chosen NV is not part of the key. True also
// means that both databases are set and that an object row is chosen, which FillUnits relies on.
bool CPointSelectionDlg::FieldDetails(NVFieldDetails& field) const
{
    QString name;
    int type = 0, object = 0;
    if (!ChosenController(name, type, object) || !m_pDLLGenDbsPtr || m_lbFields->GetCurSel() < 0)
        return false;
    return m_pDLLGenDbsPtr->GetNVFieldDetailsFromAliasName(uint8_t(type), ChosenText(m_lbFields), field) != 0;
}

void CPointSelectionDlg::Changed()
{
    if (m_nMode == OverridePoint && m_owner && !m_loading)
        m_owner->MarkOverrideModified();
}

// Outside override mode a chosen field enables the owner's save and fills the units. For an
// override the field's data type picks the form: a state field empties units and limits, any other
// field gets the limit form and its units.
void CPointSelectionDlg::OnFieldSelected()
{
    const int row = m_lbFields->GetCurSel();
    m_nFieldIndex = row;
    if (m_nMode != OverridePoint) {
        if (m_owner)
            m_owner->EnablePointSave();
        FillUnits();
        return;
    }
    Changed();
    NVFieldDetails field;
    FieldDetails(field);
    if (IsStateField(field.FieldDataType)) {
        ShowStateForm(StateNames(field), QString());
        m_strDefaultUnit.clear();
        m_strDisplayUnit.clear();
        m_edDefaultUnit->clear();
        m_fOverrideAbove = m_fOverrideBelow = 0;
        m_edAbove->setText(QString());
        m_edBelow->setText(QString());
    } else {
        // Must come before FillUnits, because it clears the unit box; it also enables the box
        // again after a state form.
        ShowLimitForm();
        FillUnits();
    }
    m_lbFields->SetCurSel(row);
}

// Shows the state box in place of the limits. With states "Off" and "On", a selected "On" gives
// index 1, an unknown text gives 0, and an empty list gives -1.
void CPointSelectionDlg::ShowStateForm(const QStringList& states, const QString& selected)
{
    m_lblAbove->setText(QStringLiteral("Select State:"));
    m_lblAbove->show();
    m_lblBelow->setText(QString(12, QLatin1Char(' ')));
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_edAbove, m_edBelow, m_stAboveUnit})
        hidden->hide();
    m_stAboveUnit->clear();
    m_stBelowUnit->clear();
    m_cbState->clear();
    m_cbState->addItems(states);
    const int found = m_cbState->findText(selected);
    m_cbState->setCurrentIndex(found >= 0 ? found : (states.isEmpty() ? -1 : 0));
    // OnOK takes a state box that is not hidden as the sign that a state is being chosen, so
    // showing it is more than a matter of looks.
    m_cbState->show();
    m_edDefaultUnit->setEnabled(false);
    m_cbDisplayUnit->clear();
    m_cbDisplayUnit->setEnabled(false);
}

void CPointSelectionDlg::ShowLimitForm()
{
    m_cbState->hide();
    m_lblAbove->setText(QStringLiteral("Override If Above:"));
    m_lblBelow->setText(QStringLiteral("And If Below:"));
    for (QWidget* shown :
         std::initializer_list<QWidget*>{m_lblAbove, m_lblBelow, m_edAbove, m_edBelow, m_stAboveUnit, m_stBelowUnit})
        shown->show();
    m_edDefaultUnit->setEnabled(false);
    m_cbDisplayUnit->clear();
    m_cbDisplayUnit->setEnabled(true);
}

void CPointSelectionDlg::ShowOverrideUnit(const QString& unit)
{
    m_stAboveUnit->setText(unit);
    m_stBelowUnit->setText(unit);
}

// For a field with a CAREFID above 0 the unit set for this point in the project goes first and
// replaces m_strDisplayUnit. When the controller or the point's unit is not found, or for other
// fields, the units follow from the field's default unit.
void CPointSelectionDlg::FillUnits()
{
    NVFieldDetails field;
    if (!FieldDetails(field))
        return;
    CEngineeringUnit units;
    if (field.CAREFID > 0) {
        QString name;
        int type = 0, object = 0;
        // The result needs no test: FieldDetails has just passed the same check, which also shows
        // that m_pDLLProjDbsPtr is set.
        ChosenController(name, type, object);
        ControllerData controller;
        int pointUnit = kNoUnit;
        if (m_pDLLProjDbsPtr->GetControllerDetailsFromName(m_context.m_CurrentController.Network_ID, name, controller) &&
            GetPointUnit(controller, field, m_context.m_nUnitsIndex, pointUnit)) {
            m_strDisplayUnit = units.GetUnitName(pointUnit);
            QStringList names;
            units.GetUnitsByGroup(kAllUnitSystems, units.GetUnitType(uint8_t(pointUnit)), names);
            m_cbDisplayUnit->clear();
            m_cbDisplayUnit->addItems(names);
            m_cbDisplayUnit->setCurrentIndex(m_cbDisplayUnit->findText(m_strDisplayUnit));
            m_strDefaultUnit = units.GetUnitName(field.Engg_Units);
            m_edDefaultUnit->setText(m_strDefaultUnit);
            if (m_nMode == OverridePoint) {
                // An empty or "not assigned" unit blanks the labels and leaves the owner's unit
                // unchanged, so that no conversion starts from it.
                const bool shown = !m_strDisplayUnit.isEmpty() && m_strDisplayUnit != m_texts.notAssigned;
                ShowOverrideUnit(shown ? m_strDisplayUnit : QString());
                if (shown && m_owner)
                    m_owner->SetOverrideUnit(pointUnit);
            }
            return;
        }
    }
    FillUnitsOfDefault(field.Engg_Units);
}

// Offers the units of the default unit's type and settles which one is selected. A display unit
// among them stays. One left from a field of another type is cleared, and the corresponding unit
// takes its place: British when m_nUnitsIndex is 0, metric otherwise. "Not assigned" is replaced
// in the same way.
void CPointSelectionDlg::FillUnitsOfDefault(int defaultUnit)
{
    CEngineeringUnit units;
    m_strDefaultUnit = units.GetUnitName(defaultUnit);
    m_edDefaultUnit->setText(m_strDefaultUnit);
    if (m_strDefaultUnit.isEmpty())
        return;
    QStringList names;
    units.GetUnitsByGroup(kAllUnitSystems, units.GetUnitType(uint8_t(defaultUnit)), names);
    m_cbDisplayUnit->clear();
    m_cbDisplayUnit->addItems(names);
    if (!names.contains(m_strDisplayUnit))
        m_strDisplayUnit.clear();
    const QString corresponding = m_context.m_nUnitsIndex == 0 ? units.GetCorrespondingBritish(defaultUnit)
                                                               : units.GetCorrespondingMetric(defaultUnit);
    if (!corresponding.isEmpty() && (m_strDisplayUnit.isEmpty() || m_strDisplayUnit == m_texts.notAssigned))
        m_strDisplayUnit = corresponding;
    if (!m_strDisplayUnit.isEmpty()) {
        m_cbDisplayUnit->setCurrentIndex(m_cbDisplayUnit->findText(m_strDisplayUnit));
        if (m_nMode == OverridePoint) {
            ShowOverrideUnit(m_strDisplayUnit);
            if (m_owner)
                m_owner->SetOverrideUnit(units.GetUnitIndex(m_strDisplayUnit));
        }
    } else {
        // Adding items to an empty combo box selects the first of them, so the selection is taken
        // away explicitly. OnOK then leaves m_strDisplayUnit empty instead of taking a unit the
        // user did not choose.
        m_cbDisplayUnit->setCurrentIndex(-1);
        if (m_nMode == OverridePoint && m_cbDisplayUnit->itemText(0) == m_texts.notAssigned)
            ShowOverrideUnit(QString());
    }
}

// Fills the units for a stored point and keeps its display unit. For a field with a CAREFID above
// 0 the default unit is worked out from the stored display unit; when that gives none, the field's
// own default unit is used.
void CPointSelectionDlg::FillPresetUnits()
{
    NVFieldDetails field;
    if (!FieldDetails(field))
        return;
    int defaultUnit = field.Engg_Units;
    if (field.CAREFID > 0) {
        QString nativeName;
        int nativeIndex = kNoUnit;
        if (CEngineeringUnit().GetDefaultNativeUnit(m_strDisplayUnit, nativeName, nativeIndex))
            defaultUnit = nativeIndex;
    }
    FillUnitsOfDefault(defaultUnit);
}

// For an override the limits typed so far are converted to the chosen unit. In the other modes
// nothing is stored here; OnOK reads the box.
void CPointSelectionDlg::OnUnitChanged()
{
    if (m_nMode != OverridePoint) {
        if (m_owner)
            m_owner->EnablePointSave();
        return;
    }
    const QString chosen = m_cbDisplayUnit->currentText();
    if (chosen.isEmpty() || chosen == m_texts.notAssigned)
        return;
    const int to = CEngineeringUnit().GetUnitIndex(chosen);
    // The owner's unit is the one the edits stand in now, so it has to be read before
    // SetOverrideUnit replaces it. Swapping the two would convert from the new unit to itself.
    const int from = m_owner ? m_owner->OverrideUnit() : kNoUnit;
    // An empty edit counts as 0 and holds a number afterwards.
    for (CNumericEdit* edit : {m_edAbove, m_edBelow})
        edit->setText(QString::number(double(Converted(edit->text().toFloat(), from, to)), 'f', kLimitDecimals));
    if (m_owner)
        m_owner->SetOverrideUnit(to);
    ShowOverrideUnit(chosen);
    // Called by hand, since the setText calls above raise no textEdited.
    Changed();
}

// Takes the choice into the members and closes the dialog once a full point is chosen and, for an
// override by limits, the limits pass their check. A refusal tells the reason and leaves the
// dialog open.
void CPointSelectionDlg::OnOK()
{
    if (m_lbObjects->GetCurSel() < 0 || m_lbNVs->GetCurSel() < 0 || m_lbFields->GetCurSel() < 0) {
        platform::MessageBox(m_texts.selectField, platform::MB_OK);
        return;
    }
    m_strObject = ChosenText(m_lbObjects);
    m_strNV = ChosenText(m_lbNVs);
    m_strField = ChosenText(m_lbFields);
    m_strDefaultUnit = m_edDefaultUnit->text();
    m_nFieldIndex = m_lbFields->GetCurSel();
    // With nothing selected, m_strDisplayUnit keeps what the fill methods or OnFieldSelected left
    // in it.
    if (m_cbDisplayUnit->currentIndex() >= 0)
        m_strDisplayUnit = m_cbDisplayUnit->currentText();
    // isHidden() tells whether the form itself hid the box, whatever the state of the window
    // around it.
    if (!m_cbState->isHidden()) {
        m_strState = m_cbState->currentText();
        accept();
        return;
    }
    m_strState.clear();
    if (m_nMode != OverridePoint) {
        accept();
        return;
    }
    // Checked as double and narrowed to float once accepted. An empty edit reads as 0.
    const double above = m_edAbove->text().toDouble();
    const double below = m_edBelow->text().toDouble();
    // One fault is told at a time. The focus goes to the lower limit when that one is out of
    // range, and to the upper one in the other two cases.
    if (const OverrideLimitFault fault = CheckOverrideLimits(above, below); fault != OverrideLimitFault::None) {
        const QString& text = fault == OverrideLimitFault::AboveOutOfRange   ? m_texts.aboveOutOfRange
                              : fault == OverrideLimitFault::BelowOutOfRange ? m_texts.belowOutOfRange
                                                                             : m_texts.aboveBelowBelow;
        platform::MessageBox(text, platform::MB_OK);
        (fault == OverrideLimitFault::BelowOutOfRange ? m_edBelow : m_edAbove)->setFocus();
        return;
    }
    m_fOverrideAbove = float(above);
    m_fOverrideBelow = float(below);
    accept();
}

void CPointSelectionDlg::OnHelp()
{
    if (m_nMode >= AlarmPoint && m_nMode <= OverridePoint)
        platform::showHelp(m_context.m_strHelpFile, m_texts.helpTopics[m_nMode - 1]);
}

// Asks the function given to the constructor when there is one; otherwise it builds the table on
// first use and keeps it under the controller's name. The result may be null, for instance for a
// controller that is no VN36C, and callers test for that. A failed lookup leaves a null entry, so
// the next call tries again. The caller does not own the table.
const VN36CObjectTable* CPointSelectionDlg::ObjectTable(const QString& controllerName)
{
    if (m_objectTables)
        return m_objectTables(controllerName);
    std::unique_ptr<VN36CObjectTable>& table = m_ownTables[controllerName];
    ControllerData controller;
    if (!table && m_pDLLProjDbsPtr &&
        m_pDLLProjDbsPtr->GetControllerDetailsFromName(m_context.m_CurrentController.Network_ID, controllerName,
                                                       controller) &&
        controller.Controller_Type == ctype::VN36C)
        table = std::make_unique<VN36CObjectTable>(controller);
    return table.get();
}

// Empties the point's names and default unit, also when an OnOK that refused the limits had
// already filled them. The display unit, the state and the limits keep their values.
void CPointSelectionDlg::reject()
{
    m_strObject.clear();
    m_strNV.clear();
    m_strField.clear();
    m_strDefaultUnit.clear();
    CDialog::reject();
}

} // namespace pluginkit
