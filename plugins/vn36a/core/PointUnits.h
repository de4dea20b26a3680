#pragma once
// The unit texts the pages show for the analog inputs, the logic functions and the control input of
// each control loop: the measure, the British and metric display units and the native unit. The
// chosen display units live in the controller's unit records (the analog inputs', the logic
// functions' and the control loops'); without a record the texts come from the stored unit codes and
// the project's default units.
//
//     FillAnalogInputUnits(context);                        // after the kinds and unit codes
//     const PointUnitTexts& texts = context.m_units.m_AIUnits.ElementAt(2);
//     label->setText(metric ? texts.metric : texts.british);
#include <QString>

#include <vector>

namespace vn36a {

class CHmrContext;

// The text of every part of a point without a unit.
inline const QString kNotAssigned = QStringLiteral("Not Assigned");

struct PointUnitTexts {
    QString measure = kNotAssigned;
    QString british = kNotAssigned;
    QString metric = kNotAssigned;
    QString native = kNotAssigned;

    bool operator==(const PointUnitTexts&) const = default;
};

class CPointUnitArray {
public:
    int GetSize() const { return int(m_entries.size()); }
    PointUnitTexts& ElementAt(int i) { return m_entries.at(std::size_t(i)); }
    const PointUnitTexts& ElementAt(int i) const { return m_entries.at(std::size_t(i)); }
    void Add(const PointUnitTexts& entry) { m_entries.push_back(entry); }
    void RemoveAll() { m_entries.clear(); }

private:
    std::vector<PointUnitTexts> m_entries;
};

// Named as the plug-in's tables elsewhere, with m_ for g_.
struct PointUnitTables {
    CPointUnitArray m_AIUnits;
    CPointUnitArray m_LogicUnits;
    CPointUnitArray m_LoopUnits;
};

// Eight entries appended for the analog inputs (the native unit of each configured input with a
// unit, "Not Assigned" otherwise), then their texts loaded.
void FillAnalogInputUnits(CHmrContext& context);
// The same for the logic functions, whose unit codes 0 and 95 both mean none.
void FillLogicFunctionUnits(CHmrContext& context);
// Entries 0 to 7 from the unit record, its items read from their end (a name may hold "~"); without a
// record from the unit codes and the project's defaults. A record without items leaves the entries.
void LoadAnalogInputUnitTexts(CHmrContext& context);
void LoadLogicFunctionUnitTexts(CHmrContext& context);
// The six loops' entries made anew: from the unit record, its items split from their start, when it
// holds six items; else "Not Assigned" and 0. Without a record from each loop's control unit. 1.
int FillControlLoopUnits(CHmrContext& context);

} // namespace vn36a
