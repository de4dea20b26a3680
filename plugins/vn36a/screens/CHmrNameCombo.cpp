#include "CHmrNameCombo.h"

#include "CHmrContext.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "PropertyPage.h"

#include <QLineEdit>

namespace vn36a {

CHmrNameCombo::CHmrNameCombo(CHmrContext& context, pluginkit::PropertyPage* page, std::function<void()> selected,
                             QWidget* parent)
    : QComboBox(parent), m_context(context), m_page(page), m_selected(std::move(selected))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The name records keep a name as typed only without their separators: the kit's rule leaves them
    // out as they are typed, and says so.
    pluginkit::ApplyTextRule(lineEdit(), pluginkit::EntryNameRule(kNameLength));
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // Kept apart: picking another entry puts that entry's name into the field before we hear of it.
        m_typed = text;
        if (m_edited)
            return;
        m_edited = true;
        if (m_page)
            m_page->SetModified(true);
    });
    connect(this, qOverload<int>(&QComboBox::activated), this, &CHmrNameCombo::OnActivated);
}

std::span<QString> CHmrNameCombo::Table() const
{
    EntryNames& names = m_context.m_names;
    switch (m_type) {
    case Exceptions:
        return names.m_strExceptionName;
    case RunTimes:
        return names.m_strRuntimeName;
    case Trends:
        return names.m_strTrendName;
    case BypassLogs:
        return names.m_strBypassName;
    default:
        return {};
    }
}

void CHmrNameCombo::SetListType(unsigned char type)
{
    m_type = type;
    lineEdit()->setMaxLength(kNameLength);
    clear();
    for (const QString& name : Table())
        addItem(name);
    m_shown = 0;
    m_edited = false;
    if (count() > 0)
        setCurrentIndex(0);
}

void CHmrNameCombo::RefillList()
{
    const int selected = currentIndex();
    clear();
    for (const QString& name : Table())
        addItem(name);
    setCurrentIndex(selected);
}

int CHmrNameCombo::ApplyEditedName()
{
    if (!m_edited)
        return 1;
    m_edited = false;
    const QString typed = m_typed.trimmed();
    const QString old = itemText(m_shown);
    if (typed.isEmpty() || typed == old) {
        setCurrentIndex(m_shown);
        setEditText(old);
        return 1;
    }
    if (IsObjectNameInUse(m_context, typed)) {
        platform::MessageBox(QStringLiteral("Duplicate object name, Setting back to old name !"));
        setCurrentIndex(m_shown);
        setEditText(old);
        return 0;
    }
    removeItem(m_shown);
    insertItem(m_shown, typed);
    setCurrentIndex(m_shown);
    const std::span<QString> table = Table();
    if (m_shown >= 0 && m_shown < int(table.size()))
        table[m_shown] = typed;
    return 1;
}

void CHmrNameCombo::ReselectEntry(int index)
{
    setCurrentIndex(index);
    m_shown = index;
}

void CHmrNameCombo::OnActivated(int index)
{
    // The entry left keeps what was typed for it (or its old name).
    const int chosen = index;
    if (m_edited) {
        ApplyEditedName();
        setCurrentIndex(chosen);
    }
    m_shown = chosen;
    if (m_selected)
        m_selected();
}

void CHmrNameCombo::showPopup()
{
    if (m_reopening || ApplyEditedName() != 0) {
        QComboBox::showPopup();
        return;
    }
    // Refused: the list opens again on the old name once the message is gone.
    QComboBox::showPopup();
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_reopening = true;
            hidePopup();
            showPopup();
            m_reopening = false;
        },
        Qt::QueuedConnection);
}

void CHmrNameCombo::focusOutEvent(QFocusEvent* event)
{
    ApplyEditedName();
    QComboBox::focusOutEvent(event);
}

} // namespace vn36a
