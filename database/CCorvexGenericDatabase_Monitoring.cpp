// Monitoring layouts: pages, their points and the NVs and file variables each page fetches.
#include "CCorvexGenericDatabase.h"
#include "CCorvexGenericDatabase_Rows.h"
#include "ControllerModels.h"

#include "CDBException.h"
#include "DatabaseUtility.h"

using namespace catalogue;

namespace {

// Inclusive bound: the page loop runs from 0 to 13, so fourteen page numbers are queried for a
// type.
constexpr int kLastPage = 13;
// The placeholders are filled by position, so callers pass the controller type first and the page
// number second.
const QString kPageCondition = QStringLiteral("\"Controller_Type\" = ? AND \"Tab_no\" = ?");
const QString kColumnThenRow = QStringLiteral("\"Col_no\" ASC, \"Row_no\" ASC, rowid");

MonitorPointInfo pointFromRow(const Rows& q)
{
    MonitorPointInfo point;
    point.RowNo = Byte(q, "Row_no");
    point.ColNo = Byte(q, "Col_no");
    point.Label = Text(q, "Label");
    point.NVName = Text(q, "NVName");
    point.NVField = Text(q, "NVField");
    point.FieldType = Byte(q, "Field_Type");
    point.GroupBoxID = Long(q, "GroupBoxID");
    return point;
}

} // namespace

// Appends one TabInfo per page that has points. Empty pages are skipped, so a position in tabs
// need not equal TabNo: with rows on pages 0 and 2 only, the second entry has TabNo 2. The result
// is 1 even when no page had rows.
int CCorvexGenericDatabase::FillControllerPropSheetInfo(unsigned char type, QList<TabInfo>& tabs)
{
    if (!GetDatabase(type))
        return 0;
    bool sorted = false;
    for (int page = 0; page <= kLastPage; ++page) {
        // The thermostat's first page keeps the catalogue's own order; once sorted, pages stay sorted.
        if (!(type == ctype::K2410 && page == 0))
            sorted = true;
        Rows q = Select(Current(), QStringLiteral("Controller_monitoring"), kPageCondition, {type, page},
                             sorted ? kColumnThenRow : QString());
        TabInfo tab;
        tab.TabNo = static_cast<unsigned char>(page);
        while (q.next())
            tab.Points << pointFromRow(q);
        if (tab.Points.isEmpty())
            continue;
        GetAndFillNvIndexesForTab(type, tab.TabNo, &tab);
        tabs << tab;
    }
    return 1;
}

// Builds the fetch list of a page, in which points sharing an NV lead to one entry. Sorting by
// NVIndex puts the -1 rows ahead of the real indexes and equal indexes side by side, so comparing
// with the previous entry is enough. Rows A/-1, B/-1, x/3, x/3, y/5 give the entries A, B, x(3)
// and y(5).
int CCorvexGenericDatabase::GetAndFillNvIndexesForTab(unsigned char type, unsigned char tab, TabInfo* tabInfo)
{
    if (!tabInfo || !GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Controller_monitoring"), kPageCondition, {type, tab},
                         QStringLiteral("\"Controller_Type\" ASC, \"Tab_no\" ASC, \"NVIndex\" ASC, rowid"));
    if (!q.next())
        return 0; // an empty page has nothing to fetch
    auto entry = [](const QString& name, int index) {
        MonitorNVInfo nv;
        nv.NVName = name;
        nv.NVIndex = index;
        return nv;
    };
    // The first row always makes an entry and seeds both comparison values for the rows after it.
    QString lastName = Text(q, "NVName");
    int lastIndex = Short(q, "NVIndex");
    tabInfo->NVList << entry(lastName, lastIndex);
    while (q.next()) {
        QString name = Text(q, "NVName");
        int index = Short(q, "NVIndex");
        if (index == -1) {
            // File variables: one entry per run of rows with the same name (case counts).
            if (name != lastName) {
                tabInfo->NVList << entry(name, -1);
                lastName = name;
                lastIndex = -1;
            }
        } else if (index != lastIndex) {
            // For a real index only the number decides; rows with the same index but other names
            // fall under the first name met.
            tabInfo->NVList << entry(name, index);
            lastIndex = index;
        }
    }
    return 1;
}

// Adds to both lists in step, so a title and its template type share a position if the lists were
// equally long before the call.
int CCorvexGenericDatabase::GetTabTitlesForMonitoring(unsigned char type, QStringList& titles,
                                                      QList<unsigned int>* templateTypes)
{
    if (!templateTypes || !GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Controller_TabTitle"), QStringLiteral("\"Controller_Type\" = ?"),
                         {type}, QStringLiteral("\"Controller_Type\" ASC, \"Tab_no\" ASC, rowid"));
    while (q.next()) {
        titles << Text(q, "Tab_title");
        *templateTypes << static_cast<unsigned int>(Short(q, "Template_Type"));
    }
    return 1;
}

// Uses TabNo as input. Points found are added behind those already in the list, while a page
// without rows leaves the list empty and gives 0.
int CCorvexGenericDatabase::GetListOfMonitorPointsFromGenericDatabase(unsigned char type, TabInfo* tabInfo)
{
    if (!tabInfo || !GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Controller_monitoring"), kPageCondition, {type, tabInfo->TabNo},
                         kColumnThenRow);
    int found = 0;
    while (q.next()) {
        tabInfo->Points << pointFromRow(q);
        found = 1;
    }
    if (!found)
        tabInfo->Points.clear();
    return found;
}

int CCorvexGenericDatabase::GetGroupBoxNames(int type, QList<unsigned int>& ids, QStringList& names)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return 0;
    // Rows are gathered in local lists first, so an exception halfway through the reading leaves
    // the caller's lists as they were.
    QList<unsigned int> foundIds;
    QStringList foundNames;
    try {
        Rows q = Select(Current(), QStringLiteral("GroupBoxNames"), QStringLiteral("\"Controller_TypeID\" = ?"),
                             {type});
        while (q.next()) {
            foundIds << static_cast<unsigned int>(Long(q, "ID"));
            foundNames << Text(q, "GroupBoxName");
        }
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
    ids << foundIds;
    names << foundNames;
    return 1;
}
