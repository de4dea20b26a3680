#pragma once
// A one-dimensional array of variants as hosts and controls hand them to each other: a QVariant that
// holds a QVariantList. A host builds one with AddString; a control wraps what it was given and reads
// it element by element.
#include <QVariant>
#include <QVariantList>

namespace platform {

class CVariantArray {
public:
    // An empty, valid array.
    CVariantArray() = default;
    // Takes over the list the variant holds; any other variant leaves the wrapper invalid.
    explicit CVariantArray(const QVariant& variant);

    bool IsValid() const { return m_valid; }
    int GetCount() const { return int(m_elements.size()); }
    // The element at position, counted from base; an empty variant when out of range.
    QVariant GetAt(int position, int base = 0) const;

    // Grows the array by one text element; 1 on success.
    int AddString(const QString& text, int unused = 0);
    // A variant that holds the array.
    QVariant GetVariant() const { return QVariant(m_elements); }

private:
    QVariantList m_elements;
    bool m_valid = true;
};

} // namespace platform
