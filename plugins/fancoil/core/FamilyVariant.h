#pragma once
// What the three modules of the family do differently, as one table: the model each serves, its
// network variables, its pages and dialogs, its texts. Code of the family asks the variant; it never
// tests which module it runs in.
#include "FamilyStrings.h"

#include <QString>

#include <vector>

namespace fancoil {

enum class PageKind { Output, Inputs, EqCtrl, Fan, Switching, Zone, Misc, Pid, Wiring };

struct PageInfo {
    PageKind kind;
    int dialogId;
    const char* title;
    S help; // the page's help keyword
};

struct Variant {
    Model model;
    const char* module;       // the deliverable
    int controllerType;
    const char* configNv;     // nciFcuConfig, nciChcConfig, nciHydConfig
    const char* gainsNv;      // the PID page's NV
    const char* statusNv;     // the diagnosis screen's status NV
    const char* unitName;     // "FCU", "CHC", "HYD" in texts of the family
    std::vector<PageInfo> pages;            // sheet order
    std::vector<PageKind> reportOrder;      // DocumentController's order
    bool hasFan = false;                    // fan, relay 4 and fan interlocks (the FCU)
    bool hasModelList = false;              // the Output page's model list (FCU, HYD)
    bool hasSafety = false;                 // condensation protection and its inputs (the CHC)
    bool reportTrailer = false;             // the CHC's closing line of its documentation
    bool waitCursorFirst = false;           // the CHC shows the wait cursor before copying the record
    bool outputHelpOnF1 = false;            // F1 on the Output page opens its help topic (the HYD)
    const char* initialHelpFile = "";       // before the sheet sets the install path
    int noKnobSetPntKnob = 0;               // set_pnt_knob stored for "No Knob"
    // The WIRING page: the terminal block's picture and the function of each terminal, from 01 on;
    // the first leftTerminals are down its left edge, the rest down its right. An empty label is a
    // terminal without connection.
    int wiringBitmap = 325;
    int leftTerminals = 18;
    std::vector<const char*> terminals;
    // Room-temperature calibration
    int calibrationDialog = 1538;
    const char* calibrationCaption = "";
    int calibrationClearId = 1032;
    const char* sensorField = "space_temp"; // the space temperature of nvoSensor
    bool calibrationTimerWaitCursor = false;
    // Diagnosis screen
    int diagnosisDialog = 129;
    const char* diagnosisCaption = "";

    const FamilyStrings& Strings() const { return StringsOf(model); }
    QString Text(S key) const { return Strings().Text(key); }
    const PageInfo* Page(PageKind kind) const;
};

const Variant& VariantOf(Model model);
// The variant of a module name ("Fancoil", "Chillceil", "Hydrix"); the FCU's for any other.
const Variant& VariantOfModule(const QString& module);

} // namespace fancoil
