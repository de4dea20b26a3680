#include "PropertySheet.h"

#include "CNumericEdit.h"
#include "CSpreadSheet.h"
#include "MessageBox.h"
#include "ModalRun.h"

#include "PropertyPage.h"
#include "StoreScope.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pluginkit {

namespace {
bool isEnter(const QKeyEvent* event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QLineEdit* editOf(QWidget* target)
{
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(target))
        return combo->lineEdit();
    return nullptr;
}
} // namespace

PropertySheet::PropertySheet(QString caption, QWidget* parent, int firstPage)
    : QDialog(parent), m_caption(std::move(caption)), m_startPage(firstPage)
{
    setWindowTitle(m_caption);
    auto* outer = new QVBoxLayout(this);
    m_body = new QHBoxLayout;
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("12320"));
    m_body->addWidget(m_tabs, 1);
    outer->addLayout(m_body, 1);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->addStretch();
    outer->addLayout(m_buttonRow);
    AddButton(IDOK_BUTTON, QStringLiteral("OK"))->setDefault(true);
    AddButton(IDCANCEL_BUTTON, QStringLiteral("Cancel"));
    AddButton(ID_APPLY_NOW, QStringLiteral("&Apply"))->setEnabled(false);
    AddButton(IDHELP_BUTTON, QStringLiteral("Help"))->hide();
    connect(m_tabs, &QTabWidget::currentChanged, this, &PropertySheet::OnTabChanged);
    qApp->installEventFilter(this);
}

PropertySheet::~PropertySheet()
{
    qApp->removeEventFilter(this);
    DestroyPageWindows();
    for (PropertyPage* page : std::as_const(m_pages))
        page->m_sheet = nullptr;
}

QPushButton* PropertySheet::AddButton(int id, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(true);
    m_buttonRow->addWidget(button);
    m_buttons.append({id, button});
    connect(button, &QPushButton::clicked, this, [this, id] {
        RunButton(
            [this, id] {
                switch (id) {
                case IDOK_BUTTON: OnOKCommand(); break;
                case IDCANCEL_BUTTON: OnCancelCommand(); break;
                case ID_APPLY_NOW: OnApplyCommand(); break;
                case IDHELP_BUTTON: OnHelpCommand(); break;
                }
            },
            ButtonOwner());
    });
    return button;
}

QPushButton* PropertySheet::Button(int id) const
{
    for (const auto& [buttonId, button] : m_buttons)
        if (buttonId == id)
            return button;
    return nullptr;
}

void PropertySheet::MoveButton(int id, int position)
{
    QPushButton* button = Button(id);
    if (!button)
        return;
    m_buttonRow->removeWidget(button);
    // Index 0 of the row is the stretch that keeps the buttons to the right.
    m_buttonRow->insertWidget(std::clamp(position, 0, m_buttonRow->count() - 1) + 1, button);
}

void PropertySheet::AddChild(QWidget* child, Qt::Edge side)
{
    child->setParent(this);
    auto* outer = static_cast<QVBoxLayout*>(layout());
    switch (side) {
    case Qt::LeftEdge: m_body->insertWidget(0, child); break;
    case Qt::RightEdge: m_body->addWidget(child); break;
    case Qt::TopEdge: outer->insertWidget(0, child); break;
    case Qt::BottomEdge: outer->insertWidget(outer->count() - 1, child); break;
    }
    child->show();
}

void PropertySheet::SetNoApply(bool noApply)
{
    m_noApply = noApply;
    if (QPushButton* apply = Button(ID_APPLY_NOW))
        apply->setVisible(!noApply);
}

void PropertySheet::AddHeaderFlags(unsigned flags)
{
    if (flags & PSH_PROPTITLE)
        setWindowTitle(m_caption + QStringLiteral(" Properties"));
    if (flags & PSH_NOAPPLYNOW)
        SetNoApply(true);
    if (flags & PSH_HASHELP)
        SetHasHelp(true);
}

void PropertySheet::SetHasHelp(bool hasHelp)
{
    m_hasHelp = hasHelp;
    UpdateHelpButton();
}

void PropertySheet::UpdateHelpButton()
{
    QPushButton* help = Button(IDHELP_BUTTON);
    if (!help)
        return;
    bool anyPage = false;
    for (const PropertyPage* page : std::as_const(m_pages))
        anyPage = anyPage || page->HasHelp();
    help->setVisible(m_hasHelp || anyPage);
    const PropertyPage* active = GetActivePage();
    help->setEnabled(active ? active->HasHelp() || m_hasHelp : m_hasHelp);
}

