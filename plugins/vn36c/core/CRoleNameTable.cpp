/*
 * Sorts role numbers into owners and logic blocks by fixed number ranges, and keeps the display
 * names in a table filled once at construction. The range functions do not consult the table, so a
 * new role needs both a range that covers it and a name entry. The ranges repeat the header's role
 * constants as literals, and the two have to change together.
 */
#include "CRoleNameTable.h"

namespace vn36c {

namespace {

bool Within(short value, short low, short high)
{
    return value >= low && value <= high;
}

} // namespace

short GetRoleOwnerKind(short role)
{
    if (Within(role, 1001, 1006))
        return owner::MathFunction;
    if (Within(role, 2001, 2004))
        return owner::StartStopLoop;
    if (Within(role, 3001, 3036))
        return owner::ControlLoop;
    if (Within(role, 4001, 4026))
        return owner::LogicLoop;
    return owner::None;
}

short GetAcdoBlockOfRole(short role)
{
    // The range is checked before the division because 4000 - 4001 = -1 would divide to 0 and pass
    // for the first block. Role 4004 gives 3 / 2 = 1, the second block.
    return Within(role, 4001, 4006) ? short((role - 4001) / 2) : short(-1);
}

short GetAndBlockOfRole(short role)
{
    // Three inputs to a block: role 4012 gives 5 / 3 = 1, and 4015 gives 8 / 3 = 2, the last
    // block.
    return Within(role, 4007, 4015) ? short((role - 4007) / 3) : short(-1);
}

bool IsOrInputRole(short role)
{
    return Within(role, 4016, 4021);
}

bool IsDcaoInputRole(short role)
{
    return Within(role, 4022, 4024);
}

CRoleNameTable::CRoleNameTable()
{
    const auto add = [this](int role, const QString& name) { m_entries.push_back({short(role), name}); };
    // The name counts from 1 while the role counts from first: numbered(3008, 4, ...) enters 3008
    // with the number 1 up to 3011 with the number 4.
    const auto numbered = [&](int first, int count, const QString& stem) {
        for (int n = 1; n <= count; ++n)
            add(first + n - 1, stem + QString::number(n));
    };
    numbered(1001, 6, QStringLiteral("Analog Input "));
    add(2001, QStringLiteral("Bypass"));
    add(2002, QStringLiteral("Disable Loop"));
    add(2003, QStringLiteral("Occupancy Sensor"));
    add(2004, QStringLiteral("Start/Stop Output"));
    add(3001, QStringLiteral("Main Sensor"));
    add(3002, QStringLiteral("Bypass Input"));
    add(3003, QStringLiteral("Reset Sensor"));
    add(3004, QStringLiteral("Recovery Sensor"));
    add(3005, QStringLiteral("Occupancy Sensor"));
    add(3006, QStringLiteral("Loop Disable Input"));
    add(3007, QStringLiteral("Limit Analog Input"));
    numbered(3008, 4, QStringLiteral("Set point Override DI "));
    numbered(3012, 4, QStringLiteral("Set point Override Set point "));
    add(3016, QStringLiteral("Loop EPID Output"));
    add(3017, QStringLiteral("Seq1(Heat) Output"));
    add(3018, QStringLiteral("Seq2(Econ) Output"));
    add(3019, QStringLiteral("Seq3(Cool) Output"));
    add(3020, QStringLiteral("EPID Stage 1"));
    add(3021, QStringLiteral("EPID Stage 2"));
    add(3022, QStringLiteral("EDID Stage 3"));
    add(3023, QStringLiteral("EPID Stage 4"));
    numbered(3024, 4, QStringLiteral("Seq1 Stage "));
    numbered(3028, 4, QStringLiteral("Seq2 Stage "));
    numbered(3032, 4, QStringLiteral("Seq3 Stage "));
    add(3036, QStringLiteral("Auxillary Output"));
    // Blocks count from 0 in the role and from 1 in the name: block 1 starts at 4001 + 2 = 4003,
    // named "ACDO2 Analog Input 1".
    for (int block = 0; block < 3; ++block)
        numbered(role::AcdoInput(block, 0), 2, QStringLiteral("ACDO%1 Analog Input ").arg(block + 1));
    for (int block = 0; block < 3; ++block)
        numbered(role::AndInput(block, 0), 3, QStringLiteral("AND%1 Digital Input ").arg(block + 1));
    numbered(4016, 6, QStringLiteral("OR Digital Input "));
    add(4022, QStringLiteral("DCAO Digital Input"));
    add(4023, QStringLiteral("DCAO Analog Input 1"));
    add(4024, QStringLiteral("DCAO Analog Input 2"));
    add(4025, QStringLiteral("Digital(OR) Output"));
    add(4026, QStringLiteral("Analog(DCAO) Output"));
    add(1007, QStringLiteral("Math Function Output"));
}

QString CRoleNameTable::GetRoleName(short role) const
{
    // A linear search in the order of entry; the first match wins if a role is ever entered twice.
    for (const Entry& entry : m_entries)
        if (entry.role == role)
            return entry.name;
    return {};
}

} // namespace vn36c
