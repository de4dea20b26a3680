#pragma once
// The frame of a device's test screen: the manual values the user sends to the device and what the
// device reads, with Set, Refresh, Help and Close.
//  - Set: the values taken from the controls (a refused one is told and nothing is sent), then the
//    device given them (WriteDevice);
//  - Refresh: the device read (ReadDevice) and its values shown;
//  - Close, Escape and the close box, once: the plug-in puts a device it left in manual mode back to
//    automatic when the user agrees (LeaveDevice, handed the Yes/No question), then the screen ends.
// The plug-in builds its controls in its constructor and puts the button row under them:
//
//     layout->addLayout(CommandRow({{TestCommand::Set, "&Set", IDC_SET},
//                                   {TestCommand::Refresh, "&Refresh", IDC_REFRESH},
//                                   {TestCommand::Help, "&Help", IDC_HELP},
//                                   {TestCommand::Close, "&Close", IDC_CLOSE}}));
//     SetHelpTopic(pluginkit::HelpFilePath(), LoadString(IDS_HELP_TEST));
#include "CDialog.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class QHBoxLayout;
class QPushButton;

namespace pluginkit {

enum class TestCommand { Set, Refresh, Help, Close };

class CTestScreenFrame : public CDialog {
    Q_OBJECT
public:
    // A button of the row: what it does, its text and its id.
    struct Button {
        TestCommand command;
        QString text;
        int id;
    };

    explicit CTestScreenFrame(int dialogId, QWidget* parent = nullptr);

    virtual void OnSet();
    void OnRefresh();
    void OnClose();
    void OnHelp();

protected:
    // The row of command buttons in the order given (each never the default button), connected.
    QHBoxLayout* CommandRow(const std::vector<Button>& buttons);
    QPushButton* CommandButton(TestCommand command) const;
    void SetHelpTopic(QString helpFile, QString keyword);
    // The Yes/No question's box (MB_YESNO by default).
    void SetQuestionStyle(unsigned style) { m_questionStyle = style; }
    bool AskYesNo(const QString& question) const;

    // The values the user typed and chose into the screen's values; false after telling a refused one.
    virtual bool FromControls() = 0;
    virtual void ToControls() = 0;
    virtual void WriteDevice() = 0;
    virtual void ReadDevice() = 0;
    // Leaving the screen: a device left in manual mode goes back to automatic when the question is
    // answered Yes.
    virtual void LeaveDevice(const std::function<bool(const QString&)>& askYesNo) = 0;

    void reject() override;

private:
    std::map<TestCommand, QPushButton*> m_buttons;
    QString m_helpFile, m_helpKeyword;
    unsigned m_questionStyle;
    bool m_closing = false;
};

} // namespace pluginkit