PropertyPage* PropertySheet::GetPage(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

int PropertySheet::GetPageIndex(const PropertyPage* page) const
{
    return int(m_pages.indexOf(const_cast<PropertyPage*>(page)));
}

void PropertySheet::AddPage(PropertyPage* page)
{
    if (!page)
        return;
    if (m_pages.contains(page))
        RemovePage(page);
    if (page->m_sheet && page->m_sheet != this)
        page->m_sheet->RemovePage(page);
    page->m_sheet = this;
    m_pages.append(page);
    if (m_created) {
        AddTab(page);
        if (m_active < 0)
            ActivateTab(int(m_pages.size()) - 1);
    }
    UpdateHelpButton();
    UpdateApplyButton();
}

void PropertySheet::AddTab(PropertyPage* page)
{
    auto* container = new QWidget;
    container->setLayout(new QVBoxLayout);
    container->layout()->setContentsMargins(0, 0, 0, 0);
    m_containers.append(container);
    m_switching = true;
    m_tabs->addTab(container, page->Caption());
    m_switching = false;
}

void PropertySheet::UpdateTabCaption(PropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (m_created && index >= 0)
        m_tabs->setTabText(index, page->Caption());
}

void PropertySheet::RemovePage(int index)
{
    RemovePage(GetPage(index));
}

void PropertySheet::RemovePage(PropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index < 0)
        return;
    page->DestroyPageWindow();
    page->m_sheet = nullptr;
    m_pages.removeAt(index);
    if (m_created) {
        m_switching = true;
        m_tabs->removeTab(index);
        delete m_containers.takeAt(index);
        m_switching = false;
        if (index < m_active) {
            --m_active;
        } else if (index == m_active) {
            m_active = -1;
            if (!m_pages.isEmpty())
                ActivateTab(std::min(index, int(m_pages.size()) - 1));
        }
    }
    UpdateHelpButton();
    UpdateApplyButton();
}

bool PropertySheet::SetActivePage(PropertyPage* page)
{
    return SetActivePage(GetPageIndex(page));
}

bool PropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= m_pages.size())
        return false;
    if (!m_created) {
        m_startPage = index;
        return true;
    }
    PropertyPage* active = GetActivePage();
    if (active && active->HasWindow() && !active->OnKillActive())
        return false;
    return ActivateTab(index, m_active);
}

bool PropertySheet::ActivateTab(int index, int fallback)
{
    PropertyPage* page = GetPage(index);
    if (!page)
        return false;
    m_active = index;
    m_switching = true;
    m_tabs->setCurrentIndex(index);
    m_switching = false;
    if (!page->HasWindow())
        page->CreatePageWindow(m_containers[index]);
    UpdateHelpButton();
    if (page->Activate() || fallback < 0 || fallback == index || !GetPage(fallback))
        return true;
    // The page refused: the sheet stays on the page it showed, which keeps its window and state.
    m_active = fallback;
    m_switching = true;
    m_tabs->setCurrentIndex(fallback);
    m_switching = false;
    UpdateHelpButton();
    return false;
}

void PropertySheet::OnTabChanged(int index)
{
    if (m_switching || index == m_active)
        return;
    PropertyPage* active = GetActivePage();
    if (active && active->HasWindow() && !active->OnKillActive()) {
        m_switching = true;
        m_tabs->setCurrentIndex(m_active);
        m_switching = false;
        return;
    }
    ActivateTab(index, m_active);
}

void PropertySheet::CreateSheet()
{
    if (m_created)
        return;
    m_created = true;
    m_ended = false;
    OnInitDialog();
}

bool PropertySheet::OnInitDialog()
{
    for (PropertyPage* page : std::as_const(m_pages))
        AddTab(page);
    if (!m_pages.isEmpty())
        ActivateTab(std::clamp(m_startPage, 0, int(m_pages.size()) - 1));
    UpdateApplyButton();
    return true;
}

int PropertySheet::DoModal()
{
    CreateSheet();
    const int result = m_ended ? this->result() : ExecModal(*this);
    DestroyPageWindows();
    return result;
}

void PropertySheet::DestroyPageWindows()
{
    for (PropertyPage* page : std::as_const(m_pages))
        page->DestroyPageWindow();
    m_switching = true;
    while (m_tabs && m_tabs->count() > 0)
        m_tabs->removeTab(0);
    qDeleteAll(m_containers);
    m_containers.clear();
    m_switching = false;
    m_active = -1;
    m_created = false;
}

void PropertySheet::EndDialog(int result)
{
    m_ended = true;
    done(result);
}

bool PropertySheet::IsApplyEnabled() const
{
    const QPushButton* apply = Button(ID_APPLY_NOW);
    return apply && apply->isEnabled();
}

void PropertySheet::UpdateApplyButton()
{
    bool modified = false;
    for (const PropertyPage* page : std::as_const(m_pages))
        modified = modified || page->IsModified();
    if (QPushButton* apply = Button(ID_APPLY_NOW))
        apply->setEnabled(modified);
}

