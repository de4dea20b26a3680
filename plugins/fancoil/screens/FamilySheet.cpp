/*
 * Opens a module's configuration sheet, turns its OK and F1 into calls on the pages, and gives
 * those pages their common behaviour. Sheet and pages meet in the FamilyContext: shared selections
 * are loaded into it before the pages start, and m_PageModified there collects changes from the
 * pages that derive from FamilyPage. A derived page supplies Build and StorePage. The base builds
 * the controls, raises the flag on a user's change and lets StorePage run while the flag is set
 * and the page is valid.
 */
#include "FamilySheet.h"

#include "CComboBox.h"
#include "CLimitNumericEdit.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "EnumLists.h"
#include "FieldRules.h"
#include "ScreenHelpers.h"
#include "SharedSelections.h"
#include "StoreUndo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fancoil {

FamilySheet::FamilySheet(FamilyContext& context, QString caption)
    : CConfigSheet(context.Controller(), std::move(caption)), m_context(context)
{
    SetHasHelp(true);
    SetDiscardQuestion(m_context.Text(S::DiscardQuestion));
    // The pages save inside the store: what they write besides the images (the model, record 212)
    // is refused with it.
    StoreAllPages({}, PagesStore::WhenTheyMay);
}

bool FamilySheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    // The enum lists, the shared selections and the help path are put in the context first, so
    // they are there when the base class starts its own initialisation.
    DefineConfigEnumLists(m_context.variant(), m_context.m_EnumTable);
    LoadSharedSelections(m_context, *this);
    m_context.InitHelpFilePath();
    return CConfigSheet::OnInitDialog();
}

void FamilySheet::SaveSharedSelections()
{
    // The qualifier is needed: unqualified, the name would find this member, which takes no
    // arguments, and the call would not compile.
    fancoil::SaveSharedSelections(m_context, *this);
}

void FamilySheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    // The CHC and the HYD count a pending Apply as a change and store the shared selections again.
    if (!m_context.variant().hasFan && IsApplyEnabled())
        m_context.m_PageModified = 1;
    // Up only while the OK press is processed, which is how OnPagesApplied tells an OK from an
    // Apply.
    m_inOk = true;
    PressButton(pluginkit::SheetButton::OK);
    m_inOk = false;
}

bool FamilySheet::OnPagesApplied()
{
    // On OK a variant without a fan saves the shared selections here without asking the modified
    // flag. OutputScreen::StorePage saves them too, but that call depends on the page being
    // allowed to store.
    if (m_inOk && !m_context.variant().hasFan && PageValid())
        SaveSharedSelections();
    // Showing the page that refused the store takes the Apply state as the modified flag: the
    // changes of a refused store still wait for the next OK.
    pluginkit::RestoreIfRefused(m_context.m_PageModified);
    return CConfigSheet::OnPagesApplied();
}

bool FamilySheet::PreTranslateKey(QWidget* target, QKeyEvent* event)
{
    // F1 counts as handled even when no page is active, and the page's answer is not looked at.
    if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_F1) {
        // F1 opens nothing itself: the active page is told.
        if (pluginkit::PropertyPage* page = GetActivePage())
            page->OnUserMessage(WM_PAGEHELP, 0, 0);
        return true;
    }
    return CConfigSheet::PreTranslateKey(target, event);
}

namespace {

// The entry is dereferenced unchecked, so a page may be built only for a kind its variant lists.
// Pages keep the reference in m_info, so the entry must outlive them.
const PageInfo& InfoOf(FamilySheet& sheet, PageKind kind)
{
    return *sheet.Context().variant().Page(kind);
}

} // namespace

// The base class needs the id, title and help text before m_info exists, so each is looked up
// through the sheet argument.
FamilyPage::FamilyPage(FamilySheet& sheet, PageKind kind, bool notesApply)
    : CPluginPageOf(sheet, InfoOf(sheet, kind).dialogId, QString::fromLatin1(InfoOf(sheet, kind).title),
                    sheet.Context().Text(InfoOf(sheet, kind).help)),
      m_info(InfoOf(sheet, kind)), m_notesApply(notesApply)
{
}

