#pragma once
// What the demand-limit loads shed, kept in step with the project: the entries of the load-object
// table, the shed counts of controllers and objects, and the shed bindings from the VN36B's
// "nvoDlcShed_<k>_0" to a controller's "nviDlcShed", or "nvoDlcShed_<k>_<N-1>" to "nviDlcShedIn_<N-1>"
// of a VN36C's object N (group 17, service type 2, origin -500). An object text is a controller's name,
// or its name, ":" and the object's name.
#include <QString>
#include <QStringList>

namespace vn36b {

class CDlcSheetData;
struct CDlcConfigData;

inline constexpr int kShedBindingGroup = 17;
inline constexpr int kShedBindingOrigin = -500;

// The entry (1-120) that holds the object, else the first free one; 0 when the table is full. A
// controller text matches only an entry of the whole controller (object id 0).
int FindLoadObjectEntry(const CDlcSheetData& sheet, const QString& text);
// The object joins load position k: an entry and, for a controller, its shed count. false (nothing
// counted or written) when the table has no room.
bool AllocateLoadObject(CDlcSheetData& sheet, const QString& text, int k);
// The object leaves its load: its entry freed and, for a controller, its shed count lowered.
void ReleaseLoadObject(CDlcSheetData& sheet, const QString& text);
// Makes or removes the shed binding of the object for load position k (an object's own shed count
// follows); 1 done, 0 refused.
short UpdateShedBinding(CDlcSheetData& sheet, const QString& text, int k, bool add);
// The load at position (0-49) holds exactly these texts, as the select-load-object dialog leaves it:
// the texts that came join the sheet's assigned list (and leave the released one), those that went
// leave it and join the released list. Nothing is counted, stored or bound before
// ApplyLoadObjectChanges.
void SetLoadObjects(CDlcSheetData& sheet, int position, const QStringList& texts);
// Every load's objects that left since the last commit are released and unbound, then those that
// joined are allocated and bound. The texts that could not be placed (a full table: they are taken
// out of the load again) or bound are appended to refused.
void ApplyLoadObjectChanges(CDlcSheetData& sheet, QStringList* refused = nullptr);
// Every load: the edited list becomes the committed one.
void CommitObjectLists(CDlcSheetData& sheet);

// 1 when no other configured load (load number not 0xFFFF) than position p has the name (exact letter case).
int IsLoadNameUnique(const CDlcConfigData& data, const QString& name, int p);

// The checks of a load before it is stored: the string of the first fault and the control to take
// the focus, or 0. sheetInvalid tells whether the fault also marks the page's check as failed.
struct LoadFault {
    int message = 0;
    int focus = 0;
    bool sheetInvalid = false;
};
LoadFault ValidateLoadValues(const CDlcConfigData& data, int p, const QString& name, int shedMethod, int minShedTime,
                             int maxShedTime);

} // namespace vn36b
