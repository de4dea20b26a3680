#include "PropertyPage.h"

#include "ModalRun.h"

#include "CListBox.h"
#include "CRangeNumericEdit.h"
#include "CSpreadSheet.h"
#include "DataExchange.h"
#include "PropertySheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace pluginkit {

namespace {
// Turns an edit's focus changes into the page's EN_SETFOCUS and EN_KILLFOCUS notices, unless the edit
// deals with a notice itself (dynamic properties "pluginkit.ownsSetFocus", "pluginkit.ownsKillFocus").
class FocusNotices : public QObject {
public:
    FocusNotices(PropertyPage* page, int id) : QObject(page), m_page(page), m_id(id) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && !watched->property("pluginkit.ownsSetFocus").toBool())
            m_page->OnCommand(m_id, EN_SETFOCUS);
        else if (event->type() == QEvent::FocusOut && !watched->property("pluginkit.ownsKillFocus").toBool())
            m_page->OnCommand(m_id, EN_KILLFOCUS);
        return false;
    }

private:
    PropertyPage* m_page;
    int m_id;
};

// The dialog of a page run alone: Escape is its Cancel button.
class PageDialog : public QDialog {
public:
    PageDialog(QWidget* parent, std::function<void()> cancel) : QDialog(parent), m_cancel(std::move(cancel)) {}
    void reject() override { m_cancel(); }

private:
    std::function<void()> m_cancel;
};

QString buttonText(int id)
{
    switch (id) {
    case IDOK_BUTTON: return QStringLiteral("OK");
    case IDCANCEL_BUTTON: return QStringLiteral("Cancel");
    case IDHELP_BUTTON: return QStringLiteral("Help");
    default: return QStringLiteral("Close");
    }
}
} // namespace

PropertyPage::PropertyPage(int dialogId, QString caption, QObject* parent)
    : QObject(parent), m_dialogId(dialogId), m_caption(std::move(caption))
{
}

PropertyPage::~PropertyPage()
{
    if (m_sheet)
        m_sheet->RemovePage(this);
    DestroyPageWindow();
}

void PropertyPage::SetCaption(const QString& caption)
{
    m_caption = caption;
    if (m_sheet)
        m_sheet->UpdateTabCaption(this);
}

void PropertyPage::SetHasHelp(bool hasHelp)
{
    m_hasHelp = hasHelp;
    if (m_sheet)
        m_sheet->UpdateHelpButton();
}

void PropertyPage::SetModified(bool modified)
{
    m_modified = modified;
    if (m_sheet)
        m_sheet->UpdateApplyButton();
}

