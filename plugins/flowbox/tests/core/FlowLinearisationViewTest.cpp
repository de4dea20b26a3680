// The viewer's two summaries without its window: the device state (commissioned only in state 2), a
// name with a percent sign written as it is, the factory voltages with the pressures' decimals, and
// the offset line only in the report.
#include "CReportWriter.h"
#include "FlowLinearisationView.h"
#include "FlowboxFixture.h"
#include "VavStrings.h"

#include <QFile>

namespace {

using namespace flowbox;

class FlowLinearisationView : public FlowboxTest {
protected:
    QString Summary(bool report)
    {
        CFlowLinearisationView view(context());
        pluginkit::CProjectImages images(Vav());
        view.ShowEnteredTable(images);
        view.ShowCalculatedValues(images);
        view.m_factory = {0.5f, 2.6f, 4.5f};
        view.m_strVoltsUnit = "V";
        const QString path = m_dir.file("summary.txt");
        FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
        EXPECT_NE(file, nullptr);
        if (report) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program, &strings());
            view.WriteSummary(writer);
        } else {
            view.WriteFixedWidthSummary(file);
        }
        std::fclose(file);
        QFile read(path);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return QString::fromLocal8Bit(read.readAll());
    }
};

TEST_F(FlowLinearisationView, TheSummariesSayTheStateAndWriteTheNameAsItIs)
{
    context().m_CurrentController.Controller_Name = "VAV_%d%s";
    struct Case {
        int state;
        bool commissioned;
    } cases[] = {{2, true}, {1, false}, {0, false}, {3, false}};
    for (const Case& c : cases) {
        context().m_CurrentController.Config_State = c.state;
        for (bool report : {true, false}) {
            const QString text = Summary(report);
            EXPECT_TRUE(text.contains("COMMISSIONED")) << c.state << report;
            EXPECT_EQ(text.contains("NOT COMMISSIONED"), !c.commissioned) << c.state << report;
            EXPECT_TRUE(text.contains("VAV_%d%s")) << report;
            EXPECT_EQ(text.contains("FlowOffsetCal"), report);
            // In. wc shows as psi with three decimals: the factory voltages take them too.
            EXPECT_TRUE(text.contains("2.600")) << report;
            EXPECT_TRUE(text.contains("Differential Pressure ( psi )")) << report;
        }
    }
}

} // namespace
