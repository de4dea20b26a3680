/*
 * Ties bypass logs to the objects they watch, one log on view at a time. ReadImages fills
 * m_objects and m_entries, ShowEntry brings the entry numbered m_shown to the object combo, and
 * OnObjectSelected takes a pick back into that entry. While code fills or sets the combo, m_busy
 * is set, so that the notices this raises are neither stored as a pick nor counted as a change.
 * Choices stay in m_entries until StorePage writes them.
 */
#include "CHmrBypassLog.h"

#include "CComboBox.h"
#include "CHmrContext.h"
#include "CHmrNameCombo.h"
#include "CWaitCursor.h"
#include "EntryNames.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vn36a {

namespace {

constexpr const char* kHelpText =
    "The 'Select Bypass Log' lists all the possible bypass logs in the VN36A controller. \r\n\r\n The 'Select Bypass "
    "Object' lists all the objects that can be associated with a bypass log.\r\n \r\nTo make an association, select "
    "the bypass log you want to configure from the 'Select Bypass Log' list and then select the appropriate bypass "
    "object from the 'Select Bypass Object' list.\r\n \r\nTo remove an association, select the bypass log you want to "
    "unconfigure from the 'Select Bypass Log' list and then select 'UNCONFIGURED' from the 'Select Bypass Object' "
    "list. All the Start Stop and Control Loop's bypass are always logged internally by VN36A. You don't need to "
    "select them";

} // namespace

CHmrBypassLog::CHmrBypassLog(CHmrPropSheet& sheet) : CHmrPage(sheet, page::BypassLog) {}

CHmrBypassLog::~CHmrBypassLog() = default;

void CHmrBypassLog::ReadImages()
{
    // The object list must be ready first, because reading the setup takes it as an argument.
    m_objects = BypassObjects(Context());
    m_entries = ReadBypassSetup(Context(), Image(QLatin1String(kBypassSetupFV)), m_objects);
}

void CHmrBypassLog::BuildControls()
{
    using pluginkit::Named;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("Configure Bypass Logs"), page);
    auto* grid = new QGridLayout(box);
    grid->addWidget(Named(new QLabel(QStringLiteral("Select Bypass Log : "), box), IDC_LOG_LABEL), 0, 0);
    m_names = Named(new CHmrNameCombo(Context(), this, [this] { OnEntrySelected(); }, box), IDC_NAME);
    m_names->setMinimumWidth(200);
    grid->addWidget(m_names, 0, 1);
    grid->addWidget(Named(new QLabel(QStringLiteral("Select Bypass Object : "), box), IDC_OBJECT_LABEL), 1, 0);
    m_object = Named(new pluginkit::CComboBox(box), IDC_OBJECT);
    m_object->setMinimumWidth(300);
    grid->addWidget(m_object, 1, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(box);

    auto* quick = new QGroupBox(QStringLiteral("Quick Help"), page);
    auto* quickLayout = new QVBoxLayout(quick);
    m_help = Named(new QPlainTextEdit(quick), IDC_HELP_TEXT);
    m_help->setReadOnly(true);
    // The text keeps its own line breaks.
    m_help->setPlainText(QString::fromLatin1(kHelpText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    quickLayout->addWidget(m_help);
    layout->addWidget(quick, 1);
}

bool CHmrBypassLog::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    BuildControls();
    // The base reads the images.
    const bool result = CHmrPage::OnInitDialog();
    m_names->SetListType(CHmrNameCombo::BypassLogs);
    FillObjectCombo();
    // The combo must be filled by now, since ShowEntry finds the object by searching its items.
    ShowEntry(0);
    SetModified(false);
    return result;
}

void CHmrBypassLog::FillObjectCombo()
{
    // Clearing and refilling a combo moves its current index. Without the flag, a notice from that
    // could put the first object into the entry on view.
    m_busy = true;
    m_object->clear();
    for (const QString& object : m_objects)
        m_object->AddString(object);
    m_busy = false;
}

void CHmrBypassLog::EnterPage()
{
    // The controls do not exist until OnInitDialog has built them.
    if (!m_names)
        return;
    // Other pages may have renamed or added objects.
    m_objects = BypassObjects(Context());
    FillObjectCombo();
    // The refill lost the selection, so it is set again from the entry. An object no longer listed
    // shows blank, but its text stays in m_entries.
    ShowEntry(m_shown);
}

void CHmrBypassLog::ShowEntry(int i)
{
    m_busy = true;
    m_shown = i;
    const QString& object = m_entries[std::size_t(i)].object;
    // An association that names nothing the list holds shows no selection.
    m_object->setCurrentIndex(object.isEmpty() ? -1 : m_object->findText(object, Qt::MatchExactly));
    m_busy = false;
}

void CHmrBypassLog::OnEntrySelected()
{
    const int chosen = m_names->currentIndex();
    if (chosen < 0 || chosen >= models::vn36a::kBypassLogs)
        return;
    ShowEntry(chosen);
}

void CHmrBypassLog::OnObjectSelected()
{
    // With no selection the entry keeps its text, so an association the list does not hold
    // survives being looked at.
    if (m_object->currentIndex() < 0)
        return;
    m_entries[std::size_t(m_shown)].object = m_object->currentText();
}

bool CHmrBypassLog::IsChange(int id, int code) const
{
    // Picking another log only changes the view, and the help text is read-only, so neither marks
    // the page as modified.
    if (m_busy || id == IDC_NAME || id == IDC_HELP_TEXT)
        return false;
    return CHmrPage::IsChange(id, code);
}

bool CHmrBypassLog::OnCommand(int id, int code)
{
    const bool handled = CHmrPage::OnCommand(id, code);
    if (!m_busy && m_names && id == IDC_OBJECT && code == pluginkit::SEL_CHANGE)
        OnObjectSelected();
    return handled;
}

void CHmrBypassLog::LeavePage()
{
    // A refused name keeps the page on view.
    if (m_names && m_names->ApplyEditedName() == 0)
        SetPageValid(false);
}

bool CHmrBypassLog::StorePage()
{
    // Without controls no choice can have been made here, so there is nothing to write.
    if (!m_names)
        return true;
    pluginkit::CWaitCursor wait;
    // A failed write ends the store before the names are touched, and m_entries still holds the
    // choices.
    if (!WriteBypassSetup(Context(), Image(QLatin1String(kBypassSetupFV)), m_entries))
        return false;
    // A true result means the name list on view is out of date, so it is refilled and the names
    // are written too.
    if (ResetUnconfiguredBypassNames(Context(), m_entries)) {
        m_names->RefillList();
        WriteBypassLogNames(Context());
    }
    ShowEntry(m_shown);
    return true;
}

} // namespace vn36a
