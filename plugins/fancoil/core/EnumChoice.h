#pragma once
// A stored value shown as the text its enumeration list pairs with it. A value the list does not
// hold shows an empty text; it is written back as it was stored until the user chooses another text,
// so loading and saving a page never turns an unknown value into the list's default.
#include "CEnumStringTable.h"

#include <QString>

namespace fancoil {

struct EnumChoice {
    QString text;

    EnumChoice() = default;
    explicit EnumChoice(QString initial) : text(std::move(initial)) {}

    // The stored value and its text.
    void Load(int value, const pluginkit::CEnumStringTable& table, const char* list)
    {
        m_stored = value;
        text = table.GetTextFromValue(value, QLatin1String(list));
        m_loadedText = text;
        m_loaded = true;
    }
    // The value to store: the stored one while the text is the one it loaded, else the list's value
    // of the text (-1 for a text the list does not hold).
    int Value(const pluginkit::CEnumStringTable& table, const char* list) const
    {
        if (m_loaded && text == m_loadedText)
            return m_stored;
        return table.GetValueFromText(text, QLatin1String(list));
    }
    bool IsLoaded() const { return m_loaded; }

private:
    int m_stored = 0;
    bool m_loaded = false;
    QString m_loadedText;
};

} // namespace fancoil
