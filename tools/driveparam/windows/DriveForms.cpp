#include "DriveForms.h"

#include "DriveWindows.h"
#include "MessageBox.h"
#include "SUGLOBAL.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace rotavel {

using SUGLOBAL::Text;

DriveForm::DriveForm(const QString& name)
{
    setObjectName(name);
}

void DriveForm::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    event->accept();
}

namespace {
QLabel* label(const char* name, QWidget* parent, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}
QPushButton* button(const char* name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    return b;
}
QGroupBox* frame(const char* name, QWidget* parent)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(name);
    return g;
}
QListWidget* list(const char* name, QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    return l;
}

// The file and drive pictures of the parameter window: cell 0 on line (a drive), cell 1 off line (a file).
PictureStrip fileStrip()
{
    return PictureStrip(2, 32, 32, [](QPainter& p, int cell) {
        p.setPen(QPen(Qt::black, 1.5));
        if (cell == 0) {
            p.setBrush(QColor(70, 130, 200));
            p.drawRect(6, 4, 20, 24);
            p.setBrush(QColor(40, 200, 60));
            p.drawEllipse(12, 8, 8, 8);
            p.drawLine(10, 22, 22, 22);
        } else {
            p.setBrush(Qt::white);
            p.drawRect(7, 3, 18, 26);
            for (int y = 10; y <= 22; y += 6)
                p.drawLine(11, y, 21, y);
        }
    });
}
} // namespace

FRM_Parameter::FRM_Parameter() : DriveForm("FRM_Parameter"), PicClip_FCFile(fileStrip())
{
    FRE_Mode = frame("FRE_Mode", this);
    LBL_Mode = label("LBL_Mode", FRE_Mode, "Offline");
    IMG_FCFile = label("IMG_FCFile", FRE_Mode);
    BTN_Change = button("BTN_Change", FRE_Mode);
    auto* modeLayout = new QVBoxLayout(FRE_Mode);
    modeLayout->addWidget(IMG_FCFile, 0, Qt::AlignHCenter);
    modeLayout->addWidget(LBL_Mode, 0, Qt::AlignHCenter);
    modeLayout->addWidget(BTN_Change);
    modeLayout->addStretch();

    FRE_Parameter = frame("FRE_Parameter", this);
    LBL_Group = label("LBL_Group", FRE_Parameter);
    CMB_ParameterGroup = new DriveComboBox("CMB_ParameterGroup", FRE_Parameter);
    LBL_Name = label("LBL_Name", FRE_Parameter);
    LST_ParameterName = list("LST_ParameterName", FRE_Parameter);
    BTN_SetParameterValue = button("BTN_SetParameterValue", FRE_Parameter);
    LBL_ApplicationLanguage = label("LBL_ApplicationLanguage", FRE_Parameter);
    CMB_ApplicationLanguage = new DriveComboBox("CMB_ApplicationLanguage", FRE_Parameter);
    auto* parameterLayout = new QVBoxLayout(FRE_Parameter);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(LBL_Group);
    groupRow->addWidget(CMB_ParameterGroup, 1);
    groupRow->addWidget(LBL_ApplicationLanguage);
    groupRow->addWidget(CMB_ApplicationLanguage);
    parameterLayout->addLayout(groupRow);
    parameterLayout->addWidget(LBL_Name);
    parameterLayout->addWidget(LST_ParameterName, 1);
    parameterLayout->addWidget(BTN_SetParameterValue, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(FRE_Mode);
    layout->addWidget(FRE_Parameter, 1);
    setPicture(false);
    CMB_ParameterGroup->ComboControl::onClick = [this] {
        auto& s = state();
        s.CurrentGroup = std::int16_t(s.App.FirstGroup + CMB_ParameterGroup->currentIndex());
        LST_ParameterName->clear();
        SUGLOBAL::FillParameterList(*this, s.CurrentGroup);
    };
}

void FRM_Parameter::setPicture(bool online)
{
    IMG_FCFile->setPixmap(PicClip_FCFile.cell(online ? 0 : 1));
}

void FRM_Parameter::applyTexts()
{
    const auto& s = state();
    if (s.ParameterWindowMode == 2 || s.ParameterWindowMode == 3)
        setWindowTitle(Text(s.ParameterWindowMode));
    FRE_Mode->setTitle(Text(9));
    FRE_Parameter->setTitle(Text(6));
    BTN_SetParameterValue->setText(Text(97));
    LBL_Group->setText(Text(7));
    LBL_Name->setText(Text(8));
    BTN_Change->setText(Text(93));
    LBL_ApplicationLanguage->setText(Text(133));
}

void FRM_Parameter::Form_Load()
{
    auto& s = state();
    setWindowTitle(Text(2));
    CMB_ParameterGroup->clear();
    SUGLOBAL::FillParameterGroupCombo(*this);
    s.CurrentGroup = s.App.FirstGroup;
    s.ParameterFileName.clear();
    s.ParameterSetSaved = true;
    s.OfflineRequested = true;
    s.ParameterWindowLoaded = true;
    s.ParameterWindowActive = true;
    applyTexts();
}

void FRM_Parameter::Form_Activate()
{
    applyTexts();
    windows().applyLanguageTexts();
    state().ActiveWindowName = "Parameter";
}

void FRM_Parameter::Form_QueryUnload()
{
    auto& s = state();
    s.TIM_Drivana.setEnabled(false);
    s.ParameterWindowLoaded = false;
    s.ParameterWindowActive = false;
}

namespace {
// The operating window's link picture: cell 0 a closed link (connected), cell 1 an open one.
PictureStrip connectionStrip()
{
    return PictureStrip(2, 32, 32, [](QPainter& p, int cell) {
        p.setPen(QPen(cell == 0 ? QColor(40, 160, 60) : QColor(200, 40, 40), 3));
        p.drawLine(3, 16, 12, 16);
        p.drawLine(20, 16, 29, 16);
        if (cell == 0)
            p.drawLine(12, 16, 20, 16);
        else
            p.drawLine(12, 16, 19, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 16), 2.5, 2.5);
        p.drawEllipse(QPointF(20, 16), 2.5, 2.5);
    });
}
} // namespace

