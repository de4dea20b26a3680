#pragma once
// The accessor of one point index table (CPointIndexTables.h), made on the stack wherever a page or
// table needs one; every accessor of a table shares the one table of the call's context. It
// registers points and references, names points, checks indexes, and unconfigures a point with
// everything that depends on it: the loops, functions and blocks that use it lose it, and the points
// their outputs drive are unconfigured too, after the user agreed to the list (IDD 208).
//
//     CIndexData analog(context, table::AnalogPoints);
//     analog.SetPoint(category::AnalogInputs, 0, &m_name[0], 1, &m_unit[0], &m_native[0]);
//     analog.AddReference(&loop.mainSensor, 0, role::MainSensor);
//     if (analog.SetConfigured(category::AnalogInputs, 0, 0, 1) == status::Declined) ...
//
// A place is a category code and an offset in it; a place or index that no category holds is
// answered with a status, never by touching an entry.
#include "CPointIndexTables.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vn36c {

class CVN36CContext;

namespace status {
inline constexpr int Success = 0;
inline constexpr int FieldIsZero = 257;
inline constexpr int NoReferences = 258;
inline constexpr int FieldIsOwnOutput = 259;
inline constexpr int NoCategory = 261;
inline constexpr int InvalidPlace = 262;
inline constexpr int NoMemory = 263;
inline constexpr int Declined = 264;
inline constexpr int NotFound = 265;
} // namespace status

class CIndexData {
public:
    CIndexData(CVN36CContext& app, short tableId);
    // Binds the accessor to another table; false for an id that is none of the four.
    bool Init(short tableId);
    short TableId() const { return m_tableId; }

    IndexCategory* FindCategory(short code) const;
    IndexCategory* FindCategoryOfIndex(std::uint16_t index) const;
    // Null for a place or index that no category holds.
    IndexPoint* GetPointEntry(short category, int offset) const;
    IndexPoint* GetPointEntryByIndex(std::uint16_t index) const;
    // The category's first index plus the offset; 0xFFFF for a category the table lacks.
    std::uint16_t GetPointIndex(short category, int offset) const;
    // 261 when no category holds the index.
    short GetCategoryOfIndex(std::uint16_t index) const;
    // 0 for index 0; 262 when no category holds the index.
    int GetOffsetOfIndex(std::uint16_t index) const;
    int IsValidIndex(std::uint16_t index) const;
    // The category is the table's and the offset lies inside it.
    int IsValidPoint(short category, int offset) const;

    // Registers a point: its configured flag, name and units, its index; its references are emptied.
    int SetPoint(short category, int offset, QString* name, int configured, std::uint8_t* unit,
                 std::uint8_t* nativeUnit);
    int IsConfigured(short category, int offset) const;
    int IsPointConfiguredAt(std::uint16_t index) const;
    // Configuring sets the flag; unconfiguring a point that loops use collects what depends on it,
    // asks (with ask set) and unconfigures it all: 0, 262, or 264 when the user declined (nothing
    // changed then).
    int SetConfigured(short category, int offset, int configured, int ask);

    // The field's point gets the reference: 0, 257 (the field holds 0), 259 (255 in an output table),
    // 262 (no such point) or 263.
    int AddReference(std::uint16_t* field, short owner, short role);
    // The field's reference goes from its point: 0, 257, 258 (the point has none), 259, 262 or 265
    // (the point never had it, or was registered at another index). A remote output that loses its
    // last reference is free again.
    int RemoveReference(std::uint16_t* field);
    // The number of references; 262 when no point has the index.
    int CountReferences(std::uint16_t index) const;
    int GetReferenceCount(short category, int offset) const;

    // The name a point shows: "UNCONFIGURED" for index 0, a loop output's name composed of its loop's,
    // empty for an index of no category or a point without a name.
    QString GetPointName(std::uint16_t index) const;
    QString GetPointNameAt(short category, int offset) const;
    // The page's name text of the point takes the text.
    void SetPointName(std::uint16_t index, const QString& name);
    void SetPointNameAt(short category, int offset, const QString& name);
    // A point from 0 to the table's highest ordinary index shows exactly this name.
    int HasPointNamed(const QString& name) const;

    int IsFixedCategory(short category) const;
    int IsFixedCategoryIndex(std::uint16_t index) const;
    int IsRemoteCategory(short category) const;

    // The point's unit in the host's unit system (its pair's other unit when it is of the other
    // system); 95 for index 0 or no unit, 98 (percent) for a control loop's analog output.
    std::uint8_t GetEngUnitIndex(std::uint16_t index) const;
    std::uint8_t GetNativeEngUnitIndex(std::uint16_t index) const;
    void SetNativeEngUnitIndex(std::uint16_t index, std::uint8_t unit);

    // Collects the point of tableId at index and, for the analog and digital points, every point that
    // depends on it through the loops, functions and blocks that use it; collected points are marked
    // unconfigured and the fields that named them set to 0.
    void CollectDependentPoints(short tableId, std::uint16_t index, DependentPointList& points);
    // 1 when the list is empty or the user agreed in IDD 208, else 2.
    int ConfirmUnconfigure(const DependentPointList& points);
    // Undoes a collection: every point configured again and every field with its index back.
    void RestoreReferences(const DependentPointList& points);
    // Completes an unconfiguration: every field that named a collected point set to 0, references gone.
    void DropReferences(const DependentPointList& points);
    // The points of the table that other nodes give and that went away while loops still use them.
    void CollectExternallyUnconfigured(DependentPointList& points) const;

private:
    // The point the field names: 0, or the status of a field that names none (257, 259, 262).
    int PointOfField(const std::uint16_t* field, IndexPoint*& point) const;
    void CollectReferenceDependents(IndexPoint& point, DependentPointList& points);
    const TableLayout* Layout() const { return m_layout; }

    CVN36CContext& m_app;
    short m_tableId = 0;
    const TableLayout* m_layout = nullptr;
    std::vector<IndexCategory>* m_categories = nullptr;
};

} // namespace vn36c
