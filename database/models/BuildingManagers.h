#pragma once
// What a reader asks alike of the two models that name their points and loops, the building manager
// (VN36A) and the plant controller (VN36C): one entry per model type, beside
// pointrecords::AttributeLayout(type), so that monitoring, the operator displays, the logs, network
// groups, replication, the repairs and the upload ask the entry instead of branching on the model.
// VN36A.h and VN36C.h hold each model's own numbers; the entry gathers them.
//
//     if (const models::BuildingManagerModel* model = models::BuildingManagerOf(type))
//         for (int n = 1; n <= model->LoopCount(models::Loop::Control); ++n)
//             Read(model->LoopConfiguration(models::Loop::Control, n)); // "Flex_ThermSt_Config1" ...
#include "AttributeRanges.h"

#include <QString>
#include <QStringList>

#include <span>

namespace models {

// The kinds of loop the two models configure and name, each numbered from 1. The VN36A's logic loops
// are its logic functions; its schedules are named like loops but have no configuration of their own.
enum class Loop { Control, StartStop, Logic, Schedule };

// Points a network group or the logs take from an extension record: item k (from 0) is the point
// whose item data is firstItem + k and whose catalogue alias is alias with k + 1.
struct UserDefinedPoints {
    short record;
    int count;
    int firstItem;
    const char* alias; // "%1" the point's number from 1
    bool states;       // names with a state code, else names with units
    // A record holding another number of items stops the points after it (the network groups' rule).
    bool wrongCountStops;
};

struct BuildingManagerModel {
    struct LoopKind {
        int count = 0;
        bool named = false;                  // named in "Object_Name_Table"
        const char* configuration = nullptr; // base of the loop's file variable, the number after it; null none
        short unitsRecord = 0;               // the extension record of the loops' units; 0 none
    };

    int type;
    int analogInputs;
    int digitalInputs;
    int analogOutputs;
    int digitalOutputs;
    int generalPollPoints;
    short analogInputUnits;  // the record of the analog inputs' names and units
    short digitalInputNames; // the record of the digital inputs' names and state codes
    LoopKind control, startStop, logic, schedule;
    int attributeEntries;   // "User_Attribute_Name_Table" entries the header counts
    int lastWrittenEntry;   // the last entry the plug-in writes
    std::span<const AttributeRange> attributeRanges;
    std::span<const UserDefinedPoints> userDefinedPoints;
    // What an operator display shows besides the loops: these tables, then the loops of displayedLoops.
    std::span<const char* const> displayedTables;
    std::span<const Loop> displayedLoops;

    const LoopKind& Of(Loop kind) const;
    int LoopCount(Loop kind) const { return Of(kind).count; }
    // How many loops of the kind "Object_Name_Table" names.
    int NamedLoopCount(Loop kind) const { return Of(kind).named ? Of(kind).count : 0; }
    // The local inputs, analog then digital.
    int LocalInputs() const { return analogInputs + digitalInputs; }
    // The file variable that configures loop n of the kind: "Flex_ThermSt_Config3", "Start_Stop_Config8",
    // "Logic_Configuration32"; empty outside the range or for a kind without one.
    QString LoopConfiguration(Loop kind, int n) const;
    // Each loop's file variable of the kind, in loop order.
    QStringList LoopConfigurations(Loop kind) const;
    // The file variables the operator displays show of the controller: when one changes, they are
    // brought in step.
    QStringList DisplayedFileVariables() const;
    // The user-defined points of the record; null when the record holds none.
    const UserDefinedPoints* UserDefinedPointsOf(short record) const;
    // The catalogue alias of the user-defined point with the item data ("AnalogInput3"); empty for none.
    QString UserDefinedAlias(int item) const;
};

// The entry of the type; null for a model that is neither.
const BuildingManagerModel* BuildingManagerOf(int type);
// Every entry, the VN36A first.
std::span<const BuildingManagerModel> BuildingManagers();

} // namespace models