FRM_Operating::FRM_Operating() : DriveForm("FRM_Operating"), PicClip_Connection(connectionStrip())
{
    BTN_Connection = new QToolButton(this);
    BTN_Connection->setObjectName("BTN_Connection");
    BTN_Connection->setIconSize(QSize(32, 32));
    showConnection(false);
    FR3_Buttons = frame("FR3_Buttons", this);
    FR3_Status = frame("FR3_Status", this);
    OPT_Panel = new QRadioButton(FR3_Buttons);
    OPT_Panel->setObjectName("OPT_Panel");
    OPT_RS232 = new QRadioButton(FR3_Buttons);
    OPT_RS232->setObjectName("OPT_RS232");
    CMB_OperatingReference = new DriveComboBox("CMB_OperatingReference", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BTN_Connection);
    layout->addWidget(FR3_Buttons);
    layout->addWidget(FR3_Status);
    layout->addWidget(CMB_OperatingReference);
    auto* place = new QHBoxLayout(FR3_Buttons);
    place->addWidget(OPT_Panel);
    place->addWidget(OPT_RS232);
    for (size_t i = 0; i < BT3_VirtualButton.size(); ++i) {
        BT3_VirtualButton[i] = new QToolButton(FR3_Buttons);
        BT3_VirtualButton[i]->setObjectName("BT3_VirtualButton");
        BT3_VirtualButton[i]->setProperty("index", int(i));
        BT3_VirtualButton[i]->hide();
        place->addWidget(BT3_VirtualButton[i]);
    }
    OPT_Panel->setChecked(true);
    for (size_t i = 0; i < FR3_Reference.size(); ++i) {
        FR3_Reference[i] = frame("FR3_Reference", this);
        FR3_Reference[i]->setProperty("index", int(i));
        LBL_Ref1Set[i] = label("LBL_Ref1Set", FR3_Reference[i]);
        LBL_Ref1Actual[i] = label("LBL_Ref1Actual", FR3_Reference[i]);
        auto* inner = new QHBoxLayout(FR3_Reference[i]);
        inner->addWidget(LBL_Ref1Set[i]);
        inner->addWidget(LBL_Ref1Actual[i]);
        FR3_Reference[i]->hide();
        layout->addWidget(FR3_Reference[i]);
    }
}

void FRM_Operating::showConnection(bool connected)
{
    m_connected = connected;
    BTN_Connection->setIcon(QIcon(PicClip_Connection.cell(connected ? 0 : 1)));
}