bool PropertySheet::ApplyPages()
{
    PropertyPage* active = GetActivePage();
    if (active && active->HasWindow() && !active->OnKillActive())
        return false;
    // A page may leave the sheet while it applies; walk a copy.
    const QList<PropertyPage*> pages = m_pages;
    for (PropertyPage* page : pages) {
        if (!m_pages.contains(page) || !page->HasWindow())
            continue;
        if (!page->OnApply()) {
            if (page != GetActivePage())
                ActivateTab(GetPageIndex(page));
            return false;
        }
    }
    return true;
}

bool PropertySheet::ApplyAll()
{
    return ApplyPages() && OnPagesApplied();
}

bool PropertySheet::ApplyKeepingMarksOnFailure()
{
    QList<PropertyPage*> modified;
    for (PropertyPage* page : std::as_const(m_pages))
        if (page->IsModified())
            modified << page;
    if (ApplyAll())
        return true;
    // What failed to be stored still waits for Apply.
    for (PropertyPage* page : std::as_const(modified))
        if (m_pages.contains(page))
            page->m_modified = true;
    UpdateApplyButton();
    return false;
}

bool PropertySheet::PressButton(SheetButton button)
{
    switch (button) {
    case SheetButton::OK:
        if (!ApplyKeepingMarksOnFailure())
            return false;
        EndDialog(IDOK_BUTTON);
        return true;
    case SheetButton::Apply:
        return IsApplyEnabled() && ApplyNow();
    case SheetButton::Cancel: {
        PropertyPage* active = GetActivePage();
        if (active && active->HasWindow() && !active->OnQueryCancel())
            return false;
        for (PropertyPage* page : std::as_const(m_pages))
            if (page->HasWindow())
                page->OnCancel();
        EndDialog(IDCANCEL_BUTTON);
        return true;
    }
    case SheetButton::Help:
        if (PropertyPage* active = GetActivePage())
            active->OnNotify(PSN_HELP);
        return true;
    }
    return false;
}

bool PropertySheet::ApplyNow()
{
    if (!ApplyKeepingMarksOnFailure())
        return false;
    for (PropertyPage* page : std::as_const(m_pages))
        page->m_modified = false;
    UpdateApplyButton();
    if (PropertyPage* active = GetActivePage())
        active->Activate();
    return true;
}

void PropertySheet::OnOKCommand()
{
    PressButton(SheetButton::OK);
}

void PropertySheet::OnApplyCommand()
{
    PressButton(SheetButton::Apply);
}

void PropertySheet::OnCancelCommand()
{
    if (!m_discardQuestion.isEmpty() && IsApplyEnabled() &&
        platform::MessageBox(m_discardQuestion, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    PressButton(SheetButton::Cancel);
}

void PropertySheet::OnCloseBox()
{
    OnCancelCommand();
}

void PropertySheet::OnHelpCommand()
{
    PressButton(SheetButton::Help);
}

void PropertySheet::reject()
{
    RunButton([this] { OnCancelCommand(); }, ButtonOwner());
}

void PropertySheet::closeEvent(QCloseEvent* event)
{
    if (!m_ended)
        RunButton([this] { OnCloseBox(); }, ButtonOwner());
    if (m_ended)
        event->accept();
    else
        event->ignore();
}

bool PropertySheet::PreTranslateKey(QWidget*, QKeyEvent*)
{
    return false;
}

bool PropertySheet::EnterAsTab(QWidget* target, QKeyEvent* event)
{
    // A grid's cell editor holding an entry its cell refuses keeps Enter: the grid tells it there.
    if (!isEnter(event) || CSpreadSheet::EditorRefusesEntry(target))
        return false;
    auto* combo = qobject_cast<QComboBox*>(target);
    if (!qobject_cast<QLineEdit*>(target) && !(combo && combo->isEditable()))
        return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &tab);
    return true;
}

bool PropertySheet::EnterOnCancelAsEscape(QWidget* target, QKeyEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (!isEnter(event) || !button || button->objectName() != QString::number(IDCANCEL_BUTTON))
        return false;
    reject();
    return true;
}

bool PropertySheet::DropCharacters(QWidget* target, QKeyEvent* event, const QString& characters)
{
    QLineEdit* edit = editOf(target);
    if (edit && event->matches(QKeySequence::Paste)) {
        QString pasted = QApplication::clipboard()->text();
        for (QChar c : characters)
            pasted.remove(c);
        if (const auto* numeric = qobject_cast<const CNumericEdit*>(edit)) {
            QString candidate = edit->text();
            const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            candidate.replace(at, edit->hasSelectedText() ? edit->selectedText().size() : 0, pasted);
            if (!numeric->IsValidNumber(candidate))
                return true;
        }
        edit->insert(pasted);
        return true;
    }
    const QString typed = event->text();
    for (QChar c : typed)
        if (characters.contains(c))
            return true;
    return false;
}

bool PropertySheet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        // The first receiver only: a key that goes on to the parents is not translated twice.
        if (target->window() == this && (target == focus || !focus || focus->window() != this) &&
            PreTranslateKey(target, static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace pluginkit
