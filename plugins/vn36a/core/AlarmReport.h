#pragma once
// The alarms section of the building manager's configuration report: the configured analog and
// digital alarms (those whose source point has an NV index), the six DDC program alarms and the
// general alarm, from the project's images.
namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CImageSet;
}

namespace vn36a {

class CHmrContext;

void PrintAlarms(CHmrContext& context, pluginkit::CImageSet& images, platform::CReportWriter& writer);

} // namespace vn36a