void FRM_Operating::Form_Activate()
{
    auto& s = state();
    s.ActiveWindowName = "Operating";
    s.OperatingWindowActive = true;
}

void FRM_Operating::Form_QueryUnload()
{
    auto& s = state();
    s.OperatingWindowLoaded = false;
    s.OperatingWindowActive = false;
}

FRM_Trend::FRM_Trend() : DriveForm("FRM_Trend")
{
    auto* layout = new QVBoxLayout(this);
    for (auto [member, name] : {std::pair{&LBL_Channel, "LBL_Channel"}, {&LBL_Min, "LBL_Min"}, {&LBL_Max, "LBL_Max"},
                                {&LBL_SignalName, "LBL_SignalName"}, {&LBL_TimeText, "LBL_TimeText"},
                                {&LBL_MarkerTimeText, "LBL_MarkerTimeText"},
                                {&LBL_MarkerValueText, "LBL_MarkerValueText"}, {&LBL_TrendPrint, "LBL_TrendPrint"}}) {
        *member = label(name, this);
        layout->addWidget(*member);
    }
    CMB_Signal = new DriveComboBox("CMB_Signal", this);
    GP3_Start = button("GP3_Start", this);
    GP3_Stop = button("GP3_Stop", this);
    layout->addWidget(CMB_Signal);
    layout->addWidget(GP3_Start);
    layout->addWidget(GP3_Stop);
}

void FRM_Trend::Form_Load()
{
    state().TrendWindowLoaded = true;
}

void FRM_Trend::Form_Activate()
{
    auto& s = state();
    s.ActiveWindowName = "Trend";
    s.TrendWindowActive = true;
}

void FRM_Trend::Form_QueryUnload()
{
    auto& s = state();
    s.TrendWindowLoaded = false;
    s.TrendWindowActive = false;
    s.TrendRunning = false;
}

FRM_Actual::FRM_Actual() : DriveForm("FRM_Actual")
{
    new QVBoxLayout(this);
}

void FRM_Actual::Form_Load()
{
    state().ActualWindowLoaded = true;
}

void FRM_Actual::Form_Activate()
{
    auto& s = state();
    s.ActiveWindowName = "Actual";
    s.ActualWindowActive = true;
}

void FRM_Actual::Form_QueryUnload()
{
    auto& s = state();
    s.ActualWindowLoaded = false;
    s.ActualWindowActive = false;
}

FRM_Fault::FRM_Fault() : DriveForm("FRM_Fault")
{
    FR3_FaultActive = frame("FR3_FaultActive", this);
    FR3_FaultHistory = frame("FR3_FaultHistory", this);
    LST_ActiveFaults = list("LST_ActiveFaults", FR3_FaultActive);
    LST_FaultHistory = list("LST_FaultHistory", FR3_FaultHistory);
    BTN_ResetActiveFault = button("BTN_ResetActiveFault", FR3_FaultActive);
    BTN_ResetFaultHistory = button("BTN_ResetFaultHistory", FR3_FaultHistory);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FR3_FaultActive);
    layout->addWidget(FR3_FaultHistory);
    for (auto [f, l, b] : {std::tuple{FR3_FaultActive, LST_ActiveFaults, BTN_ResetActiveFault},
                           std::tuple{FR3_FaultHistory, LST_FaultHistory, BTN_ResetFaultHistory}}) {
        auto* inner = new QVBoxLayout(f);
        inner->addWidget(l);
        inner->addWidget(b, 0, Qt::AlignRight);
    }
}

void FRM_Fault::Form_Load()
{
    BTN_ResetActiveFault->setText(Text(127));
    BTN_ResetFaultHistory->setText(Text(128));
    state().ActiveWindowName = "Fault";
}

void FRM_Fault::Form_Activate()
{
    auto& s = state();
    s.ActiveWindowName = "Fault";
    s.FaultWindowActive = true;
}

void FRM_Fault::Form_QueryUnload()
{
    state().FaultWindowActive = false;
}

FRM_Report::FRM_Report() : DriveForm("FRM_Report")
{
    LST_ParameterList = list("LST_ParameterList", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LST_ParameterList);
}

FRM_PrintTo::FRM_PrintTo()
{
    setObjectName("FRM_PrintTo");
}

