#pragma once
// The array through which lists of alarm texts cross between a host and the alarm control: a
// one-dimensional array of variants (a QVariantList inside a QVariant), lower bound 0. A host builds
// one with AddString and hands over GetVariant; the receiver wraps the variant it was given and reads
// the elements back. Wrapping shares the caller's list (implicitly shared, nothing is copied), and
// GetVariant hands back that same list.
#include <QVariant>
#include <QVariantList>

namespace platform {

class CVariantArray {
public:
    // An empty array of that many dimensions (every caller asks for 1); invalid for fewer than 1.
    explicit CVariantArray(int dimensions = 1);
    // Wraps the array the variant holds; any other variant gives an empty array.
    explicit CVariantArray(const QVariant& variant);

    // Whether the variant holds an array of variants (what the receivers accept as a list).
    static bool HoldsArray(const QVariant& variant);

    bool IsValid() const { return m_valid; }
    int GetCount() const { return int(m_elements.size()); }
    // Appends one text element; 1 when it was appended.
    int AddString(const QString& text);
    // A copy of the element at position index + base - 1; an empty variant when the array is invalid,
    // index lies below the lower bound or above lower bound + count, or the position is past the end.
    // Receivers read index 0 to count - 1 with base 1.
    QVariant GetAt(long index, long base) const;
    // A variant that refers to the wrapped array.
    QVariant GetVariant() const { return QVariant(m_elements); }
    // Frees the data of every element; the elements stay, empty.
    void DestroyData();

private:
    QVariantList m_elements;
    bool m_valid = true;
};

} // namespace platform
