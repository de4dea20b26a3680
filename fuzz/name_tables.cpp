// The loop and point name tables of a building manager and a plant controller, as a project from
// outside holds them: any bytes, any length, the older 16-character layout or garbage. Every read
// stays inside the image and ends in a name or a refusal.
#include "FuzzProject.h"

#include "ControllerModels.h"
#include "NameTables.h"

#include <cstdint>

namespace {
fuzzproject::FuzzProject* project = nullptr;
ControllerData controllers[2];
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    project = new fuzzproject::FuzzProject;
    controllers[0] = project->add(10, ctype::VN36A);
    controllers[1] = project->add(11, ctype::VN36C);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using nametables::Loop;
    if (size < 1 || size > 4096)
        return 0;
    const ControllerData& c = controllers[data[0] & 1];
    const QByteArray image(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int type = c.Controller_Type;
    if (data[0] & 2) {
        project->storeImage(c, nametables::kObjectNameTable, image);
        nametables::ObjectNameTable table(project->db(), c);
        QStringList names;
        table.Names(names);
        for (Loop kind : {Loop::Control, Loop::StartStop, Loop::Logic, Loop::Schedule})
            for (int n = 0; n <= nametables::LoopCount(type, kind) + 1; ++n) {
                QString name;
                table.Read(kind, n, name);
                table.SetName(kind, n, QStringLiteral("NAME %1").arg(n));
            }
        table.SetNodeName(QStringLiteral("NODE"));
    } else {
        project->storeImage(c, nametables::kUserAttributeTable, image);
        nametables::UserAttributeTable table(project->db(), c);
        for (int entry = 0; entry <= nametables::AttributeEntries(type) + 1; ++entry) {
            QString name;
            std::uint8_t byte = 0;
            unsigned short word = 0;
            table.Name(entry, name);
            table.Byte(QStringLiteral("EUI_"), entry, byte);
            table.Byte(QStringLiteral("Node_"), entry, byte);
            table.Word(QStringLiteral("Nvindex_"), entry, word);
            table.SetName(entry, name + QLatin1Char('x'));
        }
    }
    return 0;
}
