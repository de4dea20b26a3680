#pragma once
// The monitoring library's tests on the shared plug-in fixture: the plant with an FCU, a UnitVent
// and a K2410 added as the program adds them, their simulated devices in the process (or over UDP),
// and InitMonitor called through the shipped module as the shell's Monitor calls it.
#include "CMonitorPropSheet.h"
#include "CMonitorTemplatePage.h"
#include "MonitorControls.h"
#include "MonitorRun.h"
#include "ControllerModels.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PluginFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

class MonitorTest : public plugintest::PluginTest {
protected:
    static constexpr const char* kFcu = "FCU_1";
    static constexpr const char* kFcuNeuron = "04A5C1000404";
    static constexpr const char* kUv = "UV_1";
    static constexpr const char* kUvNeuron = "04A5C1000405";
    static constexpr const char* kK2410 = "K2410_1";
    static constexpr const char* kK2410Neuron = "04A5C1000406";

    static QByteArray Site()
    {
        // Commissioned devices (configured: they take the updates sent to them).
        return QByteArray("device FCU_1 type=10 neuron=04A5C1000404 state=4 domain=123456 subnet=1 node=4\n"
                          "device UV_1 type=19 neuron=04A5C1000405 state=4 domain=123456 subnet=1 node=5\n"
                          "  memfile 0 103\n"
                          "device K2410_1 type=46 neuron=04A5C1000406 state=4 domain=123456 subnet=1 node=6\n"
                          // Set points 22.22 (occupied cool), 25, 28, 21.11 (occupied heat), 19 and 17 C.
                          "  nv 16 nciSetpoints 12 08ae09c40af0083f076c06a4\n"
                          // Sub-base 3, standard, three heat and four cool stages, a local humidity
                          // sensor, the aux relay for the economizer; range stops 40 and 99 F.
                          "  file 0 64\n  file 1 30\n  file 2 9 032301080000000000\n"
                          "  file 3 27 07070672067200000000466e232d28633c00005a00462803060508\n  file 4 4\n"
                          "device RF_1 type=34 neuron=04A5C1000409 state=4 domain=123456 subnet=1 node=9\n"
                          "  memfile 0 89\n");
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::InProcess; }
    virtual QByteArray SiteText() const { return Site(); }

    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), SiteText()));
        ASSERT_NE(Add(kFcu, ctype::FCU, 4, 2, 1, kFcuNeuron), nullptr);
        ASSERT_NE(Add(kUv, ctype::UnitVent, 5, 2, 1, kUvNeuron), nullptr);
        ASSERT_NE(Add(kK2410, ctype::K2410, 6, 2, 1, kK2410Neuron), nullptr);
        // British units: the sheet shows degrees Fahrenheit.
        Db().ExecuteSQL("UPDATE \"Projects\" SET \"Engg_Units\" = 0");
        // A controller whose device is nowhere on the network.
        ASSERT_NE(Add("FCU_2", ctype::FCU, 7, 2, 1, "04A5C1000407"), nullptr);
    }

    // InitMonitor of the shipped module for the controller, the steps run on its sheet (seen by its
    // controls' names: the module's classes are its own).
    int MonitorShipped(const char* name, std::function<int(QDialog&)> steps)
    {
        m_shown = 0;
        return MonitorThroughModule(Record(QLatin1String(name)), [&](QDialog& dialog) {
            ++m_shown;
            return steps(dialog);
        });
    }
    // The same run in the test's own copy of the library, whose sheet and pages the steps can reach.
    int Monitor(const char* name, std::function<int(monitoring::CMonitorPropSheet&)> steps)
    {
        const ControllerData record = Record(QLatin1String(name));
        m_shown = 0;
        Drive([&](QDialog& dialog) {
            ++m_shown;
            auto* sheet = qobject_cast<monitoring::CMonitorPropSheet*>(&dialog);
            EXPECT_NE(sheet, nullptr);
            return sheet ? steps(*sheet) : 2;
        });
        const int result = monitoring::RunMonitor(record.Network_ID, record.Subnet_ID, record.Controller_ID);
        pluginkit::SetModalDriver({});
        return result;
    }

    static monitoring::CMonitorTemplatePage* Page(monitoring::CMonitorPropSheet& sheet, int index)
    {
        return dynamic_cast<monitoring::CMonitorTemplatePage*>(sheet.GetPage(index));
    }
    // The texts the page's value controls show, in point order.
    static QStringList Values(const monitoring::CMonitorTemplatePage& page)
    {
        QStringList texts;
        for (const auto& c : page.Controls())
            texts << (c.value ? c.value->text() : c.edit ? c.edit->text() : c.combo ? c.combo->currentText() : "");
        return texts;
    }
    QString ProjectNV(const char* controller, const char* nv)
    {
        return StoredNV(Record(QLatin1String(controller)), QLatin1String(nv)).toLower();
    }

    int m_shown = 0;
};
