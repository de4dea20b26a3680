#include "CCorvexGenericDatabase.h"

CCorvexGenericDatabase* m_pDLLGenDbsPtr = nullptr;

CCorvexGenericDatabase::CCorvexGenericDatabase()
{
    m_pDLLGenDbsPtr = this;
}

CCorvexGenericDatabase::~CCorvexGenericDatabase()
{
    if (m_pDLLGenDbsPtr == this)
        m_pDLLGenDbsPtr = nullptr;
}
