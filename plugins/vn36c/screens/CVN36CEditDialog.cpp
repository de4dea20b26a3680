#include "CVN36CEditDialog.h"

#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36c {

CVN36CEditDialog::CVN36CEditDialog(int dialogId, QWidget* parent, int helpId, QString helpKeyword,
                                   EscapeInEdit escape)
    : CDialog(dialogId, parent), m_body(new QWidget(this)), m_escape(escape)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_body, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_okButton = pluginkit::Named(new QPushButton(QStringLiteral("&OK"), this), IDC_OK);
    m_cancelButton = pluginkit::Named(new QPushButton(QStringLiteral("&Cancel"), this), IDC_CANCEL);
    auto* help = pluginkit::Named(new QPushButton(QStringLiteral("&Help"), this), helpId);
    for (QPushButton* button : {m_okButton, m_cancelButton, help}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout->addLayout(row);
    connect(m_okButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [keyword = std::move(helpKeyword)] { pluginkit::ShowHelp(keyword); });
}

void CVN36CEditDialog::KeepStored(QLineEdit* edit, std::function<QString()> stored)
{
    m_stored[edit] = std::move(stored);
}

QString CVN36CEditDialog::StoredText(QLineEdit* edit) const
{
    const auto it = m_stored.find(edit);
    return it == m_stored.end() ? QString() : it->second();
}

void CVN36CEditDialog::ShowStored()
{
    for (const auto& [edit, stored] : m_stored)
        edit->setText(stored());
}

bool CVN36CEditDialog::OnInitDialog()
{
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    return true;
}

bool CVN36CEditDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return CDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (watched == m_okButton || watched == m_cancelButton)
            return CDialog::eventFilter(watched, event);
        if (edit)
            focusNextChild();
        return true;
    }
    if (key == Qt::Key_Escape && edit) {
        const auto it = m_stored.find(edit);
        if (it != m_stored.end()) {
            edit->setText(it->second());
            if (m_escape == EscapeInEdit::Stays)
                return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}

void CVN36CEditDialog::closeEvent(QCloseEvent* event)
{
    ShowStored();
    event->ignore();
    OnCancel();
}

} // namespace vn36c
