#pragma once
// Named lists that pair a text of a plug-in's string table with a field value, for the combo boxes
// and reports of enumerated fields: value to text when a page loads or a report is written, text to
// value when a page saves. Lists and pairs are searched newest first, so the pair added last wins
// where one text or value stands twice; the list found last is compared first on every lookup by name.
//
// A plug-in keeps one table, filled by its definition routines when a sheet, report or screen starts:
//
//     pluginkit::CEnumStringTable table(-1, &LoadString);
//     table.AddEntry("OUTPUT_MODE", IDS_COOL_MODE, 0);
//     table.AddEntry("OUTPUT_MODE", IDS_NOT_USED, -1);
//     QString text = table.GetTextFromValue(std::int8_t(byte), "OUTPUT_MODE"); // field values sign-extended
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>

namespace pluginkit {

// The texts of a string table by id; an id without a text loads as an empty text.
using EnumTextLoader = std::function<QString(int stringId)>;

class CEnumStringList {
public:
    explicit CEnumStringList(int defaultValue = -1, QString name = {}) : m_nDefaultValue(defaultValue), m_strName(std::move(name)) {}

    const QString& Name() const { return m_strName; }
    int DefaultValue() const { return m_nDefaultValue; }
    void SetDefaultValue(int value) { m_nDefaultValue = value; }
    // The text shown for a value that no pair holds; 0: none (an empty text).
    int DefaultStringId() const { return m_nDefaultStringId; }
    void SetDefaultStringId(int stringId) { m_nDefaultStringId = stringId; }

    // Puts the pair at the front; 1.
    int AddEntry(int stringId, int value);
    // The value of the first pair with the string id; else the list's default value.
    int GetValueFromStringId(int stringId) const;
    // The string id of the first pair with the value; else the default string id.
    int GetStringIdFromValue(int value) const;
    // The value of the first pair whose text equals the text exactly; else the list's default value.
    int GetValueFromText(const QString& text, const EnumTextLoader& load) const;
    // The text of the first pair with the value; else the default string's text (empty without one).
    QString GetTextFromValue(int value, const EnumTextLoader& load) const;
    // The string ids of the pairs, oldest first: the order a combo box lists them in.
    QList<int> StringIds() const;

private:
    struct Pair {
        int stringId;
        int value;
    };
    int m_nDefaultValue;
    QString m_strName;
    int m_nDefaultStringId = 0;
    std::list<Pair> m_pairs; // newest first
};

class CEnumStringTable {
public:
    explicit CEnumStringTable(int defaultValue = -1, EnumTextLoader load = {});
    virtual ~CEnumStringTable() = default;
    CEnumStringTable(const CEnumStringTable&) = delete;
    CEnumStringTable& operator=(const CEnumStringTable&) = delete;

    void SetTextLoader(EnumTextLoader load) { m_load = std::move(load); }
    int DefaultValue() const { return m_nDefaultValue; }
    bool IsEmpty() const { return m_lists.empty(); }

    // The named list (made with default value -1 and put in front when missing) receives the pair; 1.
    int AddEntry(const QString& listName, int stringId, int value);
    // Make the list when missing (without making it the one found last) and set what it answers
    // for a text or string id it lacks, or the text shown for a value that no pair of it holds; 1.
    int SetDefaultValue(const QString& listName, int value);
    int SetDefaultStringId(const QString& listName, int stringId);
    // The list of that name (the one found last first), which becomes the one found last; null when none.
    const CEnumStringList* FindList(const QString& name) const;

    // Empty table: the table's default. Empty list name: FindValueFromTextInAnyList. Else the named
    // list's answer (its default when it lacks the text), or the table's default when there is no such list.
    int GetValueFromText(const QString& text, const QString& listName) const;
    // Each list, newest first, is asked; the first answer other than that list's default wins; else
    // the table's default.
    int FindValueFromTextInAnyList(const QString& text) const;
    // As GetValueFromText, by the pair's string id instead of its text.
    int GetValueFromStringId(int stringId, const QString& listName) const;
    // The named list's string id of the value (its default string id when it lacks the value); 0 when
    // there is no such list.
    int GetStringIdFromValue(int value, const QString& listName) const;
    // The named list's text of the value; empty when there is no such list.
    QString GetTextFromValue(int value, const QString& listName) const;
    // The texts of the list, oldest pair first, as a combo box offers them; empty for no such list.
    QStringList Texts(const QString& listName) const;

private:
    // The named list, made when missing; a list made here is the one found last when remember is set.
    CEnumStringList& ListFor(const QString& name, bool remember = true);
    // Each list, newest first, is asked; the first answer other than that list's default wins.
    int FirstAnswer(const std::function<int(const CEnumStringList&)>& ask) const;

    int m_nDefaultValue;
    EnumTextLoader m_load;
    std::list<CEnumStringList> m_lists; // newest first
    mutable const CEnumStringList* m_pFoundLast = nullptr;
};

} // namespace pluginkit
