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

} // namespace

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

void ShowNotAvailable(const QString& what)
{
    platform::MessageBox(QStringLiteral("%1 is not available in this version.").arg(what), platform::MB_OK, Text(53));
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
