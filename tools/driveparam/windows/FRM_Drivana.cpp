#include "FRM_Drivana.h"

#include "ConfigFiles.h"
#include "DrivanaEvents.h"
#include "FRM_About.h"
#include "FRM_Actual.h"
#include "FRM_Fault.h"
#include "FRM_Info.h"
#include "FRM_Message.h"
#include "FRM_Operating.h"
#include "FRM_Ports.h"
#include "FRM_Preferences.h"
#include "Paths.h"
#include "SUSERIAL.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

namespace rotavel {

using SUGLOBAL::Text;

FRM_Drivana::FRM_Drivana(QWidget* parent)
    : QMainWindow(parent), PicClip_Toolbar(PictureStrip::toolbar()), PicClip_AniTrend(PictureStrip::trendAnimation()),
      m_forms(nullptr)
{
    setObjectName("FRM_Drivana");
    setWindowIcon(QIcon(ProgramPicture()));
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName("mdiArea");
    m_forms.setArea(mdiArea);
    buildMenus();
    buildToolbar();
    setCentralWidget(mdiArea);
    messagePresenter = [this](const MessageBoxRequest& request) { return FRM_Message::present(request, this); };
    modalRunner = [](QDialog& dialog) { dialog.exec(); };
    exitHandler = [](int code) {
        std::fflush(nullptr);
        std::_Exit(code);
    };
    setWindows(this);
}

FRM_Drivana::~FRM_Drivana()
{
    if (&windows() == this)
        setWindows(nullptr);
}

QAction* FRM_Drivana::addItem(QMenu* menu, const char* name, const QString& caption, void (FRM_Drivana::*handler)())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (handler)
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
}

