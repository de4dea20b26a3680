/*
 * Shows the drive's type code and file names and lets the user change the active option card file.
 * The constructor builds the widgets, sets the texts and runs load(), so the serial exchange takes
 * place before the dialog is shown. load() reads item by item and stops at the first missing
 * answer, leaving the remaining fields as they are. Its outcome is left in state() as
 * InfoReadFailed and InfoWindowOpen.
 */
#include "FRM_Info.h"

#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "Twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace rotavel {

using SUGLOBAL::Text;

FRM_Info::FRM_Info(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName("FRM_Info");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    LBL_TypeCodeText = label("LBL_TypeCodeText");
    LBL_TypeCode = label("LBL_TypeCode");
    LBL_SystemSoftwareText = label("LBL_SystemSoftwareText");
    LBL_LoadedApplicationText = label("LBL_LoadedApplicationText");
    LBL_OptionCardFile1Text = label("LBL_OptionCardFile1Text");
    LBL_OptionCardFile2Text = label("LBL_OptionCardFile2Text");
    LBL_FileAtOptionCardText = label("LBL_FileAtOptionCardText");
    for (int i = 0; i < 5; ++i) {
        LBL_FCFileName[size_t(i)] = label("LBL_FCFileName");
        // The five value labels share one object name; this property, 0 to 4, tells them apart.
        LBL_FCFileName[size_t(i)]->setProperty("index", i);
    }
    LBL_ChangeTo = label("LBL_ChangeTo");
    CMB_OptionCardFile = new QComboBox(this);
    CMB_OptionCardFile->setObjectName("CMB_OptionCardFile");
    BTN_Change = new QPushButton(this);
    BTN_Change->setObjectName("BTN_Change");
    BTN_OK = new QPushButton(this);
    BTN_OK->setObjectName("BTN_OK");

    auto* layout = new QGridLayout(this);
    const std::pair<QLabel*, QLabel*> rows[] = {
        {LBL_TypeCodeText, LBL_TypeCode},
        {LBL_SystemSoftwareText, LBL_FCFileName[0]},
        {LBL_LoadedApplicationText, LBL_FCFileName[1]},
        {LBL_OptionCardFile1Text, LBL_FCFileName[2]},
        {LBL_OptionCardFile2Text, LBL_FCFileName[3]},
        {LBL_FileAtOptionCardText, LBL_FCFileName[4]},
    };
    int row = 0;
    for (const auto& [text, value] : rows) {
        layout->addWidget(text, row, 0);
        // The row moves on only in this second call, after both cells are placed. Six pairs leave
        // row at 6 for the change line and 7 for OK.
        layout->addWidget(value, row++, 1, 1, 2);
    }
    layout->addWidget(LBL_ChangeTo, row, 0);
    layout->addWidget(CMB_OptionCardFile, row, 1);
    layout->addWidget(BTN_Change, row++, 2);
    layout->addWidget(BTN_OK, row, 2);
    layout->setColumnStretch(1, 1);
    connect(BTN_Change, &QPushButton::clicked, this, [this] { BTN_Change_Click(); });
    connect(BTN_OK, &QPushButton::clicked, this, &QDialog::accept);

    const int width = twipsToPixelsX(5190, this), height = twipsToPixelsY(4780, this);
    // The converted size is a minimum; the layout's own hint wins where it is larger.
    resize(std::max(width, sizeHint().width()), std::max(height, sizeHint().height()));
    if (mainWindow)
        move(mainWindow->x() + (mainWindow->width() - this->width()) / 2, mainWindow->y() + twipsToPixelsY(400, this));
    applyTexts();
    load();
}

// load() sets the flag only after a complete read, and closing the dialog takes it back here.
FRM_Info::~FRM_Info()
{
    state().InfoWindowOpen = false;
}

void FRM_Info::applyTexts()
{
    setWindowTitle(Text(142));
    LBL_TypeCodeText->setText(Text(143));
    LBL_SystemSoftwareText->setText(Text(144));
    LBL_LoadedApplicationText->setText(Text(145));
    LBL_OptionCardFile1Text->setText(Text(146) + " 1:");
    LBL_OptionCardFile2Text->setText(Text(146) + " 2:");
    LBL_FileAtOptionCardText->setText(Text(147));
    LBL_ChangeTo->setText(Text(148));
    BTN_Change->setText(Text(93));
    BTN_OK->setText(Text(98));
}

