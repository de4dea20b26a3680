#pragma once
// The catalogue manager: one catalogue file per controller type in the "Database" folder beside the
// library, and the master catalogue "Generic.mdb". One object for the whole run, reached through
// m_pDLLGenDbsPtr.
#include <QString>

class CCorvexGenericDatabase {
public:
    CCorvexGenericDatabase();
    virtual ~CCorvexGenericDatabase();
    CCorvexGenericDatabase(const CCorvexGenericDatabase&) = delete;
    CCorvexGenericDatabase& operator=(const CCorvexGenericDatabase&) = delete;
};

extern CCorvexGenericDatabase* m_pDLLGenDbsPtr;
