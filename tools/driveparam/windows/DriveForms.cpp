#include "DriveForms.h"

#include "DriveWindows.h"
#include "FRM_About.h"
#include "MessageBox.h"
#include "SUGLOBAL.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace rotavel {

using SUGLOBAL::Text;


namespace {
DriveForms* currentForms = nullptr;
} // namespace

DriveForms::DriveForms(QMdiArea* area) : m_area(area)
{
    currentForms = this;
}

DriveForms::~DriveForms()
{
    if (currentForms == this)
        currentForms = nullptr;
}

DriveForms* DriveForms::current()
{
    return currentForms;
}

template <typename Form>
Form& DriveForms::load(QPointer<Form>& slot)
{
    if (!slot) {
        auto* form = new Form;
        slot = form;
        QMdiSubWindow* frame = m_area->addSubWindow(form);
        frame->setWindowIcon(QIcon(ProgramPicture()));
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->hide();
        QObject::connect(m_area, &QMdiArea::subWindowActivated, form, [form, frame](QMdiSubWindow* active) {
            if (active == frame)
                form->Form_Activate();
            else
                form->Form_Deactivate();
        });
        form->Form_Load();
    }
    return *slot;
}

FRM_Parameter& DriveForms::parameter() { return load(m_parameter); }
FRM_Operating& DriveForms::operating() { return load(m_operating); }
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


} // namespace rotavel
