#include "CVN36CSetpointOverrideDlg.h"

#include "CPointComboBox.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CPropertySheet.h"

#include <QGridLayout>
#include <QLabel>

namespace vn36c {

CVN36CSetpointOverrideDlg::CVN36CSetpointOverrideDlg(CVN36CFlexLoops& page)
    : CVN36CLoopPointDialog(IDD, page, IDC_HELP, QStringLiteral("Configure Vireon 36 C Control Loop Setpoint Override"))
{
    setWindowTitle(QStringLiteral("Setpoint Override Configuration"));
    auto* grid = new QGridLayout(Body());
    grid->addWidget(new QLabel(QStringLiteral("Digital Input"), Body()), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Setpoint"), Body()), 0, 2);
    for (int k = 0; k < kLoopOverrides; ++k) {
        const auto at = std::size_t(k);
        CPointComboBox* input = AddPointBox(
            kInputIds[at], table::DigitalPoints,
            [at](FlexLoopConfig& c) -> std::uint16_t& { return c.DISetPtOvrRdIndex[at]; }, short(looprole::DIOverride + k));
        CPointComboBox* setpoint = AddPointBox(
            kSetpointIds[at], table::AnalogPoints,
            [at](FlexLoopConfig& c) -> std::uint16_t& { return c.SetPtOvrRdIndex[at]; }, short(looprole::AIOverride + k));
        grid->addWidget(new QLabel(QStringLiteral("Override %1").arg(k + 1), Body()), k + 1, 0);
        grid->addWidget(input, k + 1, 1);
        grid->addWidget(setpoint, k + 1, 2);
    }
    auto* note = new QLabel(QStringLiteral("Setpoint overirdes are in effect when a digital  input is configured as TRUE"),
                            Body());
    note->setWordWrap(true);
    grid->addWidget(note, kLoopOverrides + 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
}

void CVN36CSetpointOverrideDlg::OnOK()
{
    Page().Context().UpdateSheetGeneralPollPoints(1);
    done(IDC_OK);
}

} // namespace vn36c
