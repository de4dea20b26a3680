// The wireless receiver's sensor table ("NciRFNode") and its sensors' names (extension record 211),
// as a project from outside holds them: any addresses, subnets and nodes, names of any length and
// count. The configuration screen's load, its grid and the checks of Apply take them without fault.
// Input: [image length][image][names record...]
#include "FuzzProject.h"

#include "CCallContext.h"
#include "CWirelessReceiver.h"
#include "ControllerModels.h"
#include "SensorSlot.h"

#include <cstdint>
#include <vector>

namespace {
fuzzproject::FuzzProject* project = nullptr;
ControllerData receiver;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    project = new fuzzproject::FuzzProject;
    receiver = project->add(10, ctype::M5170);
    project->add(11, ctype::FCU);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const std::size_t imageLength = std::min<std::size_t>(data[0], size - 1);
    project->storeImage(receiver, QStringLiteral("NciRFNode"),
                        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(imageLength)));
    project->storeRecord(receiver, wavercv::kSensorNamesRecord,
                         QString::fromUtf8(reinterpret_cast<const char*>(data + 1 + imageLength),
                                           qsizetype(size - 1 - imageLength)));
    pluginkit::CCallContext context;
    context.Begin(receiver);
    wavercv::CWirelessReceiver screen(context);
    screen.Load();
    std::vector<wavercv::GridRow> rows;
    for (int slot : screen.PrepareGrid()) {
        screen.FillAssignListForRow(slot);
        const wavercv::SensorSlot& s = screen.Slot(slot);
        wavercv::GridRow row;
        row.slot = slot;
        row.name = s.name;
        row.address = s.address;
        rows.push_back(row);
        wavercv::FieldFromAddress(s.address);
        wavercv::NormalizedAddress(s.address);
    }
    wavercv::CWirelessReceiver::Check(rows);
    return 0;
}
