#pragma once
// The plant of the typing tests: a device of each model on the in-process channel, so that every
// screen opens, and the schedule control registered as the program registers it.
#include "ControlRegistry.h"
#include "ControllerModels.h"
#include "PluginFixture.h"
#include "QENScheduleIds.h"

#include <functional>

namespace typedtest {

class TypedTest : public plugintest::PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        platform::loadControlLibrary(QLatin1String(pluginkit::TimegridLibraryFile));
    }
    static QString Neuron(int node) { return QStringLiteral("04A5C10001%1").arg(node, 2, 10, QLatin1Char('0')); }
    static QString DeviceName(int i) { return QStringLiteral("D%1").arg(10 + i); }
    // count devices, device i of the model typeOf(i), as the site's text.
    static QByteArray SiteText(std::size_t count, const std::function<int(int)>& typeOf)
    {
        QByteArray text;
        for (int i = 0; i < int(count); ++i)
            text += QStringLiteral("device D%1 type=%2 neuron=%3 state=4 domain=123456 subnet=1 node=%1\n")
                        .arg(10 + i)
                        .arg(typeOf(i))
                        .arg(Neuron(10 + i))
                        .toLatin1();
        return text;
    }
    // Device i of the site as a controller of the plant.
    CController* AddDevice(int i, int type) { return Add(DeviceName(i), type, 10 + i, 0, 1, Neuron(10 + i)); }
};

} // namespace typedtest
