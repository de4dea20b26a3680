/*
 * Keeps a list of variants and reads its elements through an index and a base that together give
 * the position.
 */
#include "CVariantArray.h"

namespace platform {

CVariantArray::CVariantArray(int dimensions) : m_valid(dimensions >= 1) {}

CVariantArray::CVariantArray(const QVariant& variant)
{
    // For any other variant m_valid stays true, so AddString still works on the empty list.
    if (HoldsArray(variant))
        m_elements = variant.toList();
}

bool CVariantArray::HoldsArray(const QVariant& variant)
{
    // The type must match exactly: a variant holding a QStringList does not count.
    return variant.typeId() == QMetaType::QVariantList;
}

int CVariantArray::AddString(const QString& text)
{
    if (!m_valid)
        return 0;
    m_elements.append(QVariant(text));
    return 1;
}

QVariant CVariantArray::GetAt(long index, long base) const
{
    constexpr long lowerBound = 0;
    // index may equal the count because base 0 shifts it down: with 3 elements, index 3 and base 0
    // read position 2.
    if (!m_valid || index < lowerBound || index > lowerBound + GetCount())
        return {};
    const long position = index + base - 1;
    if (position < lowerBound || position >= lowerBound + GetCount())
        return {};
    return m_elements.at(qsizetype(position - lowerBound));
}

void CVariantArray::DestroyData()
{
    // Writing detaches a shared list, so the caller's own elements keep their values.
    for (QVariant& element : m_elements)
        element = QVariant();
}

} // namespace platform
