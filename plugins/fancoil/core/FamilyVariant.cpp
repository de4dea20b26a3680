#include "FamilyVariant.h"

#include "ControllerModels.h"

namespace fancoil {

namespace {

const Variant kFcu{
    .model = Model::Fcu,
    .module = "Fancoil",
    .controllerType = ctype::FCU,
    .configNv = "nciFcuConfig",
    .gainsNv = "nciFcuGains",
    .statusNv = "nvoFcuStatusP",
    .unitName = "FCU",
    .pages = {{PageKind::Output, 156, "Output", S::HelpOutputs},
              {PageKind::Inputs, 158, "Inputs", S::HelpInputs},
              {PageKind::EqCtrl, 160, "Equipment Control", S::HelpEqCtrl},
              {PageKind::Fan, 163, "Fan", S::HelpFan},
              {PageKind::Switching, 1546, "Switching Levels", S::HelpSwitching},
              {PageKind::Zone, 161, "Zone Control", S::HelpZone},
              {PageKind::Misc, 162, "Miscellaneous", S::HelpMisc},
              {PageKind::Pid, 294, "PID", S::HelpPid},
              {PageKind::Wiring, 324, "WIRING", S::HelpWiring}},
    .reportOrder = {PageKind::Output, PageKind::Inputs, PageKind::EqCtrl, PageKind::Fan, PageKind::Switching,
                    PageKind::Pid, PageKind::Misc, PageKind::Zone},
    .hasFan = true,
    .hasModelList = true,
    .initialHelpFile = "VN31FCU2.hlp",
    .noKnobSetPntKnob = 0,
    .wiringBitmap = 325,
    .leftTerminals = 18,
    .terminals = {"DGND DI1 ", "Win, Occ, Fan... DI1 ", "LED Wall Mod ", "Setpoint Wall Mod ", "Fansp/Byp Wall Mod ",
                  "Temp Sensor Wall Mod ", "AGND Wall Mod ", "", "L + lon In ", "L - Lon In ", "L + Lon Out ",
                  "L - Lon Out ", "Common Ouput1 ", "Open, PWM... Output1 ", "Close Output1 ", "Common Output2 ",
                  "Open, PWM... Output2 ", "Close Output2 ", "Fan Relay 1,2,3 In", "Fan Relay 1 Out Lo",
                  "Fan Relay 2 Out Me", "Fan Relay 3 Out Hi", "Power Mains In L", "Power Mains In N",
                  "Reheat Relay In", "Reheat Relay Out"},
    .calibrationDialog = 1538,
    .calibrationCaption = "Fcu2 Calibration For Room Temp Sensor",
    .calibrationClearId = 1032,
    .sensorField = "space_temp",
    .calibrationTimerWaitCursor = true,
    .diagnosisDialog = 129,
    .diagnosisCaption = "Diagnosis Screen for FCU2",
};

const Variant kChc{
    .model = Model::Chc,
    .module = "Chillceil",
    .controllerType = ctype::CHC,
    .configNv = "nciChcConfig",
    .gainsNv = "nciChcGains",
    .statusNv = "nvoChcStatusP",
    .unitName = "CHC",
    .pages = {{PageKind::Output, 1560, "Output", S::HelpOutputs},
              {PageKind::Inputs, 1562, "Inputs", S::HelpInputs},
              {PageKind::EqCtrl, 1563, "Equipment Control", S::HelpEqCtrl},
              {PageKind::Switching, 1558, "Switching Levels", S::HelpSwitching},
              {PageKind::Zone, 1555, "Zone Control", S::HelpZone},
              {PageKind::Misc, 1561, "Miscellaneous", S::HelpMisc},
              {PageKind::Pid, 1559, "PID", S::HelpPid},
              {PageKind::Wiring, 1556, "WIRING", S::HelpWiring}},
    .reportOrder = {PageKind::Output, PageKind::Inputs, PageKind::EqCtrl, PageKind::Switching, PageKind::Zone,
                    PageKind::Pid, PageKind::Misc},
    .hasSafety = true,
    .reportTrailer = true,
    .waitCursorFirst = true,
    .initialHelpFile = "",
    .noKnobSetPntKnob = 1,
    .wiringBitmap = 326,
    .leftTerminals = 10,
    .terminals = {"Humidity AI3", "AGND AI2, AI3", "Cool Temp Sensor AI2", "Win, Occ, Chg, Con DI", "DGND DI",
                  "LED Wall Module", "Bypass Wall Mod", "Setpoint Wall Mod", "Temp Sensor Wall Mod", "AGND Wall Mod",
                  "Power Mains In 24VAC", "Power Mains COM", "Output1 Common",
                  "Output1 Open, PWM...", "Output1 Close", "Output2 Common", "Output2 Open, PWM...", "Output2 Close",
                  "LON L+", "LON L-"},
    .calibrationDialog = 1564,
    .calibrationCaption = "Chc1 Calibration For Room Temp Sensor",
    .calibrationClearId = 1023,
    .sensorField = "Sensor_space_temp",
    .diagnosisDialog = 1557,
    .diagnosisCaption = "Diagnosis Screen for CHC1",
};

const Variant kHyd{
    .model = Model::Hyd,
    .module = "Hydrix",
    .controllerType = ctype::HYD,
    .configNv = "nciHydConfig",
    .gainsNv = "nciHydGains",
    .statusNv = "nvoHydStatusP",
    .unitName = "HYD",
    .pages = {{PageKind::Output, 1551, "Output", S::HelpOutputs},
              {PageKind::Inputs, 1553, "Inputs", S::HelpInputs},
              {PageKind::EqCtrl, 1554, "Equipment Control", S::HelpEqCtrl},
              {PageKind::Switching, 1549, "Switching Levels", S::HelpSwitching},
              {PageKind::Zone, 1547, "Zone Control", S::HelpZone},
              {PageKind::Misc, 1552, "Miscellaneous", S::HelpMisc},
              {PageKind::Pid, 1550, "PID", S::HelpPid},
              {PageKind::Wiring, 1548, "WIRING", S::HelpWiring}},
    .reportOrder = {PageKind::Output, PageKind::Inputs, PageKind::EqCtrl, PageKind::Switching, PageKind::Zone,
                    PageKind::Pid, PageKind::Misc},
    .hasModelList = true,
    .outputHelpOnF1 = true,
    .initialHelpFile = "Vn31hyd2.hlp",
    .noKnobSetPntKnob = 1,
    .wiringBitmap = 326,
    .leftTerminals = 10,
    .terminals = {"", "", "", "DGND DI1", "Win, Occ, Chg... DI1", "LED Wall Module", "Bypass Wall Mod",
                  "Setpoint Wall Mod", "Temp Sensor Wall Mod", "AGND Wall Mod", "Power Mains In 24VAC", "Power Mains COM", "Output1 Common",
                  "Output1 Open, PWM...", "Output1 Close", "Output2 Common", "Output2 Open, PWM...", "Output2 Close",
                  "LON L+", "LON L-"},
    .calibrationDialog = 1538,
    .calibrationCaption = "Hyd2 Calibration For Room Temp Sensor",
    .calibrationClearId = 1023,
    .sensorField = "space_temp",
    .diagnosisDialog = 129,
    .diagnosisCaption = "Diagnosis Screen for HYD2",
};

} // namespace

const PageInfo* Variant::Page(PageKind kind) const
{
    for (const PageInfo& page : pages)
        if (page.kind == kind)
            return &page;
    return nullptr;
}

const Variant& VariantOf(Model model)
{
    return model == Model::Fcu ? kFcu : model == Model::Chc ? kChc : kHyd;
}

const Variant& VariantOfModule(const QString& module)
{
    for (const Variant* v : {&kChc, &kHyd})
        if (module.compare(QLatin1String(v->module), Qt::CaseInsensitive) == 0)
            return *v;
    return kFcu;
}

} // namespace fancoil