void FRM_Drivana::buildMenus()
{
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(name);
        return m;
    };
    auto separator = [](QMenu* m, const char* name) { m->addSeparator()->setObjectName(name); };

    MNU_File = menu("MNU_File", "&File");
    MNU_FileNew = addItem(MNU_File, "MNU_FileNew", "&New...", &FRM_Drivana::MNU_FileNew_Click);
    MNU_FileDefault = addItem(MNU_File, "MNU_FileDefault", "&Default", &FRM_Drivana::MNU_FileDefault_Click);
    MNU_FileOpen = addItem(MNU_File, "MNU_FileOpen", "&Open...", nullptr);
    connect(MNU_FileOpen, &QAction::triggered, this, [this] { MNU_FileOpen_Click(); });
    separator(MNU_File, "MNU_SeparatorLine7");
    MNU_FileSave = addItem(MNU_File, "MNU_FileSave", "&Save", &FRM_Drivana::MNU_FileSave_Click);
    MNU_FileSaveas = addItem(MNU_File, "MNU_FileSaveas", "Save &As...", &FRM_Drivana::MNU_FileSaveas_Click);
    separator(MNU_File, "MNU_SeparatorLine1");
    MNU_FilePrintTo = addItem(MNU_File, "MNU_FilePrintTo", "&Print To...", &FRM_Drivana::MNU_FilePrintTo_Click);
    MNU_FilePrintPreview =
        addItem(MNU_File, "MNU_FilePrintPreview", "Print Pre&view", &FRM_Drivana::MNU_FilePrintPreview_Click);
    separator(MNU_File, "MNU_SeparatorLine3");
    MNU_Preferences = addItem(MNU_File, "MNU_Preferences", "P&references", &FRM_Drivana::MNU_Preferences_Click);
    separator(MNU_File, "MNU_SeparatorLine6");
    MNU_FileExit = addItem(MNU_File, "MNU_FileExit", "E&xit", &FRM_Drivana::MNU_FileExit_Click);

    MNU_Drive = menu("MNU_Drive", "&Drive");
    MNU_DriveApplication =
        addItem(MNU_Drive, "MNU_DriveApplication", "&Application", &FRM_Drivana::MNU_DriveApplication_Click);
    MNU_DriveUpload = addItem(MNU_Drive, "MNU_DriveUpload", "&Upload", &FRM_Drivana::MNU_DriveUpload_Click);
    MNU_DriveDownload = addItem(MNU_Drive, "MNU_DriveDownload", "&Download", &FRM_Drivana::MNU_DriveDownload_Click);
    MNU_Info = addItem(MNU_Drive, "MNU_Info", "&Info", &FRM_Drivana::MNU_Info_Click);
    separator(MNU_Drive, "MNU_SeparatorLine5");
    MNU_DrivePower = addItem(MNU_Drive, "MNU_DrivePower", "&Power", &FRM_Drivana::MNU_DrivePower_Click);
    MNU_DriveModel = addItem(MNU_Drive, "MNU_DriveModel", "&Model", &FRM_Drivana::MNU_DriveModel_Click);
    MNU_DriveVoltage = addItem(MNU_Drive, "MNU_DriveVoltage", "&Voltage", &FRM_Drivana::MNU_DriveVoltage_Click);
    separator(MNU_Drive, "MNU_SeparatorLine4");
    MNU_DrivePorts = addItem(MNU_Drive, "MNU_DrivePorts", "P&orts", &FRM_Drivana::MNU_DrivePorts_Click);

    MNU_Window = menu("MNU_Window", "&Window");
    MNU_WindowParameters =
        addItem(MNU_Window, "MNU_WindowParameters", "&Parameters", &FRM_Drivana::MNU_WindowParameters_Click);
    MNU_WindowOperating =
        addItem(MNU_Window, "MNU_WindowOperating", "&Operating", &FRM_Drivana::MNU_WindowOperating_Click);
    MNU_WindowTrend = addItem(MNU_Window, "MNU_WindowTrend", "&Trend", &FRM_Drivana::MNU_WindowTrend_Click);
    MNU_WindowActual = addItem(MNU_Window, "MNU_WindowActual", "&Actual Values", &FRM_Drivana::MNU_WindowActual_Click);
    MNU_WindowFault = addItem(MNU_Window, "MNU_WindowFault", "&Fault", &FRM_Drivana::MNU_WindowFault_Click);

    MNU_Help = menu("MNU_Help", "&Help");
    MNU_HelpContents = addItem(MNU_Help, "MNU_HelpContents", "&Contents", &FRM_Drivana::MNU_HelpContents_Click);
    MNU_HelpAbout = addItem(MNU_Help, "MNU_HelpAbout", "&About", &FRM_Drivana::MNU_HelpAbout_Click);
}

QToolButton* FRM_Drivana::addButton(const char* name, int picture)
{
    auto* button = new QToolButton(PN3_ToolBoxPanel);
    button->setObjectName(name);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    m_buttonIndex[button] = picture;
    setToolbarButton(button, true);
    PN3_ToolBoxPanel->layout()->addWidget(button);
    return button;
}

