#pragma once
// The cores of the nine parts of a plant controller's configuration, each over its data: what the
// configuration's steps do with each (CPlantPart), the same for the page of the screen, which holds
// its core and adds the window's steps, and for a configuration stored without a screen.
//
//     CFlexLoopsPart loops(plant);
//     loops.ReadFromDatabase();
//     loops.Data().m_configs[0].Type = looptype::FlexPid;
//     loops.WriteToDatabase();              // inside the store's transaction
#include "AnalogInputs.h"
#include "AnalogOutputs.h"
#include "CPlantPart.h"
#include "DigitalInputs.h"
#include "DigitalOutputs.h"
#include "FlexLoops.h"
#include "LogicLoops.h"
#include "MathFunctions.h"
#include "Setpoints.h"
#include "StartStopLoops.h"

namespace vn36c {

class CPlantConfiguration;

// A part's data and the configuration it belongs to.
template <class DataType> class CCorePart : public CPlantPart {
public:
    DataType& Data() { return m_data; }
    const DataType& Data() const { return m_data; }

protected:
    template <class... Args>
    explicit CCorePart(CPlantConfiguration& plant, Args&&... args)
        : m_plant(plant), m_data(std::forward<Args>(args)...)
    {
    }
    pluginkit::CImageSet& Images();

    CPlantConfiguration& m_plant;
    DataType m_data;
};

class CAnalogInputsPart : public CCorePart<AnalogInputs> {
public:
    explicit CAnalogInputsPart(CPlantConfiguration& plant);
    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
};

class CAnalogOutputsPart : public CCorePart<AnalogOutputs> {
public:
    explicit CAnalogOutputsPart(CPlantConfiguration& plant);
    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    int WriteToDatabase() override;
};

class CDigitalInputsPart : public CCorePart<DigitalInputs> {
public:
    explicit CDigitalInputsPart(CPlantConfiguration& plant);
    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    // An input whose stored form would be wrong keeps the whole store out, after saying which.
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
};

class CDigitalOutputsPart : public CCorePart<DigitalOutputs> {
public:
    explicit CDigitalOutputsPart(CPlantConfiguration& plant);
    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    int WriteToDatabase() override;
};

class CSetpointsPart : public CCorePart<Setpoints> {
public:
    explicit CSetpointsPart(CPlantConfiguration& plant);
    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
};

class CMathFunctionsPart : public CCorePart<MathFunctions> {
public:
    explicit CMathFunctionsPart(CPlantConfiguration& plant);
    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    // The general-poll points are renewed first: a network function's source may be one.
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
    std::uint16_t GetFunctionOutputIndex(int function) override;
};

class CStartStopLoopsPart : public CCorePart<StartStopLoops> {
public:
    explicit CStartStopLoopsPart(CPlantConfiguration& plant);
    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
};

class CFlexLoopsPart : public CCorePart<FlexLoops> {
public:
    explicit CFlexLoopsPart(CPlantConfiguration& plant);
    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    // Every loop's output check, the general-poll points and the remote outputs' bindings, then the
    // loops' records.
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
    std::vector<TablePoint> GetConfiguredOutputs(int loop) override;
    // Loop n's outputs after its main sensor went: 264 when the user declined what that unconfigures.
    int ApplyLoopOutputState(int loop) override;
};

class CLogicLoopsPart : public CCorePart<LogicLoops> {
public:
    explicit CLogicLoopsPart(CPlantConfiguration& plant);
    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    // The loops, then the general-poll points and the remote digital outputs' bindings.
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
    std::uint16_t GetBlockOutputIndex(int blockType, int loop, int block) override;
};

} // namespace vn36c