bool FamilyPage::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    // The controls must exist before the base initialisation runs, since it may already work with
    // them.
    Build(Window());
    return CPluginPage::OnInitDialog();
}

void FamilyPage::KeepApplyState(bool applyEnabled)
{
    // A page built with notesApply false skips the base call as well, so showing it leaves the
    // flag as the other pages set it. For the others the flag is overwritten, so it can also be
    // cleared here.
    if (!m_notesApply)
        return;
    CPluginPage::KeepApplyState(applyEnabled);
    Context().m_PageModified = applyEnabled ? 1 : 0;
}

bool FamilyPage::MayStore() const
{
    return PageValid() && Context().m_PageModified;
}

QString FamilyPage::HelpFile() const
{
    return Context().HelpFilePath();
}

bool FamilyPage::OnCommand(int id, int code)
{
    // Opening help is not a change. The flag goes up before the base class and before a derived
    // page reacts to the command.
    if (id != pluginkit::ID_HELP && IsChange(id, code))
        Context().m_PageModified = 1;
    return CPluginPage::OnCommand(id, code);
}

long FamilyPage::OnUserMessage(int message, long wParam, long lParam)
{
    if (message == WM_PAGEHELP) {
        HelpOnPageMessage();
        return 1;
    }
    return CPluginPage::OnUserMessage(message, wParam, lParam);
}

void FamilyPage::Refuse(pluginkit::DataExchange& dx, const Refusal& refusal)
{
    // An empty refusal means the values were accepted, and after an earlier failure no second
    // message is wanted.
    if (!refusal || dx.Failed())
        return;
    QWidget* control = dx.Control(refusal->controlId);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // The edit takes part in the exchange once more so that the failure gives it the focus.
        QString text = edit->text();
        // The text goes through a local copy, so the core's member is not touched by this second
        // exchange. It must come before the range check, which reports against the control
        // exchanged last.
        dx.Text(refusal->controlId, text);
    }
    if (refusal->integer)
        dx.MinMaxInt(int(refusal->value), int(refusal->low), int(refusal->high));
    else
        dx.MinMaxFloat(float(refusal->value), float(refusal->low), float(refusal->high));
}

void FamilyPage::ComboText(pluginkit::DataExchange& dx, int id, QString& text)
{
    // Nothing to select: the list keeps its selection.
    if (!dx.SaveAndValidate() && text.isEmpty())
        return;
    dx.ComboText(id, text);
}

void FamilyPage::Fill(int comboId, const QStringList& entries)
{
    // A control the variant does not have is skipped, so callers may fill lists without asking
    // first.
    auto* combo = Control<QComboBox>(comboId);
    if (!combo)
        return;
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    // Leaving an identical list alone keeps its selection. Otherwise clear() drops it, and the
    // caller has to bring it back with a data exchange.
    if (shown == entries)
        return;
    combo->clear();
    for (const QString& text : entries)
        if (combo->findText(text, Qt::MatchFixedString) < 0)
            combo->addItem(text);
}

void FamilyPage::SetText(int id, const QString& text)
{
    if (auto* label = Control<QLabel>(id))
        label->setText(text);
    else if (auto* edit = Control<QLineEdit>(id))
        edit->setText(text);
}

QWidget* FamilyPage::List(int id)
{
    auto* combo = pluginkit::Named(new pluginkit::CComboBox(Window()), id);
    combo->setMinimumWidth(170);
    return combo;
}

QWidget* FamilyPage::Edit(int id, int decimals)
{
    QLineEdit* edit = nullptr;
    // Zero is not the digits-only case: it gives a numeric edit with no decimals.
    if (decimals < 0) {
        edit = new QLineEdit(Window());
        pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(0));
    } else {
        edit = new pluginkit::CLimitNumericEdit(decimals, Window());
    }
    edit->setMaximumWidth(80);
    return pluginkit::Named(edit, id);
}

QWidget* FamilyPage::Label(const QString& text, int id)
{
    auto* label = new QLabel(text, Window());
    // The id as object name lets SetText reach the label later, as the unit labels need. Plain
    // captions stay unnamed.
    if (id >= 0)
        label->setObjectName(QString::number(id));
    return label;
}

} // namespace fancoil
