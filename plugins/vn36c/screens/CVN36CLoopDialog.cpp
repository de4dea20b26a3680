#include "CVN36CLoopDialog.h"

#include "CRangeNumericEdit.h"
#include "CVN36CFlexLoops.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vn36c {

QString LoopValueText(double value, int decimals)
{
    if (decimals <= 0)
        return QString::number(static_cast<long long>(std::trunc(value)));
    return QString::number(value, 'f', decimals);
}

CVN36CLoopDialog::CVN36CLoopDialog(int dialogId, CVN36CFlexLoops& page, int helpId, QString helpKeyword)
    : CDialog(dialogId, page.Window()), m_page(page), m_body(new QWidget(this))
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

pluginkit::CRangeNumericEdit* CVN36CLoopDialog::AddEdit(int id, std::function<QString()> stored)
{
    auto* edit = pluginkit::Named(new pluginkit::CRangeNumericEdit(2, -10, 10, m_body), id);
    edit->setMaxLength(7);
    m_stored[edit] = std::move(stored);
    return edit;
}

void CVN36CLoopDialog::ShowStoredWhenEmptied(pluginkit::CRangeNumericEdit* edit)
{
    connect(edit, &pluginkit::CRangeNumericEdit::EditDone, this, [this, edit] {
        if (edit->IsModified() && edit->text().trimmed().isEmpty())
            edit->setText(m_stored[edit]());
    });
}

bool CVN36CLoopDialog::OnInitDialog()
{
    m_loop = m_page.CurrentLoop();
    m_openedConfig = Config();
    m_openedParams = Params();
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    return true;
}

void CVN36CLoopDialog::ShowStored()
{
    for (const auto& [edit, stored] : m_stored)
        edit->setText(stored());
}

void CVN36CLoopDialog::RestoreRecords()
{
    Config() = m_openedConfig;
    Params() = m_openedParams;
}

void CVN36CLoopDialog::OnCancel()
{
    RestoreRecords();
    done(IDC_CANCEL);
}

bool CVN36CLoopDialog::eventFilter(QObject* watched, QEvent* event)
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
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}

void CVN36CLoopDialog::closeEvent(QCloseEvent* event)
{
    ShowStored();
    event->ignore();
    OnCancel();
}

} // namespace vn36c
