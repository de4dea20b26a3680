#include "VN36CObjectTable.h"

#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "NameTables.h"

namespace pluginkit {

namespace {
constexpr int kDigitalOutputs = 16;

// One file variable of the VN36C in the project, read as the VN36C's.
CConfigImage FileVariable(const ControllerData& vn36c, const QString& name)
{
    ControllerData record = vn36c;
    record.Controller_Type = ctype::VN36C;
    return CConfigImage::FV(record, name);
}
} // namespace

VN36CObjectTable::VN36CObjectTable(ControllerData vn36c)
{
    ReadNames(vn36c);
    ReadStartStopLoops(vn36c);
    ReadLogicLoops(vn36c);
    ReadFlexibleLoops(vn36c);
}

void VN36CObjectTable::ReadNames(const ControllerData& vn36c)
{
    if (!m_pDLLProjDbsPtr)
        return;
    using nametables::Loop;
    const nametables::ObjectNameTable names(*m_pDLLProjDbsPtr, vn36c);
    int object = 0;
    for (const auto& [kind, count] : {std::pair{Loop::Control, kFlexibleLoops}, std::pair{Loop::StartStop, kStartStopLoops},
                                      std::pair{Loop::Logic, kLogicLoops}})
        for (int n = 1; n <= count; ++n)
            m_names[object++] = names.Name(kind, n);
}

void VN36CObjectTable::ReadStartStopLoops(const ControllerData& vn36c)
{
    for (int n = 1; n <= kStartStopLoops; ++n) {
        const CConfigImage loop = FileVariable(vn36c, QStringLiteral("Start_Stop_Config%1").arg(n));
        m_inUse[kFlexibleLoops + n - 1] = loop.Byte(QStringLiteral("DigitalOutSS")) != 0;
    }
}

void VN36CObjectTable::ReadLogicLoops(const ControllerData& vn36c)
{
    for (int n = 1; n <= kLogicLoops; ++n) {
        const CConfigImage loop = FileVariable(vn36c, QStringLiteral("Logic_Configuration%1").arg(n));
        m_inUse[kFlexibleLoops + kStartStopLoops + n - 1] =
            loop.Byte(QStringLiteral("OR_DO")) != 0 || loop.Byte(QStringLiteral("DCAO_AO")) != 0;
    }
}

void VN36CObjectTable::ReadFlexibleLoops(const ControllerData& vn36c)
{
    for (int n = 1; n <= kFlexibleLoops; ++n) {
        const CConfigImage loop = FileVariable(vn36c, QStringLiteral("Flexible_Loop_Config%1").arg(n));
        const short type = loop.Bits(QStringLiteral("Type"));
        bool output = loop.Byte(QStringLiteral("AO_Index1")) != 0;
        for (int d = 1; d <= kDigitalOutputs && !output; ++d)
            output = loop.Byte(QStringLiteral("DO_Index%1").arg(d)) != 0;
        m_inUse[n - 1] = type != 0 && output;
    }
}

QString VN36CObjectTable::GetObjectName(int object) const
{
    return object >= 1 && object <= kObjects ? m_names[object - 1] : QString();
}

int VN36CObjectTable::IsObjectConfigured(int object) const
{
    return object >= 1 && object <= kObjects ? m_inUse[object - 1] : 0;
}

int VN36CObjectTable::GetObjectIndex(const QString& name) const
{
    for (int i = 0; i < kObjects; ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

} // namespace pluginkit
