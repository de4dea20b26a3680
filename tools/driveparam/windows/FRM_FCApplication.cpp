/*
 * Lists the applications stored in the drive, switches the drive to the one picked and connects
 * again. ShowDriveApplications collects the version, list, names and current choice first and
 * shows the dialog only when these reads succeeded; after that the click handlers take over. The
 * choice lives in state().ChosenApplicationNumber and follows the current row, while
 * numberedFromOne converts between rows and drive numbers. fillList takes its entries from
 * state().TextListReply, so that record must hold the application list when it is called. Once
 * shown, the dialog is left through finish(), which enables the main window and deletes the
 * dialog.
 */
#include "FRM_FCApplication.h"

#include "DriveWindows.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace rotavel {

using SUGLOBAL::Text;

namespace {
// The application list holds 11 entries at the most.
constexpr int kApplications = 11;

bool noAnswer()
{
    return state().ReadRequest.ReplyStatus == kStatusNoAnswer;
}

// Writes one value to service 14 and returns what the exchange reports. The write record has to be
// filled before the telegram is built, because BuildBlockWriteTelegram takes no arguments.
// writeService14(0, 3) sets Index 0, Values[0] 3 and Count 1; index 0 selects the application,
// index 2 the language.
bool writeService14(int index, int value)
{
    auto& s = state();
    auto& w = s.WriteRecord;
    w.Status = 0x80;
    w.Service = 14;
    w.Index = std::int16_t(index);
    w.Values[0] = std::int16_t(value);
    w.Count = 1;
    SUSERIAL::BuildBlockWriteTelegram();
    return SUSERIAL::WriteExchange(s.SendBuffer.Data, 14);
}
} // namespace

