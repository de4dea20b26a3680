// Monitor on each monitored model of the table of models against its simulated device, as the
// shipped catalogues lay its pages out: every point of every page shows a value read from the device
// (never "**FAIL**", never empty), in its own unit and without a clipped label or value, and a point
// on an output is never one the user may change. Over UDP against lonsim a set point changed on a
// page reaches the device and reads back from it.
#include "CatalogueFields.h"
#include "MonitorFixture.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "Screenshot.h"

#include <QRegularExpression>

namespace {

using monitoring::CMonitorPropSheet;
using monitoring::CMonitorTemplatePage;

// One controller of each monitored model; the FCU, the UnitVent and the K2410 are the fixture's.
struct Model {
    int type;
    const char* name;
    int node;
    const char* device; // its site lines; null: the fixture's site has it
};
const Model kModels[] = {
    {ctype::DEZAD, "DEZAD_1", 16, "device DEZAD_1 type=1 neuron=04A5C1000510"},
    {ctype::VAVII, "VAV_1", 17, "device VAV_1 type=3 neuron=04A5C1000511"},
    {ctype::TKVFD, "TKVFD_1", 18, "device TKVFD_1 type=4 neuron=04A5C1000512"},
    {ctype::VN36A, "VN36A_1", 19, "device VN36A_1 type=5 neuron=04A5C1000513"},
    {ctype::RIO, "RIO_1", 20, "device RIO_1 type=6 neuron=04A5C1000514"},
    {ctype::FCU, "FCU_1", 4, nullptr},
    {ctype::HYD, "HYD_1", 21, "device HYD_1 type=11 neuron=04A5C1000515"},
    {ctype::UnitVent, "UV_1", 5, nullptr},
    {ctype::CHC, "CHC_1", 22, "device CHC_1 type=22 neuron=04A5C1000516"},
    {ctype::M5100, "M5100_1", 23, "device M5100_1 type=23 neuron=04A5C1000517"},
    {ctype::VN36C, "VN36C_1", 24, "device VN36C_1 type=30 neuron=04A5C1000518"},
    {ctype::M5170, "RF_1", 9, nullptr},
    {ctype::K2410, "K2410_1", 6, nullptr},
    {ctype::VFD, "VFD_1", 25, "device VFD_1 type=66 neuron=04A5C1000519"},
};

class ModelPages : public MonitorTest {
protected:
    QByteArray SiteText() const override
    {
        QByteArray site = Site();
        for (const Model& m : kModels)
            if (m.device) {
                site += QByteArray(m.device) + " state=4 domain=123456 subnet=1 node=" + QByteArray::number(m.node) + "\n";
                // The VN36A's sheet reads its user attribute table (file 8) as it opens.
                if (m.type == ctype::VN36A)
                    site += "  file 8 3303 defaults\n";
            }
        return site;
    }
    void SetUp() override
    {
        MonitorTest::SetUp();
        for (const Model& m : kModels) {
            if (m.device || m.type == ctype::M5170) {
                const QString neuron = m.device ? QString::fromLatin1(m.device).section(QStringLiteral("neuron="), 1)
                                                : QStringLiteral("04A5C1000409");
                ASSERT_NE(Add(QLatin1String(m.name), m.type, m.node, 2, 1, neuron), nullptr) << m.name;
            }
        }
    }

