/*
 * Builds one row of label, value and unit per monitor point of a tab, and keeps those controls in
 * step with the tab's NV entries. OnInitDialog creates the controls and links each point to its
 * entry by index. RefreshValues fetches the entries and shows them; WriteBackEdits carries changed
 * edits and lists the other way, into the same entries. m_controls runs parallel to the tab's
 * Points, so one index means the same point in both. The controls' modified flags decide what is
 * written back, and a successful refresh clears them.
 */
#include "CMonitorTemplatePage.h"

#include "CMonitorPropSheet.h"
#include "CWaitCursor.h"
#include "DialogUnits.h"
#include "MonitorControls.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"
#include "SheetIds.h"

#include <QCoreApplication>
#include <QLabel>

namespace monitoring {

namespace {
// The object name comes from a counter held by the library, so labels made one after another get
// different numbers. The parent widget owns the label.
QLabel* makeStatic(QWidget* parent, const QString& text, Qt::Alignment align, const QRect& units)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(Library().nextStaticId++));
    label->setAlignment(align | Qt::AlignVCenter);
    pluginkit::PlaceInDialogUnits(label, units);
    return label;
}
} // namespace

CMonitorTemplatePage::CMonitorTemplatePage(TabInfo& tab, int dialogId)
    : CMonitorPage(dialogId, tab.Title), m_tab(tab)
{
    SetHasHelp(true);
}

bool CMonitorTemplatePage::OnInitDialog()
{
    // Room for both columns and the status line.
    QWidget* page = PrepareWindow(QSize(535, 256));
    {
        // The inner block ends the wait cursor's life before the base class's OnInitDialog and the
        // start of the poll.
        pluginkit::CWaitCursor wait;
        PointAccess* access = nullptr;
        // Holds the object that access points to, so it has to outlive the loop below. Without a
        // controller access stays null and no unit is looked up through it.
        std::optional<PointAccess> made;
        if (g_pMonitoredController)
            access = &made.emplace(*g_pMonitoredController);
        const CMonitorPropSheet* sheet = MonitorSheetOf(*this);
        if (sheet && sheet->Config() && g_pMonitoredController)
            m_inputs = AnalogInputView::For(*sheet->Config(), g_pMonitoredController->Get_Controller_Type(),
                                            g_pMonitoredController->Metric());
        for (const MonitorPointInfo& point : m_tab.Points) {
            const PointPlace place = PlacePoint(point, Column1Label());
            PointControls controls;
            controls.label = makeStatic(page, point.Label, Qt::AlignRight, place.label);
            QString unit;
            // The analog input view goes first: a point it knows takes its unit from there, and
            // the other points take the display unit of the catalogue field. ValueText makes the
            // same choice, so value and unit agree.
            const std::optional<int> input = m_inputs ? m_inputs->InputOf(point.NVName, point.NVField) : std::nullopt;
            if (input)
                unit = m_inputs->Unit(*input);
            else if (access)
                if (std::optional<FieldView> view = access->View(point.NVName, point.NVField))
                    unit = PointAccess::UnitText(view->displayUnit);
            controls.unit = makeStatic(page, unit, Qt::AlignLeft, place.unit);
            // The first entry with the point's name wins: with entries A, B, B a point named B
            // gets index 1. Without a match entry stays -1, which the refresh and the write-back
            // both test.
            for (int i = 0; i < m_tab.NVList.size(); ++i)
                if (m_tab.NVList[i].NVName == point.NVName) {
                    controls.entry = i;
                    break;
                }
            // At most one of value, edit and combo is set. Another field type leaves all three
            // null, so later code tests each pointer before using it.
            switch (point.FieldType) {
            case 1:
                controls.value = makeStatic(page, QString(), Qt::AlignLeft, place.value);
                controls.value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                break;
            case 2:
                controls.edit = new CMonitorNumericEdit(*this, point, page);
                pluginkit::PlaceInDialogUnits(controls.edit, place.value);
                // When a variant starts its edits disabled, the first successful RefreshValues
                // enables them.
                controls.edit->setEnabled(!EditsStartDisabled());
                break;
            case 3:
                controls.combo = new CMonitorEnumCombo(*this, point, page);
                // The height of the open list; the closed box keeps its own.
                pluginkit::PlaceInDialogUnits(controls.combo, place.value);
                controls.combo->setFixedHeight(pluginkit::DialogUnitsToPixels(page->font(), QSize(110, 12)).height());
                break;
            default:
                break;
            }
            // Appended even when the point got no value control, since RefreshValues looks up
            // m_tab.Points with the same index.
            m_controls << controls;
        }
        LayOutMore(page);
        m_status = makeStatic(page, LoadString(IDS_REFRESHING), Qt::AlignLeft, StatusLinePlace());
        m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_status->hide();
    }
    const bool result = PropertyPage::OnInitDialog();
    StartPollOnce();
    SetModified(false);
    return result;
}

bool CMonitorTemplatePage::OnSetActive()
{
    RefreshValues();
    SetModified(false);
    return PropertyPage::OnSetActive();
}

