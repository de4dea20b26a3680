#pragma once
// One of the nine parts of a plant controller's configuration (SheetPages.h), as the configuration's
// steps work it: read from the project, register its points and then their references in the point
// index tables, written into the store, and its entries of the user attribute table. A page of the
// configuration screen is one; where no screen is shown the part's core is (PlantParts.h). What a
// part does not override does nothing and succeeds.
#include "CVN36CSheetLink.h"
#include "NameTables.h"

#include <cstdint>
#include <vector>

namespace vn36c {

class CPlantPart {
public:
    virtual ~CPlantPart() = default;

    // The part's data from the project; 0 when it cannot be read (the configuration says so).
    virtual int ReadFromDatabase() { return 1; }
    virtual void RegisterOwnPoints() {}
    virtual void RegisterPointReferences() {}
    // The part's data into the store (its images, and what goes with them); 0 after the part told the
    // user why (nothing of the store is kept then).
    virtual int WriteToDatabase() { return 1; }
    // Its entries of the user attribute table from next on, next moved past them.
    virtual void WriteUserAttributeNames(int& /*next*/, nametables::UserAttributeTable& /*table*/) {}

    // --- What the point index tables ask of the program parts ---
    virtual std::vector<TablePoint> GetConfiguredOutputs(int /*loop*/) { return {}; }
    virtual std::uint16_t GetFunctionOutputIndex(int /*function*/) { return 0; }
    virtual std::uint16_t GetBlockOutputIndex(int /*blockType*/, int /*loop*/, int /*block*/) { return 0; }
    virtual int ApplyLoopOutputState(int /*loop*/) { return 0; }
};

} // namespace vn36c
