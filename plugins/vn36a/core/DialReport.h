#pragma once
// The dial-out section of the building manager's configuration report, from what the project holds.
namespace platform {
class CReportWriter;
}

namespace vn36a {

class CHmrContext;

// The section's body; the documentation export frames it with its title and end banner.
void PrintDialConfiguration(CHmrContext& context, platform::CReportWriter& writer);
// The body between "VN36A  General Dialing" and "End of VN36A General Dialing".
void PrintDialSection(CHmrContext& context, platform::CReportWriter& writer);

} // namespace vn36a
