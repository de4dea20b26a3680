// The plant controller's runtime log for the logs viewer: its sections from the loops' stage outputs
// of a project from outside (fuzz/FuzzImages.h), and the hours of the chosen stages from a device whose
// run-time file holds what the input gives, its answers passing a link that mangles them
// (fuzz/MangledSite.h). Nothing is written past the viewer's buffer of one word per chosen stage.
// Input: [selected count][selected numbers...][content length][content][images length, 2 bytes]
// [image chunks][bytes that mangle the device's answers...]
#include "FuzzImages.h"
#include "MangledSite.h"

#include "CVN36CContext.h"
#include "ControllerModels.h"
#include "GuardedExport.h"
#include "RuntimeLogReader.h"
#include "VN36C.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const char* kSite = R"(
device VN36C_1 type=30 state=4 domain=123456 subnet=2 node=12 neuron=0A0B0C0D0E0C
  file 4 320
)";

fuzzproject::FuzzProject* project = nullptr;
fuzzimages::HostileImages* images = nullptr;
fuzzsite::MangledSite* site = nullptr;
ControllerData plant;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    project = new fuzzproject::FuzzProject;
    plant = project->add(12, ctype::VN36C, QStringLiteral("0A0B0C0D0E0C"));
    images = new fuzzimages::HostileImages(*project, plant, {});
    site = new fuzzsite::MangledSite(kSite);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    std::size_t at = 0;
    const auto byte = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
    const int count = byte() % 40;
    QByteArray selected;
    for (int i = 0; i < count; ++i)
        selected.append(char(byte()));
    const std::size_t contentLength = std::min<std::size_t>(byte() * 2u, size - std::min(at, size));
    const std::uint8_t* content = data + std::min(at, size);
    at = std::min(at + contentLength, size);
    const std::size_t imagesLength = std::min<std::size_t>(std::size_t(byte()) << 8 | byte(), size - std::min(at, size));
    const std::uint8_t* chunks = data + std::min(at, size);
    at = std::min(at + imagesLength, size);

    images->begin(chunks, imagesLength);
    site->begin(data + at, size - at);
    lonproto::Bytes& file = site->simulator().device("VN36C_1")->files[4];
    std::copy(content, content + std::min(contentLength, file.size()), file.begin());

    QByteArray stages;
    QStringList names;
    std::vector<unsigned short> hours(std::size_t(selected.size()));
    pluginkit::GuardedExport<vn36c::CVN36CContext>({.record = plant}, 0, [&](vn36c::CVN36CContext& context) {
        vn36c::CRuntimeLogReader reader;
        reader.ReadConfiguredLogSections(context.m_CurrentController, &stages, &names);
        return reader.ReadRuntimeData(context.m_CurrentController, selected, hours.data());
    });
    if (stages.size() != names.size())
        std::abort();
    site->end();
    images->end();
    return 0;
}
