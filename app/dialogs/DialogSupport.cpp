#include "DialogSupport.h"

#include "CController.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "DatabaseUtility.h"
#include "DialogStrings.h"
#include "FieldRules.h"
#include "Help.h"
#include "IProgressObserver.h"
#include "MessageBox.h"
#include "strings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace objdlg {

namespace {

bool isDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

// What is typed or pasted; a stored text is shown as it stands.
void keepUpperCase(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
}

} // namespace

CWorkspace* Workspace()
{
    CTestApp* app = GetTestApp();
    return app ? &app->Workspace() : nullptr;
}

CMainFrame* MainFrame()
{
    CTestApp* app = GetTestApp();
    return app ? app->MainFrame() : nullptr;
}

QStringList ControllerNames(const CNetwork& network)
{
    QStringList names;
    for (CSubnet* subnet : network.Subnets())
        for (CController* controller : subnet->Controllers())
            names << controller->GetName();
    return names;
}

QStringList SubnetNames(const CNetwork& network)
{
    QStringList names;
    for (CSubnet* subnet : network.Subnets())
        names << subnet->GetName();
    return names;
}

CSubnet* FindSubnet(const CNetwork& network, const QString& name)
{
    for (CSubnet* subnet : network.Subnets())
        if (subnet->GetName() == name)
            return subnet;
    return nullptr;
}

ControllerPlace FindController(const CNetwork& network, const QString& name)
{
    for (CSubnet* subnet : network.Subnets())
        for (CController* controller : subnet->Controllers())
            if (controller->GetName() == name)
                return {subnet, controller};
    return {};
}

bool Passes(const objchk::Check& check, CheckedFields fields)
{
    if (!check)
        return true;
    QWidget* about = nullptr;
    for (const auto& [field, widget] : fields)
        if (field == check->field && widget)
            about = widget;
    platform::MessageBox(check->namesField ? pluginkit::ForField(about, check->message) : check->message, check->icon);
    if (about) {
        about->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(about))
            edit->selectAll();
    }
    return false;
}

void MakeNameEdit(QLineEdit* edit, int maxLength)
{
    pluginkit::ApplyTextRule(edit, {&objchk::IsNameCharacter, true, maxLength, NameCharactersText()});
}

QString NameCharactersText()
{
    return QStringLiteral("letters, digits, blanks and underscores");
}

void MakeUpperCase(QLineEdit* edit)
{
    keepUpperCase(edit);
}

QPushButton* MakeButton(QWidget* parent, int id, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

void MakeDigitsEdit(QLineEdit* edit, int maxLength)
{
    pluginkit::ApplyTextRule(edit, {&isDigit, false, maxLength, QStringLiteral("digits")});
}

bool ReadIntegerField(QLineEdit* edit, long minimum, long maximum, int& value)
{
    using objchk::Field;
    return Passes(objchk::CheckInteger(edit->text(), minimum, maximum, Field::Id, value), {{Field::Id, edit}});
}

void ShowHelp(const QString& topic)
{
    platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), topic);
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

StatusProgress::StatusProgress(const QString& doing, int steps)
{
    NotifyProgressObservers([&](IProgressObserver& o) {
        o.SetPaneText(0, doing);
        o.CreateProgress();
        o.BeginProgress(steps);
    });
}

StatusProgress::~StatusProgress()
{
    NotifyProgressObservers([](IProgressObserver& o) {
        o.RemoveProgress();
        o.SetPaneText(0, LoadString(IDS_READY));
    });
}

void StatusProgress::Step(int position)
{
    NotifyProgressObservers([&](IProgressObserver& o) { o.SetProgressPos(position); });
}

ProgressBox::ProgressBox(QWidget* owner, const QString& doing) : m_box(owner, doing)
{
    if (CWorkspace* workspace = CWorkspace::Current())
        workspace->AddObserver(this);
}

ProgressBox::~ProgressBox()
{
    if (CWorkspace* workspace = CWorkspace::Current())
        workspace->RemoveObserver(this);
}

void ProgressBox::BeginProgress(int steps)
{
    m_box.BeginSteps(steps);
}

void ProgressBox::SetProgressPos(int position)
{
    m_box.SetPosition(position);
}

void ProgressBox::StepText(const QString& text)
{
    m_box.SetStepText(text);
}

} // namespace objdlg