bool PropertyPage::UpdateData(bool saveAndValidate)
{
    if (!m_window)
        return true;
    DataExchange dx(m_window, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

QWidget* PropertyPage::GetDlgItem(int id) const
{
    return m_window ? m_window->findChild<QWidget*>(QString::number(id)) : nullptr;
}

void PropertyPage::CreatePageWindow(QWidget* container)
{
    m_window = new QWidget(container);
    m_window->setObjectName(QString::number(m_dialogId));
    if (container->layout())
        container->layout()->addWidget(m_window);
    m_firstActivation = true;
    OnInitDialog();
    WatchChildren();
}

void PropertyPage::DestroyPageWindow()
{
    // The page's filters (its own and its edits' focus notices) would otherwise see controls half
    // destroyed: a focused edit loses its focus while its parents go.
    if (QWidget* window = m_window.data()) {
        QObjectList filters = children();
        filters << this;
        QList<QObject*> controls = window->findChildren<QObject*>();
        controls << window;
        for (QObject* control : std::as_const(controls))
            for (QObject* filter : std::as_const(filters))
                control->removeEventFilter(filter);
    }
    delete m_window.data();
    m_window = nullptr;
}

bool PropertyPage::Activate()
{
    return OnSetActive();
}

void PropertyPage::WatchChildren()
{
    if (!m_window)
        return;
    for (QWidget* child : m_window->findChildren<QWidget*>())
        WatchControl(child);
}

void PropertyPage::WatchControl(QWidget* control)
{
    bool numeric = false;
    const int id = control ? control->objectName().toInt(&numeric) : 0;
    if (!numeric || control->property("pluginkit.watched").toBool())
        return;
    control->setProperty("pluginkit.watched", true);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { OnCommand(id, BN_CLICKED); });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::activated, this, [this, id] { OnCommand(id, SEL_CHANGE); });
    } else if (auto* list = qobject_cast<CListBox*>(control)) {
        connect(list, &CListBox::UserSelectionChanged, this, [this, id] { OnCommand(id, SEL_CHANGE); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, [this, id] { OnCommand(id, EN_CHANGE); });
        edit->installEventFilter(new FocusNotices(this, id));
        if (auto* numericEdit = qobject_cast<CRangeNumericEdit*>(edit))
            connect(numericEdit, &CRangeNumericEdit::EditDone, this,
                    [this](int editId) { OnUserMessage(WM_NUMERIC_EDIT_DONE, editId, 0); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this, id] { OnCommand(id, EN_CHANGE); });
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        connect(rich, &QTextEdit::textChanged, this, [this, id] { OnCommand(id, EN_CHANGE); });
    } else if (auto* grid = qobject_cast<CSpreadSheet*>(control)) {
        connect(grid, &CSpreadSheet::Edited, this, [this, id] { OnCommand(id, EN_CHANGE); });
    }
}

bool PropertyPage::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool PropertyPage::OnSetActive()
{
    if (m_firstActivation)
        m_firstActivation = false;
    else
        UpdateData(false);
    return true;
}

bool PropertyPage::OnKillActive()
{
    return UpdateData(true);
}

bool PropertyPage::OnApply()
{
    OnOK();
    return true;
}

void PropertyPage::OnOK() {}

void PropertyPage::OnCancel() {}

bool PropertyPage::OnQueryCancel()
{
    return true;
}

bool PropertyPage::OnCommand(int, int)
{
    return false;
}

int PropertyPage::OnNotify(int code)
{
    if (code == PSN_HELP)
        OnCommand(ID_HELP, BN_CLICKED);
    return 0;
}

long PropertyPage::OnUserMessage(int, long, long)
{
    return 0;
}

void PropertyPage::DoDataExchange(DataExchange&) {}

int PropertyPage::DoModal(QWidget* parent, std::initializer_list<int> buttons)
{
    if (m_sheet || m_window)
        return 0;
    PageDialog dialog(parent, [this] { RunModalButton(IDCANCEL_BUTTON); });
    dialog.setObjectName(QString::number(m_dialogId));
    dialog.setWindowTitle(m_caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* container = new QWidget(&dialog);
    container->setLayout(new QVBoxLayout);
    container->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int id : buttons) {
        auto* button = new QPushButton(buttonText(id), &dialog);
        button->setObjectName(QString::number(id));
        button->setDefault(id == IDOK_BUTTON);
        connect(button, &QPushButton::clicked, this, [this, id] { RunModalButton(id); });
        row->addWidget(button);
    }
    layout->addLayout(row);

    m_modal = &dialog;
    CreatePageWindow(container);
    Activate();
    const int result = ExecModal(dialog);
    DestroyPageWindow();
    m_modal = nullptr;
    return result;
}

void PropertyPage::RunModalButton(int id)
{
    switch (id) {
    case IDOK_BUTTON:
        if (!OnKillActive())
            return;
        OnOK();
        break;
    case IDCANCEL_BUTTON:
        OnCancel();
        break;
    case IDHELP_BUTTON:
        OnNotify(PSN_HELP);
        return;
    default:
        break;
    }
    EndDialog(id);
}

void PropertyPage::EndDialog(int result)
{
    if (m_modal)
        m_modal->done(result);
}

} // namespace pluginkit