    // The tab of the run that the page shows.
    static const TabInfo* TabOf(const CMonitorTemplatePage& page)
    {
        for (const TabInfo& tab : monitoring::g_pMonitoredController->Tabs())
            if (tab.TabNo == page.TabNumber())
                return &tab;
        return nullptr;
    }
    static bool Fits(const QWidget* widget, const QString& text)
    {
        return widget->fontMetrics().horizontalAdvance(text) <= widget->contentsRect().width();
    }
};

TEST_F(ModelPages, EveryPointOfEveryModelShowsAValueReadFromItsDevice)
{
    for (const Model& m : kModels) {
        SCOPED_TRACE(m.name);
        messages().clear();
        int points = 0;
        const int result = Monitor(m.name, [&](CMonitorPropSheet& sheet) {
            EXPECT_EQ(sheet.m_strTypeCaption, QLatin1String(models::Of(m.type).monitor.caption));
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                CMonitorTemplatePage* page = Page(sheet, i);
                if (!page)
                    continue; // a model's own page
                EXPECT_TRUE(sheet.SetActivePage(i));
                const TabInfo* tab = TabOf(*page);
                EXPECT_NE(tab, nullptr);
                if (!tab)
                    continue;
                const QStringList values = Values(*page);
                for (int p = 0; p < page->Controls().size(); ++p) {
                    const auto& c = page->Controls()[p];
                    const MonitorPointInfo& point = tab->Points[p];
                    SCOPED_TRACE(QStringLiteral("tab %1 %2 = \"%3\"").arg(tab->TabNo).arg(point.Label, values[p])
                                     .toStdString());
                    ++points;
                    EXPECT_FALSE(values[p].isEmpty());
                    EXPECT_NE(values[p], QLatin1String(monitoring::kFail));
                    EXPECT_TRUE(Fits(c.label, c.label->text()));
                    if (c.value) {
                        EXPECT_TRUE(Fits(c.value, values[p]) || !c.value->toolTip().isEmpty());
                    }
                    EXPECT_TRUE(Fits(c.unit, c.unit->text()));
                    // What the device puts out is shown, never changed here.
                    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(m.type, point.NVName);
                    if (c.entry >= 0 && tab->NVList[c.entry].NVIndex != -1 && nv && nv->Direction == 1) {
                        EXPECT_TRUE(c.value && !c.edit && !c.combo);
                    }
                }
            }
            return 2;
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(m_shown, 1);
        EXPECT_GT(points, 0);
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    }
}

TEST_F(ModelPages, Looks)
{
    for (const Model& m : kModels)
        Monitor(m.name, [&](CMonitorPropSheet& sheet) {
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                if (!Page(sheet, i))
                    continue;
                sheet.SetActivePage(i);
                sheet.adjustSize();
                testsupport::screenshot(&sheet, QStringLiteral("monitor-%1-%2").arg(QString::fromLatin1(m.name).toLower()).arg(i));
            }
            return 2;
        });
}

// Over the real transport: the VAV II's occupied cooling set point, shown in degrees F, changed on
// its page and applied, is on the device in hundredths of a degree C and reads back from it.
class ModelPagesOverUdp : public ModelPages {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
};

TEST_F(ModelPagesOverUdp, ASetPointChangedOnThePageReachesTheDeviceAndReadsBack)
{
    Monitor("VAV_1", [&](CMonitorPropSheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(1));
        CMonitorTemplatePage* page = Page(sheet, 1);
        auto* edit = page->Controls()[0].edit; // occupied cooling
        EXPECT_NE(edit, nullptr);
        if (!edit)
            return 2;
        EXPECT_EQ(edit->text(), "73.4"); // 23.00 C as the catalogue's default
        edit->setText("72.5");
        EXPECT_TRUE(edit->Leave(nullptr));
        page->SetModified(true);
        sheet.Button(12321)->click(); // Apply
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        edit->setText(QString());
        sheet.OnUpdate();
        EXPECT_EQ(edit->text(), "72.5");
        return 2;
    });
    const QString dump = QString::fromLatin1(LonsimDump());
    const QRegularExpression setpoints(QStringLiteral("device VAV_1 [^\\n]*\\n(?:  [^\\n]*\\n)*?  nv 9 nciSetpoints config=\\w+ value=(\\w+)"));
    const QRegularExpressionMatch found = setpoints.match(dump);
    ASSERT_TRUE(found.hasMatch()) << dump.toStdString();
    EXPECT_TRUE(found.captured(1).toLower().startsWith(QLatin1String("08ca"))) << found.captured(1).toStdString(); // 22.50 C
    // The project keeps it too: the set points are a configuration NV.
    EXPECT_TRUE(ProjectNV("VAV_1", "nciSetpoints").startsWith(QLatin1String("08ca")));
}

} // namespace