// QDialog gets no parent, so Qt ties neither the lifetime nor the stacking of the dialog to the
// main window: the stay-on-top flag keeps it in front and finish() deletes it. m_main is only kept
// for placing and activating.
FRM_FCApplication::FRM_FCApplication(QWidget* mainWindow) : QDialog(nullptr), m_main(mainWindow)
{
    setObjectName("FRM_FCApplication");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FRE_FCSelectApplication = new QGroupBox(this);
    FRE_FCSelectApplication->setObjectName("FRE_FCSelectApplication");
    LST_FCApplicationList = new QListWidget(FRE_FCSelectApplication);
    LST_FCApplicationList->setObjectName("LST_FCApplicationList");
    CMB_FCLanguage = new DriveComboBox("CMB_FCLanguage", FRE_FCSelectApplication);
    auto label = [this](const char* name, QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        return l;
    };
    LBL_FCLanguage = label("LBL_FCLanguage", FRE_FCSelectApplication);
    LBL_program = label("LBL_program", this);
    LBL_VersionRevision = label("LBL_VersionRevision", this);
    LBL_FCRevVer = label("LBL_FCRevVer", this);
    LBL_FCApplication = label("LBL_FCApplication", FRE_FCSelectApplication);
    BTN_FCOK = new QPushButton(this);
    BTN_FCOK->setObjectName("BTN_FCOK");
    BTN_FCCancel = new QPushButton(this);
    BTN_FCCancel->setObjectName("BTN_FCCancel");

    auto* inner = new QGridLayout(FRE_FCSelectApplication);
    inner->addWidget(LBL_FCApplication, 0, 0, 1, 2);
    inner->addWidget(LST_FCApplicationList, 1, 0, 1, 2);
    inner->addWidget(LBL_FCLanguage, 2, 0);
    inner->addWidget(CMB_FCLanguage, 2, 1);
    inner->setColumnStretch(1, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(LBL_program, 0, 0);
    layout->addWidget(LBL_VersionRevision, 1, 0);
    layout->addWidget(LBL_FCRevVer, 1, 1);
    layout->addWidget(FRE_FCSelectApplication, 2, 0, 1, 3);
    layout->addWidget(BTN_FCOK, 3, 1);
    layout->addWidget(BTN_FCCancel, 3, 2);
    layout->setColumnStretch(0, 1);
    resize(420, 320);

    // Follows the current row rather than mouse clicks, so arrow keys and the setCurrentRow call
    // in ShowDriveApplications update the chosen number too.
    connect(LST_FCApplicationList, &QListWidget::currentRowChanged, this, [this] { LST_FCApplicationList_Click(); });
    connect(LST_FCApplicationList, &QListWidget::itemDoubleClicked, this, [this] { LST_FCApplicationList_DblClick(); });
    CMB_FCLanguage->ComboControl::onClick = [this] { CMB_FCLanguage_Click(); };
    connect(BTN_FCOK, &QPushButton::clicked, this, [this] { BTN_FCOK_Click(); });
    connect(BTN_FCCancel, &QPushButton::clicked, this, [this] { BTN_FCCancel_Click(); });

    setWindowTitle(Text(17));
    LBL_FCLanguage->setText(Text(133));
    LBL_program->setText(Text(4));
    LBL_VersionRevision->setText(Text(0) + "." + Text(1));
    LBL_FCApplication->setText(Text(5));
    BTN_FCOK->setText(Text(98));
    BTN_FCCancel->setText(Text(92));
    // Needs the size set by resize() above: a main window at x 100 and 1000 wide puts this 420
    // wide dialog at 100 + 290 = 390.
    if (mainWindow)
        move(mainWindow->x() + (mainWindow->width() - width()) / 2, mainWindow->y() + 80);
}

// Builds rows such as "3 Text  (Name)" from the shared text list and the names at the same
// positions. If names is shorter than the list, value(i) yields an empty string and the row shows
// empty brackets.
void FRM_FCApplication::fillList(const QStringList& names)
{
    const auto& list = state().TextListReply;
    LST_FCApplicationList->clear();
    for (int i = 0; i < std::min<int>(list.Count, kApplications); ++i)
        LST_FCApplicationList->addItem(QString::number(list.Values[size_t(i)]) + " " + list.Texts[size_t(i)] + "  ("
                                       + names.value(i) + ")");
}

void FRM_FCApplication::LST_FCApplicationList_Click()
{
    // Clearing the list reports row -1, which must not touch the choice. Otherwise row 2 means
    // application 2 when the drive counts from 0 and application 3 when it counts from 1.
    const int row = LST_FCApplicationList->currentRow();
    if (row >= 0)
        state().ChosenApplicationNumber = std::int16_t(row + (numberedFromOne ? 1 : 0));
}

void FRM_FCApplication::LST_FCApplicationList_DblClick()
{
    BTN_FCOK_Click();
}

// The language is written before the reads, so that the list and names fetched next can come in
// the new language. If either read fails, the dialog closes.
void FRM_FCApplication::CMB_FCLanguage_Click()
{
    writeService14(2, CMB_FCLanguage->currentIndex());
    if (!SUSERIAL::ReadApplicationList()) {
        finish();
        return;
    }
    // The first entry's number tells how the drive counts; an empty list counts from 0.
    numberedFromOne = state().TextListReply.Count > 0 && state().TextListReply.Values[0] != 0;
    const auto names = SUGLOBAL::ReadDriveApplicationNames(numberedFromOne);
    if (!names) {
        finish();
        return;
    }
    fillList(*names);
}

// Disabling the whole dialog also blocks the list and the language combo, so the choice cannot
// change while OK is being carried out.
void FRM_FCApplication::setBusy(bool busy)
{
    setEnabled(!busy);
    BTN_FCOK->setEnabled(!busy);
    BTN_FCCancel->setEnabled(!busy);
}

// Confirms, checks the drive's state, writes the choice and reconnects, in that order. Declining
// the question or a drive in state 1 leads back to the dialog for another try; a missing answer
// closes it.
void FRM_FCApplication::BTN_FCOK_Click()
{
    auto& s = state();
    setBusy(true);
    if (SUGLOBAL::ShowMessage(Text(33) + "\n\n", YesNo, Text(53)) != AnswerYes) {
        setBusy(false);
        activateWindow();
        return;
    }
    const std::int16_t driveState = SUSERIAL::ReadDriveStateItem();
    if (noAnswer()) {
        finish();
        return;
    }
    if (driveState == 1) {
        SUGLOBAL::ShowMessage(Text(34), OkOnly, Text(53));
        setBusy(false);
        activateWindow();
        return;
    }
    // A switch the drive did not acknowledge is not waited for and not connected to.
    if (writeService14(0, s.ChosenApplicationNumber)) {
        // The pause has to come before the reconnect, which talks to the drive that has just been
        // told to switch.
        SUSERIAL::PauseRounded(3);
        // Cleared first so that the test below speaks of this connection only; a cancel is passed
        // on as OfflineRequested.
        s.ConnectCancelled = false;
        SUGLOBAL::ConnectAndLoadApplication();
        if (s.ConnectCancelled)
            s.OfflineRequested = true;
    }
    setBusy(false);
    finish();
}

void FRM_FCApplication::BTN_FCCancel_Click()
{
    finish();
    if (m_main)
        m_main->activateWindow();
}

// Runs inside handlers of the dialog's own buttons, so deletion waits for the event loop. That is
// also why BTN_FCCancel_Click may still read m_main after calling it.
void FRM_FCApplication::finish()
{
    SUGLOBAL::SetMousePointer(0);
    windows().setMainWindowEnabled(true);
    hide();
    deleteLater();
}

void FRM_FCApplication::closeEvent(QCloseEvent* event)
{
    // The close box leaves the main window usable, as Cancel does.
    event->ignore();
    // With the event ignored Qt does not close the window itself; hiding and deleting are left to
    // finish().
    BTN_FCCancel_Click();
}

namespace SUGLOBAL {

std::optional<QStringList> ReadDriveApplicationNames(bool numberedFromOne)
{
    auto& s = state();
    const int first = numberedFromOne ? 1 : 0;
    // Taken once before the loop, since the reads below also work through the shared state. With a
    // count of 3 and numbering from 1, applications 1, 2 and 3 are read into positions 0, 1 and 2.
    const int count = std::min<int>(s.TextListReply.Count, kApplications);
    QStringList names;
    for (int n = first; n < count + first; ++n) {
        if (!SUSERIAL::ReadApplicationByNumber(n) || noAnswer())
            return std::nullopt;
        // The number 0xFFFE yields an empty name, which is still appended: leaving it out would
        // shift the later names against their rows.
        names << (s.ApplicationInfoReply.Number != std::int16_t(0xFFFE) ? s.ApplicationInfoReply.Name : QString());
    }
    return names;
}

// Items go in before the index is set, since an empty combo has nothing to select. If the language
// list cannot be read, the combo keeps its content.
void FillDriveLanguageCombo(FRM_FCApplication& dialog)
{
    auto& s = state();
    if (!ReadDriveLanguageList())
        return;
    dialog.CMB_FCLanguage->clear();
    for (int i = 0; i < s.TextListReply.Count; ++i)
        dialog.CMB_FCLanguage->addItem(s.TextListReply.Texts[size_t(i)]);
    ReadApplicationLanguageIndex();
    dialog.CMB_FCLanguage->setCurrentIndex(s.ReadRequest.Values[0]);
}

// Takes over the dialog, which must have been created with new: when a read fails it is scheduled
// for deletion, so the caller must not rely on it afterwards.
void ShowDriveApplications(FRM_FCApplication& dialog)
{
    auto& s = state();
    auto giveUp = [&] {
        SetMousePointer(0);
        windows().setMainWindowEnabled(true);
        dialog.deleteLater();
    };
    SetMousePointer(11);
    SUSERIAL::ReadVersionItems();
    if (s.ReadRequest.ReplyStatus == kStatusNakLimit || noAnswer())
        return giveUp();
    if (s.VersionText == "1") {
        // Called before the message, so that the box appears with the normal pointer and an
        // enabled main window.
        giveUp();
        ShowMessage(Text(105) + "\n" + Text(106), OkOnly, Text(54));
        return;
    }
    dialog.LBL_FCRevVer->setText(s.VersionText + "." + s.RevisionText);
    if (!SUSERIAL::ReadApplicationList())
        return giveUp();
    dialog.numberedFromOne = s.TextListReply.Count > 0 && s.TextListReply.Values[0] != 0;
    // Kept as a copy while the names are read through the shared state, and put back before
    // fillList needs it.
    const TextListRecord list = s.TextListReply;
    const auto names = ReadDriveApplicationNames(dialog.numberedFromOne);
    if (!names)
        return giveUp();
    s.TextListReply = list;
    dialog.fillList(*names);
    s.ReadCount = 1;
    QByteArray payload;
    payload.append(SUSERIAL::ClassByte(0x40)).append(char(14)).append('\0').append('\0').append(char(1));
    if (!SUSERIAL::ReadExchange(payload, 14, std::int16_t(0)))
        return giveUp();
    // The reverse of LST_FCApplicationList_Click: active application 3 is row 2 when the drive
    // counts from 1.
    const int entry = s.ReadRequest.Values[0] - (dialog.numberedFromOne ? 1 : 0);
    SUSERIAL::ReadService19Value();
    // The language choice is filled when this value is above 2 and the language index read is not
    // -1; at 2 or below, the combo and its label are hidden.
    if (s.Service19Value > 2) {
        ReadApplicationLanguageIndex();
        if (s.ReadRequest.Values[0] != -1) {
            dialog.CMB_FCLanguage->setVisible(true);
            dialog.LBL_FCLanguage->setVisible(true);
            FillDriveLanguageCombo(dialog);
        }
    } else {
        dialog.CMB_FCLanguage->setVisible(false);
        dialog.LBL_FCLanguage->setVisible(false);
    }
    // Has to follow fillList, whose clear() drops the selection. The row change also presets
    // ChosenApplicationNumber, so OK without a click keeps the active application.
    dialog.LST_FCApplicationList->setCurrentRow(entry);
    SetMousePointer(0);
    dialog.show();
}

} // namespace SUGLOBAL

} // namespace rotavel