// Returns false without touching the controls when there is no window or controller, and false
// after marking them when the fetch fails. True means the controls were filled from freshly
// fetched entries.
bool CMonitorTemplatePage::RefreshValues()
{
    if (!HasWindow() || !g_pMonitoredController)
        return false;
    pluginkit::CWaitCursor wait;
    if (m_status)
        m_status->setText(LoadString(IDS_REFRESHING));
    ShowRefreshNotice(m_status);
    PointAccess access(*g_pMonitoredController);
    const bool fetched = access.FetchTabValues(m_tab.NVList);
    if (m_status)
        m_status->hide();
    const QString fail = QLatin1String(kFail);
    if (!fetched) {
        // The status line says what could not be read and why, until a poll reads it.
        if (m_status) {
            m_status->setText(access.FetchFailure());
            m_status->show();
        }
        // The failure text replaces old readings so that they don't pass for current ones. Edits
        // and lists are also disabled, which keeps the text from being changed by the user until a
        // refresh succeeds.
        for (PointControls& c : m_controls) {
            if (c.value)
                ShowValueText(c.value, fail);
            if (c.edit) {
                c.edit->setText(fail);
                c.edit->setEnabled(false);
            }
            if (c.combo) {
                // The failure text has to be an item before it can be selected. Looking for it
                // first keeps repeated failures from adding it again.
                if (c.combo->findText(fail) < 0)
                    c.combo->addItem(fail);
                c.combo->setCurrentIndex(c.combo->findText(fail));
                c.combo->setEnabled(false);
            }
        }
        // Takes back the flag that OnApply sets on the sheet.
        if (CMonitorPropSheet* sheet = MonitorSheetOf(*this))
            sheet->m_bSkipRefreshNotice = false;
        return false;
    }
    for (int i = 0; i < m_controls.size(); ++i) {
        PointControls& c = m_controls[i];
        // Controls are emptied and unmarked before the entry is checked, so a point without an
        // entry shows no leftover failure text.
        if (c.value)
            c.value->clear();
        if (c.edit) {
            c.edit->clear();
            c.edit->setEnabled(true);
            c.edit->SetModified(false);
        }
        if (c.combo) {
            c.combo->setEnabled(true);
            // Removes the item a failed refresh added, so that it is not left among the list's
            // choices.
            if (const int at = c.combo->findText(fail); at >= 0)
                c.combo->removeItem(at);
            c.combo->SetModified(false);
        }
        if (c.entry < 0)
            continue; // no NV entry of the point's name: the control stays empty
        const MonitorNVInfo& entry = m_tab.NVList[c.entry];
        const MonitorPointInfo& point = m_tab.Points[i];
        if (c.value) {
            const QString text = ValueText(access, point, entry);
            ShowValueText(c.value, text);
            // A short text sets an empty tip, which also removes the tip of an earlier, longer
            // value.
            c.value->setToolTip(text.size() > kTipLength ? text : QString());
        }
        if (c.edit)
            c.edit->ShowValue(entry);
        if (c.combo)
            c.combo->ShowValue(entry);
    }
    SetModified(false);
    return true;
}

// Formats a reading of a local analog input from the entry's raw bytes through the input view, and
// other points through the point access. A value that can't be formatted gives an empty string.
QString CMonitorTemplatePage::ValueText(const PointAccess& access, const MonitorPointInfo& point,
                                        const MonitorNVInfo& entry) const
{
    if (const std::optional<int> input = m_inputs ? m_inputs->InputOf(point.NVName, point.NVField) : std::nullopt)
        return m_inputs->Text(QByteArray(reinterpret_cast<const char*>(entry.Value.data()), int(entry.Value.size())),
                              *input);
    return access.FormatPointValue(point, entry).value_or(QString());
}

void CMonitorTemplatePage::ShowValueText(QLabel* value, const QString& text)
{
    value->setText(text);
}

// Only controls marked modified are written, and only into the tab's entry in memory. The flag is
// cleared after the write, so a second call does not write the same change again. An edit that
// shows kInvalid is skipped and stays modified.
void CMonitorTemplatePage::WriteBackEdits()
{
    for (PointControls& c : m_controls) {
        if (c.entry < 0)
            continue;
        MonitorNVInfo& entry = m_tab.NVList[c.entry];
        if (c.edit && c.edit->IsModified() && c.edit->text() != QLatin1String(kInvalid)) {
            c.edit->WriteValue(c.edit->text().toFloat(), entry);
            c.edit->SetModified(false);
        }
        if (c.combo && c.combo->IsModified()) {
            c.combo->WriteValue(c.combo->currentText(), entry);
            c.combo->SetModified(false);
        }
    }
}

bool CMonitorTemplatePage::OnApply()
{
    if (auto* sheet = qobject_cast<CMonitorPropSheet*>(Sheet()))
        sheet->m_bSkipRefreshNotice = true;
    WriteBackEdits();
    SetModified(false);
    return true;
}

void CMonitorTemplatePage::OnOK()
{
    // The poll is stopped before the edits are written back and the base class handles OK.
    // OnApply, in contrast, does not stop it.
    StopPoll(*this);
    WriteBackEdits();
    PropertyPage::OnOK();
}



} // namespace monitoring