void FRM_Drivana::buildToolbar()
{
    PN3_ToolBoxPanel = new QWidget(this);
    PN3_ToolBoxPanel->setObjectName("PN3_ToolBoxPanel");
    auto* layout = new QHBoxLayout(PN3_ToolBoxPanel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    BT3_FileOpen = addButton("BT3_FileOpen", 0);
    BT3_FileSave = addButton("BT3_FileSave", 1);
    BT3_Upload = addButton("BT3_Upload", 2);
    BT3_Download = addButton("BT3_Download", 3);
    BT3_Printer = addButton("BT3_Printer", 4);
    BT3_Parameters = addButton("BT3_Parameters", 5);
    BT3_Operating = addButton("BT3_Operating", 6);
    BT3_Trend = addButton("BT3_Trend", 7);
    BT3_Actual = addButton("BT3_Actual", 8);
    BT3_Fault = addButton("BT3_Fault", 9);
    layout->addSpacing(12);
    CMB_ProductRange = new DriveComboBox("CMB_ProductRange", PN3_ToolBoxPanel);
    CMB_FreqConvVoltage = new DriveComboBox("CMB_FreqConvVoltage", PN3_ToolBoxPanel);
    CMB_FreqConvPower = new DriveComboBox("CMB_FreqConvPower", PN3_ToolBoxPanel);
    for (DriveComboBox* combo : {CMB_ProductRange, CMB_FreqConvVoltage, CMB_FreqConvPower}) {
        combo->setMinimumContentsLength(8);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        layout->addWidget(combo);
        combo->onDropDown = [this, combo] { CMB_DropDown(*combo); };
    }
    CMB_ProductRange->setMinimumContentsLength(10);
    layout->addStretch();

    connect(BT3_FileOpen, &QToolButton::clicked, this, [this] { MNU_FileOpen_Click(); });
    connect(BT3_FileSave, &QToolButton::clicked, this, [this] { MNU_FileSave_Click(); });
    for (auto [button, action] : {std::pair{BT3_Upload, &MNU_DriveUpload}, {BT3_Download, &MNU_DriveDownload},
                                  {BT3_Parameters, &MNU_WindowParameters}, {BT3_Operating, &MNU_WindowOperating},
                                  {BT3_Trend, &MNU_WindowTrend}, {BT3_Actual, &MNU_WindowActual},
                                  {BT3_Fault, &MNU_WindowFault}})
        connect(button, &QToolButton::clicked, this, [action = action] { (*action)->trigger(); });
    connect(BT3_Printer, &QToolButton::clicked, this, [this] { BT3_Printer_Click(); });

    CMB_FreqConvVoltage->ComboControl::onClick = [this] { CMB_FreqConvVoltage_Click(); };
    CMB_FreqConvPower->ComboControl::onClick = [this] { CMB_FreqConvPower_Click(); };
    for (DriveComboBox* combo : {CMB_FreqConvVoltage, CMB_FreqConvPower}) {
        combo->onKeyPress = [this](int& key) {
            if (key == 13)
                refreshParameterList();
        };
        combo->onLostFocus = [this] {
            if (state().MenuSelectionPending) {
                refreshParameterList();
                state().MenuSelectionPending = false;
            }
        };
    }
    auto toParameterList = [this] {
        FRM_Parameter& parameter = m_forms.parameter();
        parameter.CMB_ParameterGroup->setFocus();
        parameter.LST_ParameterName->setFocus();
    };
    CMB_ProductRange->onKeyPress = [toParameterList](int& key) {
        if (key == 13)
            toParameterList();
    };
    CMB_ProductRange->onLostFocus = [toParameterList] {
        if (state().MenuSelectionPending) {
            toParameterList();
            state().MenuSelectionPending = false;
        }
    };
    QToolBar* bar = addToolBar(QStringLiteral("Toolbar"));
    bar->setObjectName("ToolBoxBar");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->addWidget(PN3_ToolBoxPanel);
}

void FRM_Drivana::setToolbarButton(QToolButton* button, bool enabled)
{
    const int cell = m_buttonIndex[button] + (enabled ? 10 : 0);
    button->setEnabled(enabled);
    button->setIcon(QIcon(PicClip_Toolbar.cell(cell)));
    m_buttonPicture[button] = cell;
}

int FRM_Drivana::toolbarPicture(QToolButton* button) const
{
    auto it = m_buttonPicture.find(button);
    return it == m_buttonPicture.end() ? -1 : it->second;
}

void FRM_Drivana::runModal(QDialog& dialog)
{
    modalRunner(dialog);
}

std::optional<QString> FRM_Drivana::chooseFile(const FileDialogRequest& request)
{
    if (fileChooser)
        return fileChooser(request);
    const QString filter = request.filter.section('|', 0, 0) + " (" + request.filter.section('|', 1, 1) + ")";
    QFileDialog dialog(this, {}, request.initialDirectory, filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.contains('*'))
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void FRM_Drivana::MDIForm_Load(const QString& commandLine)
{
    auto& s = state();
    s.CommandLine = commandLine;
    DrivanaEvents::Install();
    SUGLOBAL::ReadProgramSettings();
    s.ReplyTimeoutMs = 300;
    s.MaxActualValues = 5;
    SUGLOBAL::InitializeProgram();
    if (s.ProgramEnded)
        return;
    SUSERIAL::OpenSerialPort();
    helpFile = joinPath(programDirectory(), "drive." + s.ProgramSettings.RotavelLanguage.left(3));

    if (commandLine.startsWith("/D")) {
        // Only a file that was read completely is downloaded.
        if (MNU_FileOpen_Click())
            MNU_DriveDownload->trigger();
        m_ending = true;
        SUGLOBAL::EndProgram(0);
        return;
    }

    const QString capture = SUGLOBAL::ReadIniString("DebugCapture", "False", settingsFile(), "MAIN");
    if (capture.toUpper() == "TRUE")
        DrivanaEvents::OpenCapture(SUGLOBAL::ReadIniString("CaptureFile", platform::logFilePath("RotvCapt.txt"),
                                                           settingsFile(), "MAIN"));
    else
        s.CaptureOn = false;
}

void FRM_Drivana::closeEvent(QCloseEvent* event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    // Every way of closing goes through File > Exit.
    event->ignore();
    MNU_FileExit_Click();
}

void FRM_Drivana::MNU_FileExit_Click()
{
    auto& s = state();
    // A new set is not in any file until it is saved, though nothing in it has changed yet.
    if (!s.ParameterSetSaved || (s.NewSetCreated && s.ParameterFileName.isEmpty())) {
        switch (SUGLOBAL::ShowMessage(Text(41), YesNoCancel, Text(53))) {
        case AnswerYes:
            s.ApplicationChoiceCancelled = false;
            SUGLOBAL::SaveParameterFileAs();
            if (s.ApplicationChoiceCancelled)
                return;
            break;
        case AnswerNo: break;
        default: return;
        }
    } else {
        s.COM_Drivana->close();
    }
    m_ending = true;
    SUGLOBAL::EndProgram(0);
}

void FRM_Drivana::MNU_FileSave_Click()
{
    SUGLOBAL::SaveParameterFile();
}

void FRM_Drivana::MNU_FileSaveas_Click()
{
    SUGLOBAL::SaveParameterFileAs();
}

void FRM_Drivana::MNU_Preferences_Click()
{
    FRM_Preferences dialog(this);
    runModal(dialog);
    activateWindow();
}

void FRM_Drivana::MNU_DrivePorts_Click()
{
    SUSERIAL::ShowPortsDialog();
}

void FRM_Drivana::MNU_DrivePower_Click()
{
    state().MenuSelectionPending = true;
    CMB_FreqConvPower->setFocus();
}

void FRM_Drivana::MNU_DriveModel_Click()
{
    state().MenuSelectionPending = true;
}

void FRM_Drivana::MNU_DriveVoltage_Click()
{
    state().MenuSelectionPending = true;
    CMB_FreqConvVoltage->setFocus();
}

void FRM_Drivana::MNU_HelpAbout_Click()
{
    FRM_About dialog(this);
    runModal(dialog);
}

void FRM_Drivana::applyLanguageTexts()
{
    const std::pair<QObject*, int> texts[] = {
        {MNU_File, 70},          {MNU_FileNew, 71},        {MNU_FileDefault, 102},       {MNU_FileOpen, 72},
        {MNU_FileSave, 73},      {MNU_FileSaveas, 74},     {MNU_FilePrintTo, 75},        {MNU_FilePrintPreview, 76},
        {MNU_Preferences, 135},  {MNU_FileExit, 77},       {MNU_Drive, 78},              {MNU_DriveApplication, 79},
        {MNU_DriveUpload, 80},   {MNU_DriveDownload, 81},  {MNU_DrivePower, 82},         {MNU_DriveVoltage, 83},
        {MNU_DrivePorts, 84},    {MNU_Window, 86},         {MNU_WindowParameters, 88},   {MNU_WindowOperating, 87},
        {MNU_WindowTrend, 121},  {MNU_WindowActual, 118},  {MNU_WindowFault, 126},       {MNU_Help, 89},
        {MNU_HelpContents, 90},  {MNU_HelpAbout, 91},
    };
    for (const auto& [object, number] : texts) {
        if (auto* action = qobject_cast<QAction*>(object))
            action->setText(Text(number));
        else if (auto* menu = qobject_cast<QMenu*>(object))
            menu->setTitle(Text(number));
    }
    for (auto [button, action] : {std::pair{BT3_FileOpen, MNU_FileOpen}, {BT3_FileSave, MNU_FileSave},
                                  {BT3_Upload, MNU_DriveUpload}, {BT3_Download, MNU_DriveDownload},
                                  {BT3_Parameters, MNU_WindowParameters}, {BT3_Operating, MNU_WindowOperating},
                                  {BT3_Trend, MNU_WindowTrend}, {BT3_Actual, MNU_WindowActual},
                                  {BT3_Fault, MNU_WindowFault}})
        button->setToolTip(action->text().remove('&'));
    BT3_Printer->setToolTip(Text(96));
    if (m_forms.parameterLoaded())
        m_forms.parameter().applyTexts();
    if (m_forms.trendLoaded())
        applyTrendTexts(m_forms.trend());
    if (m_forms.operatingLoaded())
        applyOperatingTexts(m_forms.operating());
    if (m_forms.actualLoaded())
        m_forms.actual().setWindowTitle(Text(107));
    if (m_forms.faultLoaded())
        m_forms.fault().applyTexts();
    if (state().InfoWindowOpen)
        for (FRM_Info* info : findChildren<FRM_Info*>())
            info->applyTexts();
}

void FRM_Drivana::closeOperatingTrendActual()
{
    m_forms.unloadOperatingTrendActual();
}

void FRM_Drivana::setOperatingAllowed(bool allowed)
{
    MNU_WindowOperating->setVisible(allowed);
    BT3_Operating->setVisible(allowed);
}

void FRM_Drivana::setMousePointer(int pointer)
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (pointer == 11)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

int FRM_Drivana::presentMessage(const MessageBoxRequest& request)
{
    return messagePresenter(request);
}

void FRM_Drivana::endProgram(int exitCode)
{
    m_ending = true;
    exitHandler(exitCode);
}

void FRM_Drivana::showPortsDialog()
{
    FRM_Ports dialog(this);
    runModal(dialog);
}

void FRM_Drivana::setParameterWindowEnabled(bool enabled)
{
    if (m_forms.parameterLoaded())
        m_forms.parameter().setEnabled(enabled);
}

QString FRM_Drivana::modeCaption() const
{
    // The label belongs to the parameter window, which its first use loads.
    return const_cast<FRM_Drivana*>(this)->m_forms.parameter().LBL_Mode->text();
}

void FRM_Drivana::setModeCaption(const QString& caption)
{
    m_forms.parameter().LBL_Mode->setText(caption);
}

void FRM_Drivana::goOffline()
{
    FRM_Parameter& parameter = m_forms.parameter();
    parameter.LBL_Mode->setText(Text(10));
    parameter.setPicture(false);
    m_forms.unloadOperatingTrendActual();
}

void FRM_Drivana::showTrendIconFrame(int frame)
{
    BT3_Trend->setIcon(QIcon(PicClip_AniTrend.cell(frame)));
}

void FRM_Drivana::setDriveTypeChoiceEnabled(bool enabled)
{
    CMB_FreqConvPower->setEnabled(enabled);
    CMB_FreqConvVoltage->setEnabled(enabled);
    MNU_DrivePower->setEnabled(enabled);
    MNU_DriveVoltage->setEnabled(enabled);
}

void FRM_Drivana::resetMainWindow()
{
    setWindowTitle(state().ProgramSettings.ProgramName);
    resize(twipsToPixelsX(9600, this), twipsToPixelsY(7200, this));
    move(0, 0);
    for (QAction* action : {MNU_FileNew, MNU_FileOpen, MNU_DriveUpload})
        action->setEnabled(true);
    for (QAction* action : {MNU_FileSave, MNU_FileSaveas, MNU_FilePrintTo, MNU_FilePrintPreview, MNU_FileDefault,
                            MNU_DriveDownload, MNU_DrivePower, MNU_DriveVoltage, MNU_DriveModel})
        action->setEnabled(false);
    CMB_FreqConvPower->setEnabled(false);
    CMB_FreqConvVoltage->setEnabled(false);
    for (QToolButton* button : {BT3_FileSave, BT3_Download, BT3_Printer})
        setToolbarButton(button, false);
    for (QToolButton* button : {BT3_FileOpen, BT3_Upload, BT3_Operating, BT3_Trend, BT3_Actual, BT3_Parameters, BT3_Fault})
        setToolbarButton(button, true);
}

void FRM_Drivana::placeParameterWindow()
{
    FRM_Parameter& parameter = m_forms.parameter();
    if (QMdiSubWindow* frame = m_forms.frameOf(&parameter)) {
        const int width = twipsToPixelsX(8300, this), height = twipsToPixelsY(5200, this);
        frame->showNormal();
        frame->setGeometry((mdiArea->width() - width) / 2, twipsToPixelsY(400, this), width, height);
    }
}

void FRM_Drivana::refreshMainWindowState()
{
    auto& s = state();
    FRM_Parameter& parameter = m_forms.parameter();
    parameter.applyTexts();
    if (!s.KeepParameterWindowPlace)
        placeParameterWindow();
    MNU_File->setEnabled(true);
    MNU_FileSave->setEnabled(!s.TrendRunning);
    MNU_FileSaveas->setEnabled(!s.TrendRunning);
    for (QAction* action : {MNU_FilePrintTo, MNU_FilePrintPreview, MNU_DrivePower, MNU_DriveVoltage, MNU_FileDefault,
                            MNU_DriveDownload})
        action->setEnabled(true);
    MNU_Window->setEnabled(true);
    setDriveTypeChoiceEnabled(parameter.LBL_Mode->text() == Text(10));
    MNU_WindowFault->setEnabled(true);
    for (QToolButton* button : {BT3_FileSave, BT3_Download, BT3_Printer, BT3_FileOpen, BT3_Upload, BT3_Operating})
        setToolbarButton(button, true);
    s.TIM_Drivana.setEnabled(true);
    for (QToolButton* button : {BT3_Trend, BT3_Actual, BT3_Parameters})
        setToolbarButton(button, true);
    if (parameter.LBL_Mode->text() == Text(10))
        parameter.setPicture(false);
    SUGLOBAL::Show_CMB_ApplicationLanguage(parameter);
}

void FRM_Drivana::setParameterCaption(const QString& caption)
{
    m_forms.parameter().setWindowTitle(caption);
}

void FRM_Drivana::setParameterPicture(int cell)
{
    m_forms.parameter().setPicture(cell == 0);
}

void FRM_Drivana::refillParameterGroups()
{
    FRM_Parameter& parameter = m_forms.parameter();
    parameter.CMB_ParameterGroup->clear();
    SUGLOBAL::FillParameterGroupCombo(parameter);
    parameter.CMB_ParameterGroup->setCurrentIndexQuietly(-1);
    parameter.CMB_ParameterGroup->setCurrentIndex(0);
}

void FRM_Drivana::unloadDriveWindows()
{
    m_forms.unloadAll();
}


} // namespace rotavel
