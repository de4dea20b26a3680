#include "VN36CObjectTable.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNVUtility.h"
#include "ControllerModels.h"
#include "NameTables.h"

#include <memory>

namespace models {

namespace {
constexpr int kDigitalOutputs = 16;

// One file variable of the VN36C in the project, decoded as the VN36C's; what the stored text lacks
// comes from the catalogue's default of the file variable.
std::unique_ptr<CNVUtility> FileVariable(const ControllerData& vn36c, const QString& name)
{
    QString text, fallback, fvName = name;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetFVDataFromProjDbs(vn36c.Network_ID, vn36c.Subnet_ID, vn36c.Controller_ID, name, text);
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetFVDataFromGenDbs(ctype::VN36C, fvName, fallback);
    if (text.size() < fallback.size())
        text += fallback.mid(text.size());
    auto codec = std::make_unique<CNVUtility>();
    const QByteArray hex = text.toLatin1();
    codec->InitFV(ctype::VN36C, name, hex.constData(), int(hex.size() / 2));
    return codec;
}

std::uint8_t Byte(CNVUtility& codec, const QString& field)
{
    unsigned char value = 0;
    codec.GetIntFieldType(field, &value);
    return value;
}
} // namespace

VN36CObjectTable::VN36CObjectTable(ControllerData vn36c)
{
    vn36c.Controller_Type = ctype::VN36C;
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
        const auto loop = FileVariable(vn36c, QStringLiteral("Start_Stop_Config%1").arg(n));
        m_inUse[vn36c::ObjectNumber(vn36c::Object::StartStopLoop, n) - 1] = Byte(*loop, QStringLiteral("DigitalOutSS")) != 0;
    }
}

void VN36CObjectTable::ReadLogicLoops(const ControllerData& vn36c)
{
    for (int n = 1; n <= kLogicLoops; ++n) {
        const auto loop = FileVariable(vn36c, QStringLiteral("Logic_Configuration%1").arg(n));
        m_inUse[vn36c::ObjectNumber(vn36c::Object::LogicLoop, n) - 1] =
            Byte(*loop, QStringLiteral("OR_DO")) != 0 || Byte(*loop, QStringLiteral("DCAO_AO")) != 0;
    }
}

void VN36CObjectTable::ReadFlexibleLoops(const ControllerData& vn36c)
{
    for (int n = 1; n <= kFlexibleLoops; ++n) {
        const auto loop = FileVariable(vn36c, QStringLiteral("Flexible_Loop_Config%1").arg(n));
        short type = 0;
        loop->GetBitfield(QStringLiteral("Type"), &type);
        bool output = Byte(*loop, QStringLiteral("AO_Index1")) != 0;
        for (int d = 1; d <= kDigitalOutputs && !output; ++d)
            output = Byte(*loop, QStringLiteral("DO_Index%1").arg(d)) != 0;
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

} // namespace models
