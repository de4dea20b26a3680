#include "CTestScreenFrame.h"

#include "CWaitCursor.h"
#include "Help.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace pluginkit {

CTestScreenFrame::CTestScreenFrame(int dialogId, QWidget* parent)
    : CDialog(dialogId, parent), m_questionStyle(platform::MB_YESNO)
{
}

QHBoxLayout* CTestScreenFrame::CommandRow(const std::vector<Button>& buttons)
{
    auto* row = new QHBoxLayout;
    for (const Button& button : buttons) {
        QPushButton* pushed = AddCommandButton(this, row, button.text, button.id);
        m_buttons[button.command] = pushed;
        switch (button.command) {
        case TestCommand::Set:
            connect(pushed, &QPushButton::clicked, this, [this] { OnSet(); });
            break;
        case TestCommand::Refresh:
            connect(pushed, &QPushButton::clicked, this, &CTestScreenFrame::OnRefresh);
            break;
        case TestCommand::Help:
            connect(pushed, &QPushButton::clicked, this, &CTestScreenFrame::OnHelp);
            break;
        case TestCommand::Close:
            connect(pushed, &QPushButton::clicked, this, &CTestScreenFrame::OnClose);
            break;
        }
    }
    return row;
}

QPushButton* CTestScreenFrame::CommandButton(TestCommand command) const
{
    const auto found = m_buttons.find(command);
    return found == m_buttons.end() ? nullptr : found->second;
}

void CTestScreenFrame::SetHelpTopic(QString helpFile, QString keyword)
{
    m_helpFile = std::move(helpFile);
    m_helpKeyword = std::move(keyword);
}

bool CTestScreenFrame::AskYesNo(const QString& question) const
{
    return platform::MessageBox(question, m_questionStyle) == platform::IDYES;
}

void CTestScreenFrame::OnSet()
{
    CWaitCursor wait;
    if (FromControls())
        WriteDevice();
}

void CTestScreenFrame::OnRefresh()
{
    CWaitCursor wait;
    ReadDevice();
    ToControls();
}

void CTestScreenFrame::OnHelp()
{
    platform::showHelp(m_helpFile, m_helpKeyword);
}

void CTestScreenFrame::OnClose()
{
    if (m_closing)
        return;
    m_closing = true;
    CWaitCursor wait;
    LeaveDevice([this](const QString& question) { return AskYesNo(question); });
    done(1);
}

void CTestScreenFrame::reject()
{
    OnClose();
}

} // namespace pluginkit