// Asks for one file name by number, sent high byte first: 3 goes out as 0 and 3, 258 as 1 and 2.
// No value means the drive did not answer; an empty string is an answer without a name, which
// callers treat separately.
std::optional<QString> FRM_Info::ReadDriveFileName(int number)
{
    QByteArray payload;
    payload.append(SUSERIAL::ClassByte(0x40)).append(char(43)).append(char(number >> 8)).append(char(number & 0xFF));
    const bool answered = SUSERIAL::ReadExchange(payload, 43, std::nullopt);
    // Runs before the result is looked at, so consecutive reads are spaced out whatever the
    // outcome.
    SUSERIAL::PauseMilliseconds(100);
    if (!answered && state().ReadRequest.ReplyStatus == kStatusNoAnswer)
        return std::nullopt;
    return state().DriveFileReply;
}

// Entry 0 is the first option card file; any active name that differs from it selects entry 1.
void FRM_Info::selectActiveFile()
{
    CMB_OptionCardFile->setCurrentIndex(LBL_FCFileName[4]->text() == LBL_FCFileName[2]->text() ? 0 : 1);
}

void FRM_Info::load()
{
    auto& s = state();
    s.InfoReadFailed = false;
    QByteArray typeCode;
    typeCode.append(SUSERIAL::ClassByte(0x40)).append(char(44));
    SUSERIAL::ReadExchange(typeCode, 44, std::nullopt, true);
    // A missing answer or the NAK limit ends the load quietly, while the status True shows message
    // 153 and marks the read as failed.
    const std::int16_t status = s.ReadRequest.ReplyStatus;
    if (status == kStatusNoAnswer || status == kStatusNakLimit)
        return;
    if (status == True) {
        SUGLOBAL::ShowMessage(Text(153), OkOnly, Text(53));
        s.InfoReadFailed = true;
        return;
    }
    LBL_TypeCode->setText(s.TypeCodeReply);
    SUSERIAL::PauseMilliseconds(100);
    // File numbers count from 1 and labels from 0, so files 1 and 2 go to labels 0 and 1. An empty
    // name leaves its label unchanged.
    for (int n : {1, 2}) {
        const auto name = ReadDriveFileName(n);
        if (!name)
            return;
        if (!name->isEmpty())
            LBL_FCFileName[size_t(n - 1)]->setText(*name);
    }
    CMB_OptionCardFile->clear();
    // Files 3 and 4 fill labels 2 and 3 and also become the entries offered for a change, hence
    // the clear() before them.
    for (int n : {3, 4}) {
        const auto name = ReadDriveFileName(n);
        if (!name)
            return;
        if (!name->isEmpty()) {
            LBL_FCFileName[size_t(n - 1)]->setText(*name);
            CMB_OptionCardFile->addItem(*name);
        }
    }
    // Number 6 asks for the active file, shown in label 4. Without a name there is nothing to
    // change from, so the button is disabled and InfoWindowOpen stays unset.
    const auto active = ReadDriveFileName(6);
    if (!active)
        return;
    if (active->isEmpty()) {
        BTN_Change->setEnabled(false);
        return;
    }
    LBL_FCFileName[4]->setText(*active);
    BTN_Change->setEnabled(true);
    selectActiveFile();
    s.InfoWindowOpen = true;
}

// Sends the chosen name in Latin-1, waits, and then asks the drive which file is active. The label
// and combo follow that reply and not the selection, so a change that did not happen shows the old
// file again.
void FRM_Info::BTN_Change_Click()
{
    auto& s = state();
    SUGLOBAL::SetMousePointer(11);
    QByteArray payload;
    payload.append(SUSERIAL::ClassByte(0x80)).append(char(45)).append(CMB_OptionCardFile->currentText().toLatin1());
    // Preset so that a kStatusNoAnswer left by an earlier write is not taken for the result of
    // this one.
    s.WriteRecord.Status = 0x80;
    s.WriteRecord.Service = 45;
    SUSERIAL::WriteExchange(payload, 45);
    if (s.WriteRecord.Status == kStatusNoAnswer) {
        SUGLOBAL::SetMousePointer(0);
        return;
    }
    // Eight seconds pass before the active file is read back; the waiting pointer stays on
    // meanwhile and is reset on every way out.
    SUSERIAL::PauseMilliseconds(8000);
    const auto active = ReadDriveFileName(6);
    if (!active) {
        SUGLOBAL::SetMousePointer(0);
        return;
    }
    if (!active->isEmpty()) {
        LBL_FCFileName[4]->setText(*active);
        selectActiveFile();
    }
    SUGLOBAL::SetMousePointer(0);
}

} // namespace rotavel
