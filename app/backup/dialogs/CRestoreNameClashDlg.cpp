/*
 * Asks what to do when a restored project's name is taken, and answers by itself when nobody does.
 * The first show runs OnInitDialog, which starts the timer and the visible countdown together.
 * Each button and the timer stop both, set m_nDecision and accept, so the opener tells the answers
 * apart by the decision and not by the dialog's result. RENAME may refuse the name and keep the
 * dialog open, then without a timer.
 */
#include "CRestoreNameClashDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CCountdownLabel.h"
#include "CFilterEdit.h"
#include "Clock.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "strings.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString caption = QStringLiteral("Corvex Project Restore");
constexpr int projectNameLength = 32;

QPushButton* makeButton(QWidget* parent, int id, const QString& text)
{
    QPushButton* button = objdlg::MakeButton(parent, id, text);
    // Measured for the longest of the three captions, so that the buttons get the same minimum
    // width.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("OVERWRITE")) + 36);
    return button;
}
} // namespace

CRestoreNameClashDlg::CRestoreNameClashDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("313"));
    setWindowTitle(caption);

    auto* text = new QLabel(QStringLiteral("Name of the project to be restored is same as that of one of the existing "
                                           "project. Press ABORT to cancel the restore operation. Press OVERWRITE to "
                                           "overwrite the existing project. Enter the project name and press RENAME to "
                                           "rename the restored project."),
                            this);
    text->setWordWrap(true);
    QPushButton* abort = makeButton(this, 1332, QStringLiteral("ABORT"));
    // Enter gives the answer that leaves the existing project as it is.
    abort->setDefault(true);
    QPushButton* overwrite = makeButton(this, 1333, QStringLiteral("OVERWRITE"));
    QPushButton* rename = makeButton(this, 1334, QStringLiteral("RENAME"));
    m_name = new CFilterEdit(this);
    m_name->setObjectName(QStringLiteral("1071"));
    m_name->SetMode(CFilterEdit::Names);
    objdlg::MakeNameEdit(m_name, projectNameLength);
    m_countdown = new platform::CCountdownLabel(this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {abort, overwrite, rename})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(text, 0, 0);
    grid->addLayout(buttons, 0, 1, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Project Name"), this), 1, 0);
    grid->addWidget(m_name, 2, 0);
    grid->addWidget(m_countdown, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    setMinimumWidth(fontMetrics().averageCharWidth() * 72);

    connect(abort, &QPushButton::clicked, this, &CRestoreNameClashDlg::OnAbort);
    connect(overwrite, &QPushButton::clicked, this, &CRestoreNameClashDlg::OnOverwrite);
    connect(rename, &QPushButton::clicked, this, &CRestoreNameClashDlg::OnRename);
}

CRestoreNameClashDlg::~CRestoreNameClashDlg()
{
    // The timer's callback holds this object's address, so it must be cancelled before the object
    // goes.
    StopTimer();
}

void CRestoreNameClashDlg::showEvent(QShowEvent* event)
{
    // Showing the dialog again after hiding it neither restarts the 45 seconds nor clears a name
    // already typed.
    if (!m_initialised) {
        OnInitDialog();
        // Tall enough for the question as it wraps at the dialog's width.
        adjustSize();
    }
    QDialog::showEvent(event);
}

void CRestoreNameClashDlg::OnInitDialog()
{
    m_initialised = true;
    // The title takes the clashing name before the next line clears it. The field then starts
    // empty, and m_strProjectName stays empty unless RENAME fills it.
    setWindowTitle(caption + QStringLiteral(" - ") + m_strProjectName);
    m_strProjectName.clear();
    DoDataExchange(false);
    StopTimer();
    m_nTimer = platform::clock().startTimer(TimeOut, [this] {
        // The timer has fired and its id is spent; with 0 here, the StopTimer in OnTimer has
        // nothing to cancel.
        m_nTimer = 0;
        OnTimer();
    });
    if (m_bOverwriteWhenLeftAlone)
        m_countdown->Start(QStringLiteral("OVERWRITE"), TimeOut);
    else
        m_countdown->Start(QStringLiteral("ABORT"), TimeOut, QStringLiteral("the existing project is kept"));
}

void CRestoreNameClashDlg::DoDataExchange(bool save)
{
    if (save)
        m_strProjectName = m_name->text();
    else
        m_name->setText(m_strProjectName);
}

void CRestoreNameClashDlg::OnAbort()
{
    StopTimer();
    m_nDecision = 12;
    accept();
}

void CRestoreNameClashDlg::OnOverwrite()
{
    StopTimer();
    m_nDecision = 10;
    accept();
}

void CRestoreNameClashDlg::OnTimer()
{
    m_bLeftAlone = true;
    m_nDecision = m_bOverwriteWhenLeftAlone ? 10 : 12;
    StopTimer();
    accept();
}

void CRestoreNameClashDlg::OnRename()
{
    // Pressing RENAME shows that somebody is there, so the time-out ends for good, even when the
    // name is then refused.
    StopTimer();
    DoDataExchange(true);
    // Set before the name is checked: after a refusal 11 stands while the dialog is open, until
    // ABORT or OVERWRITE replaces it.
    m_nDecision = 11;
    m_strProjectName = m_strProjectName.trimmed();
    const auto refuse = [this](const QString& message) {
        platform::MessageBox(message);
        m_name->setFocus();
    };
    if (m_strProjectName.isEmpty())
        return refuse(QStringLiteral("Invalid Project Name"));
    // Typing lets only name characters through; pasted text is checked here, as the name becomes a
    // folder's.
    for (QChar c : m_strProjectName)
        if (!m_name->IsValidChar(c))
            return refuse(LoadString(IDS_PROJECT_NAME_INVALID));
    QStringList projects;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->Get_list_of_Projects(projects);
    // Names that differ in case alone count as the same: "plant1" is refused while "Plant1"
    // exists.
    if (projects.contains(m_strProjectName, Qt::CaseInsensitive))
        return refuse(LoadString(IDS_PROJECT_NAME_TAKEN));
    accept();
}

void CRestoreNameClashDlg::StopTimer()
{
    // An id of 0 means no timer is pending, so this may be called repeatedly, as it is when a
    // button's handler and then done both call it.
    if (m_nTimer != 0)
        platform::clock().cancelTimer(m_nTimer);
    m_nTimer = 0;
    if (m_countdown)
        m_countdown->Stop();
}

void CRestoreNameClashDlg::done(int result)
{
    // accept and reject both end here, so leaving with Esc stops the timer too.
    StopTimer();
    QDialog::done(result);
}
