#include "FRM_Drivana.h"

#include "ConfigFiles.h"
#include "FRM_FCApplication.h"
#include "FRM_Info.h"
#include "FRM_PrintTo.h"
#include "FRM_UplDownl.h"
#include "Help.h"
#include "ParameterReport.h"
#include "Printing.h"
#include "SUSERIAL.h"
#include "Twips.h"

#include "Clock.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>

namespace rotavel {

using SUGLOBAL::Text;

void FRM_Drivana::MNU_DriveApplication_Click()
{
    setEnabled(false);
    auto* dialog = new FRM_FCApplication(this);
    SUGLOBAL::ShowDriveApplications(*dialog);
}

void FRM_Drivana::MNU_DriveUpload_Click()
{
    SUGLOBAL::ConnectAndLoadApplication();
}

void FRM_Drivana::MNU_DriveDownload_Click()
{
    auto& s = state();
    // Only the "/D" batch run writes without asking.
    if (!s.CommandLine.startsWith("/D")) {
        if (SUGLOBAL::ShowMessage(Text(154), YesNo, Text(53)) != AnswerYes)
            return;
    }
    setEnabled(false);
    showProgress(Text(28), Text(30));
    s.COM_Drivana->close();
    SUSERIAL::OpenSerialPort();
    if (SUSERIAL::PrepareDriveForParameterWrite() && SUGLOBAL::CheckDriveTypeForDownload()) {
        SUGLOBAL::SetMousePointer(11);
        if (SUGLOBAL::DownloadParameterSet()) {
            s.WriteRecord.Service = 1;
            SUGLOBAL::WriteParameterValue(0, 1);
            s.WriteRecord.Service = 14;
            SUGLOBAL::WriteParameterValue(0, 14);
            SUGLOBAL::ConnectAndLoadApplication();
        }
    }
    SUGLOBAL::SetMousePointer(0);
    s.SkipReadBack = false;
    setEnabled(true);
    closeProgress();
}

void FRM_Drivana::MNU_Info_Click()
{
    auto* info = new FRM_Info(this);
    info->setAttribute(Qt::WA_DeleteOnClose);
    if (state().InfoReadFailed || state().ReadRequest.ReplyStatus == kStatusNoAnswer) {
        delete info;
        return;
    }
    info->show();
}

void FRM_Drivana::MNU_FilePrintTo_Click()
{
    FRM_PrintTo dialog(this);
    runModal(dialog);
}

void FRM_Drivana::MNU_FilePrintPreview_Click()
{
    auto& s = state();
    if (s.ActiveWindowName == "Parameter") {
        s.KeepParameterWindowPlace = true;
        SUGLOBAL::RefreshMainWindowState();
        s.KeepParameterWindowPlace = false;
    }
    FRM_Report& report = m_forms.report();
    m_forms.show(&report);
    SUGLOBAL::BuildParameterReport();
}

void FRM_Drivana::BT3_Printer_Click()
{
    const QString& active = state().ActiveWindowName;
    if (active == "Parameter") {
        SUGLOBAL::BuildParameterReport();
        SUGLOBAL::PrintReportList();
    } else if (active == "Trend") {
        printTrendWindow();
    }
}

void FRM_Drivana::printTrendWindow()
{
    const auto& s = state();
    if (!m_forms.trendLoaded())
        return;
    FRM_Trend& trend = m_forms.trend();
    QMdiSubWindow* frame = m_forms.frameOf(&trend);
    if (!frame)
        return;
    // The taller window uncovers the print label under the read-outs.
    frame->resize(frame->width(), twipsToPixelsY(5640, this));
    const QDateTime now = platform::clock().now();
    trend.LBL_TrendPrint->setText(s.App.AppName.trimmed() + ", " + m_forms.parameter().windowTitle() + ", "
                                  + s.App.AppIdentity + ", " + now.toString("M-d-yyyy hh:mm:ss"));
    if (!PrintWindowImage(trend, trend.windowTitle()))
        SUGLOBAL::ShowMessage(Text(55), OkOnly, Text(54));
    frame->resize(frame->width(), twipsToPixelsY(5200, this));
}

void FRM_Drivana::MNU_HelpContents_Click()
{
    const QString fallback = joinPath(programDirectory(), "drive.eng");
    platform::showHelp(QFileInfo::exists(helpFile) ? helpFile : fallback, {});
}

void FRM_Drivana::setActiveFaultLines(const QStringList& lines)
{
    FRM_Fault& fault = m_forms.fault();
    fault.LST_ActiveFaults->clear();
    fault.LST_ActiveFaults->addItems(lines);
}

void FRM_Drivana::setFaultHistoryLines(const QStringList& lines)
{
    FRM_Fault& fault = m_forms.fault();
    fault.LST_FaultHistory->clear();
    fault.LST_FaultHistory->addItems(lines);
}

void FRM_Drivana::enableFaultResetButtons()
{
    FRM_Fault& fault = m_forms.fault();
    fault.BTN_ResetActiveFault->setEnabled(true);
    fault.BTN_ResetFaultHistory->setEnabled(true);
}

void FRM_Drivana::showFaultWindow()
{
    m_forms.show(&m_forms.fault());
}

void FRM_Drivana::showProgress(const QString& caption, const QString& text)
{
    closeProgress();
    m_progress = new FRM_UplDownl(this, caption, text);
    m_progress->show();
}

void FRM_Drivana::closeProgress()
{
    if (m_progress)
        m_progress->deleteLater();
    m_progress = nullptr;
}

void FRM_Drivana::onFaultIndication()
{
    if (state().OperatingWindowActive && m_forms.operatingLoaded())
        m_forms.operating().TIM_Operating.setEnabled(false);
    if (state().TrendWindowActive && m_forms.trendLoaded())
        m_forms.trend().PutStopDown();
}

void FRM_Drivana::resumeOperatingDisplay()
{
    if (m_forms.operatingLoaded())
        m_forms.operating().TIM_Operating.setEnabled(true);
}

} // namespace rotavel
