#include "SheetPages.h"

#include "HmrStrings.h"

namespace vn36a {

namespace {

constexpr SheetPage kPages[] = {
    {page::General, "CHmrGeneral", 180, "General", IDS_HELP_GENERAL},
    {page::AnalogInputs, "CHmrAnalogInputs", 182, "Analog Inputs", IDS_HELP_ANALOG_INPUTS},
    {page::AnalogOutputs, "CHmrAnalogOutputs", 200, "Analog Outputs", IDS_HELP_ANALOG_OUTPUTS},
    {page::DigitalInputs, "CHmrDigitalInputs", 199, "Digital Inputs", IDS_HELP_DIGITAL_INPUTS},
    {page::DigitalOutputs, "CHmrDigitalOutputs", 201, "Digital Outputs", IDS_HELP_DIGITAL_OUTPUTS},
    {page::Schedules, "CHmrSchedules", 274, "Schedules", IDS_HELP_SCHEDULES},
    {page::Exceptions, "CHmrSpecialSch", 1548, "Exceptions / Holidays", IDS_HELP_EXCEPTIONS},
    {page::ScheduleAssign, "CHmrSchedAssign", 298, "Schedule Assign", IDS_HELP_SCHEDULE_ASSIGN},
    {page::ControlLoops, "CHmrControlLoops", 183, "Control Loops", IDS_HELP_CONTROL_LOOPS},
    {page::StartStopLoops, "CHmrStartStopLoops", 184, "Start/ Stop Loops", IDS_HELP_START_STOP_LOOPS},
    {page::LogicFunctions, "CHmrLogicFunctios", 203, "Logic Functions", IDS_HELP_LOGIC_FUNCTIONS},
    {page::RunTimes, "CHmrRunTimes", 206, "Run Times", IDS_HELP_RUN_TIMES},
    {page::Trends, "CHmrTrends", 205, "Trends", IDS_HELP_TRENDS},
    {page::BypassLog, "CHmrBypassLog", 1552, "Bypass Log", IDS_HELP_BYPASS_LOG},
    {page::Alarms, "CHmrAlarms", 285, "Alarms", IDS_HELP_ALARMS},
    {page::DLC, "CHmrDLC", 204, "DLC", IDS_HELP_DLC},
    {page::Dialing, "CHmrDialGenInfo", 153, "General Dialing Information", IDS_HELP_DIALING},
    {page::Blank, "CHmrDummyPage", 137, nullptr, 0},
};
static_assert(std::size(kPages) == page::Count);

constexpr GroupButton kGroupButtons[] = {
    {ID_GROUP_GENERAL, page::General},      {ID_GROUP_INPUT_OUTPUT, page::AnalogInputs},
    {ID_GROUP_SCHEDULE, page::Schedules},   {ID_GROUP_CONTROL_LOOPS, page::ControlLoops},
    {ID_GROUP_LOGS, page::RunTimes},        {ID_GROUP_ALARM, page::Alarms},
    {ID_GROUP_DLC, page::DLC},              {ID_GROUP_DIALING, page::Dialing},
};

constexpr int kBlankCaptionLength = 155;

} // namespace

std::span<const SheetPage> SheetPages()
{
    return kPages;
}

const SheetPage& SheetPageAt(int index)
{
    return kPages[index >= 0 && index < page::Count ? index : page::Blank];
}

QString PageCaption(int index)
{
    const SheetPage& p = SheetPageAt(index);
    return p.caption ? QString::fromLatin1(p.caption) : QString(kBlankCaptionLength, QLatin1Char(' '));
}

QString PageHelpKeyword(int index)
{
    const SheetPage& p = SheetPageAt(index);
    return p.helpKeyword ? LoadString(p.helpKeyword) : QString();
}

std::span<const GroupButton> GroupButtons()
{
    return kGroupButtons;
}

QString GroupButtonTip(int commandId)
{
    return LoadString(commandId).section(QLatin1Char('\n'), 0, 0);
}

} // namespace vn36a
