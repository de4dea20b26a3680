#include "CVariantArray.h"

namespace platform {

CVariantArray::CVariantArray(const QVariant& variant)
    : m_valid(variant.typeId() == QMetaType::QVariantList)
{
    if (m_valid)
        m_elements = variant.toList();
}

QVariant CVariantArray::GetAt(int position, int base) const
{
    const qsizetype index = qsizetype(position) - base;
    if (!m_valid || index < 0 || index >= m_elements.size())
        return {};
    return m_elements.at(index);
}

int CVariantArray::AddString(const QString& text, int)
{
    m_elements.append(QVariant(text));
    return 1;
}

} // namespace platform
