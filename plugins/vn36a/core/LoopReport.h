#pragma once
// The control-loop section of the building manager's configuration report: per loop its algorithm,
// schedule, output, set points, recovery, demand limit, points and control parameters, read from the
// project and shown in the project's unit system. It reads the context's shared tables (loop,
// schedule and point names, the inputs' units) as the sheet's loaders fill them, and writes every text
// as it stands (a unit "%" is one "%").
namespace platform {
class CReportWriter;
}

namespace vn36a {

class CHmrContext;

// The section's body.
void PrintControlLoopConfiguration(CHmrContext& context, platform::CReportWriter& writer);
// The body framed by the title "VN36A Controller - Control Loops " and the banner "End of VN36A
// Controller - Control Loops" (width 70).
void PrintControlLoopSection(CHmrContext& context, platform::CReportWriter& writer);

} // namespace vn36a
