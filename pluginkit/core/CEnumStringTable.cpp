/*
 * Answers lookups between string ids, their loaded texts and field values through named lists of
 * pairs. The table finds a list by name and hands the question to it; the list scans its pairs
 * from the front and falls back to its own default. Lists come into being on the first write that
 * names them, while lookups never create one. Texts are not stored: each comparison or answer
 * loads them through the table's loader, so a loader set later changes the answers. Even const
 * lookups move the shared found-last pointer.
 */
#include "CEnumStringTable.h"

namespace pluginkit {

namespace {
QString Load(const EnumTextLoader& load, int stringId)
{
    // Calling an empty std::function would throw, so a table without a loader yields empty texts
    // instead.
    return load ? load(stringId) : QString();
}
} // namespace

int CEnumStringList::AddEntry(int stringId, int value)
{
    m_pairs.push_front({stringId, value});
    return 1;
}

int CEnumStringList::GetValueFromStringId(int stringId) const
{
    for (const Pair& pair : m_pairs)
        if (pair.stringId == stringId)
            return pair.value;
    return m_nDefaultValue;
}

int CEnumStringList::GetStringIdFromValue(int value) const
{
    for (const Pair& pair : m_pairs)
        if (pair.value == value)
            return pair.stringId;
    return m_nDefaultStringId;
}

int CEnumStringList::GetValueFromText(const QString& text, const EnumTextLoader& load) const
{
    for (const Pair& pair : m_pairs)
        if (Load(load, pair.stringId) == text)
            return pair.value;
    return m_nDefaultValue;
}

QString CEnumStringList::GetTextFromValue(int value, const EnumTextLoader& load) const
{
    for (const Pair& pair : m_pairs)
        if (pair.value == value)
            return Load(load, pair.stringId);
    // Id 0 means no default string and is never passed to the loader.
    return m_nDefaultStringId ? Load(load, m_nDefaultStringId) : QString();
}

QList<int> CEnumStringList::StringIds() const
{
    QList<int> ids;
    // Pairs are stored newest first, so walking backwards restores the order of adding. An id
    // added twice keeps its oldest place: 5, 7, 5 gives 5, 7.
    for (auto pair = m_pairs.rbegin(); pair != m_pairs.rend(); ++pair)
        if (!ids.contains(pair->stringId))
            ids << pair->stringId;
    return ids;
}

CEnumStringTable::CEnumStringTable(int defaultValue, EnumTextLoader load)
    : m_nDefaultValue(defaultValue), m_load(std::move(load))
{
}

const CEnumStringList* CEnumStringTable::FindList(const QString& name) const
{
    // The pointer stays valid because std::list nodes do not move when others are added, and no
    // list is ever removed. Another container would break this.
    if (m_pFoundLast && m_pFoundLast->Name() == name)
        return m_pFoundLast;
    for (const CEnumStringList& list : m_lists)
        if (list.Name() == name) {
            m_pFoundLast = &list;
            return m_pFoundLast;
        }
    return nullptr;
}

CEnumStringList& CEnumStringTable::ListFor(const QString& name, bool remember)
{
    // The cast is sound because the lists are elements of this non-const table; FindList is const
    // only for the lookups' sake.
    if (const CEnumStringList* found = FindList(name))
        return const_cast<CEnumStringList&>(*found);
    m_lists.emplace_front(-1, name);
    if (remember)
        m_pFoundLast = &m_lists.front();
    return m_lists.front();
}

int CEnumStringTable::AddEntry(const QString& listName, int stringId, int value)
{
    return ListFor(listName).AddEntry(stringId, value);
}

int CEnumStringTable::SetDefaultValue(const QString& listName, int value)
{
    ListFor(listName, false).SetDefaultValue(value);
    return 1;
}

int CEnumStringTable::SetDefaultStringId(const QString& listName, int stringId)
{
    ListFor(listName, false).SetDefaultStringId(stringId);
    return 1;
}

int CEnumStringTable::GetValueFromText(const QString& text, const QString& listName) const
{
    if (m_lists.empty())
        return m_nDefaultValue;
    if (listName.isEmpty())
        return FindValueFromTextInAnyList(text);
    const CEnumStringList* list = FindList(listName);
    return list ? list->GetValueFromText(text, m_load) : m_nDefaultValue;
}

int CEnumStringTable::FirstAnswer(const std::function<int(const CEnumStringList&)>& ask) const
{
    for (const CEnumStringList& list : m_lists) {
        const int value = ask(list);
        // A pair holding its list's own default counts as no answer. With default -1, a match on a
        // pair of value -1 lets the search go on to older lists.
        if (value != list.DefaultValue())
            return value;
    }
    return m_nDefaultValue;
}

int CEnumStringTable::FindValueFromTextInAnyList(const QString& text) const
{
    return FirstAnswer([&](const CEnumStringList& list) { return list.GetValueFromText(text, m_load); });
}

int CEnumStringTable::GetValueFromStringId(int stringId, const QString& listName) const
{
    if (m_lists.empty())
        return m_nDefaultValue;
    if (listName.isEmpty())
        return FirstAnswer([&](const CEnumStringList& list) { return list.GetValueFromStringId(stringId); });
    const CEnumStringList* list = FindList(listName);
    return list ? list->GetValueFromStringId(stringId) : m_nDefaultValue;
}

int CEnumStringTable::GetStringIdFromValue(int value, const QString& listName) const
{
    // An empty name is looked up like any other here; it does not start a search through all
    // lists.
    const CEnumStringList* list = m_lists.empty() ? nullptr : FindList(listName);
    return list ? list->GetStringIdFromValue(value) : 0;
}

QString CEnumStringTable::GetTextFromValue(int value, const QString& listName) const
{
    const CEnumStringList* list = m_lists.empty() ? nullptr : FindList(listName);
    return list ? list->GetTextFromValue(value, m_load) : QString();
}

QStringList CEnumStringTable::Texts(const QString& listName) const
{
    QStringList texts;
    if (const CEnumStringList* list = FindList(listName))
        for (int id : list->StringIds())
            texts << Load(m_load, id);
    return texts;
}

} // namespace pluginkit
