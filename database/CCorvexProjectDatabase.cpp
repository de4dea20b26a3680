#include "CCorvexProjectDatabase.h"

#include "Settings.h"

CCorvexProjectDatabase* m_pDLLProjDbsPtr = nullptr;

namespace {
const QString kDataSourceKey = QStringLiteral("Software\\ODBC\\ODBC.INI\\PROJECT");
}

CCorvexProjectDatabase::CCorvexProjectDatabase()
{
    m_pDLLProjDbsPtr = this;
}

CCorvexProjectDatabase::~CCorvexProjectDatabase()
{
    if (m_pDLLProjDbsPtr == this)
        m_pDLLProjDbsPtr = nullptr;
}

int CCorvexProjectDatabase::UpdateProjDbNameInRegistry(const QString& fullPath)
{
    SetDataSourcePath(fullPath);
    return platform::writeSetting(kDataSourceKey, QStringLiteral("DBQ"), fullPath, platform::Hive::LocalMachine) ? 1
                                                                                                                  : 0;
}