template <typename Form>
Form& DriveForms::load(QPointer<Form>& slot)
{
    if (!slot) {
        auto* form = new Form;
        slot = form;
        QMdiSubWindow* frame = m_area->addSubWindow(form);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->hide();
        QObject::connect(m_area, &QMdiArea::subWindowActivated, form, [form, frame](QMdiSubWindow* active) {
            if (active == frame)
                form->Form_Activate();
        });
        form->Form_Load();
    }
    return *slot;
}

FRM_Parameter& DriveForms::parameter() { return load(m_parameter); }
FRM_Operating& DriveForms::operating()
{
    bool fresh = !m_operating;
    FRM_Operating& form = load(m_operating);
    if (fresh)
        state().OperatingWindowLoaded = true;
    return form;
}
FRM_Trend& DriveForms::trend() { return load(m_trend); }
FRM_Actual& DriveForms::actual() { return load(m_actual); }
FRM_Fault& DriveForms::fault() { return load(m_fault); }
FRM_Report& DriveForms::report() { return load(m_report); }

QMdiSubWindow* DriveForms::frameOf(QWidget* form) const
{
    for (QMdiSubWindow* frame : m_area->subWindowList())
        if (frame->widget() == form)
            return frame;
    return nullptr;
}

void DriveForms::show(QWidget* form)
{
    if (QMdiSubWindow* frame = frameOf(form)) {
        frame->showNormal();
        frame->raise();
        m_area->setActiveSubWindow(frame);
    }
}

void DriveForms::unload(QWidget* form)
{
    if (!form)
        return;
    // The window is unloaded at once: the next access loads a new one, while the old one is deleted
    // once the handler that closed it has returned.
    auto forget = [form](auto& slot) {
        if (slot.data() == form)
            slot.clear();
    };
    forget(m_parameter);
    forget(m_operating);
    forget(m_trend);
    forget(m_actual);
    forget(m_fault);
    forget(m_report);
    if (QMdiSubWindow* frame = frameOf(form)) {
        frame->close(); // runs the window's unload handling; the frame deletes itself
    } else {
        static_cast<DriveForm*>(form)->Form_QueryUnload();
        form->deleteLater();
    }
}

void DriveForms::unloadOperatingTrendActual()
{
    unload(m_operating);
    unload(m_trend);
    unload(m_actual);
}

void DriveForms::unloadAll()
{
    unload(m_parameter);
    unload(m_actual);
    unload(m_operating);
    unload(m_trend);
    unload(m_fault);
    unload(m_report);
}

namespace SUGLOBAL {

void FillParameterGroupCombo(FRM_Parameter& window)
{
    const auto& s = state();
    const auto& app = s.App;
    for (int g = app.FirstGroup; g <= app.LastGroup; ++g) {
        // A group whose row or name is missing keeps its place with "?".
        QString name = "?";
        if (app.GroupItems.contains(g, 0)) {
            const int ref = app.GroupItems(g, 0);
            const QStringList& texts = kindOf(ref) == kind::FirmwareText ? s.Firmware.FirmwareNames : app.GroupNames;
            const int index = kindOf(ref) == kind::FirmwareText ? indexOf12(ref) : ref - kind::GroupName;
            if (index >= 0 && index < texts.size())
                name = texts[index];
        }
        window.CMB_ParameterGroup->addItem(name == "?" ? name : QString::number(g) + " " + name);
    }
}

void FillParameterList(FRM_Parameter&, std::int16_t)
{
    // The parameter lines come with the parameter window's own behaviour.
}

void ShowNotAvailable(const QString& what)
{
    platform::MessageBox(QStringLiteral("%1 is not available in this version.").arg(what), platform::MB_OK, Text(53));
}

void SaveParameterFile()
{
    ShowNotAvailable("Saving a parameter file");
}

void SaveParameterFileAs()
{
    ShowNotAvailable("Saving a parameter file");
    state().ApplicationChoiceCancelled = true;
}

void BuildParameterReport()
{
    ShowNotAvailable("The parameter report");
}

void PrintReportList()
{
    ShowNotAvailable("Printing the parameter report");
}

void FillApplicationLanguageCombo(FRM_Parameter&) {}

void SetDefaultTrendTime() {}

} // namespace SUGLOBAL

} // namespace rotavel
