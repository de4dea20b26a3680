/*
 * Keeps the choice lists of eight output rows in step, so that a function number taken by one row
 * is no longer offered to the others, except as the missing half of a float pair. OnTypeChanged
 * handles a single change by releasing the old type in the other rows and then taking the new one
 * there. RefreshTypeLists applies the selections of all rows at once. Rows count from 0 and
 * function numbers from 1.
 */
#include "OutputRules.h"

#include "RioKeys.h"

#include <QRegularExpression>

namespace remoteio {

namespace {

QString Discrete(int k)
{
    return QStringLiteral("DISCRETE%1").arg(k);
}
QString Modulate(int k)
{
    return QStringLiteral("MODULATE%1").arg(k);
}
QString Open(int k)
{
    return QStringLiteral("FLOAT%1_OPEN").arg(k);
}
QString Close(int k)
{
    return QStringLiteral("FLOAT%1_CLOSE").arg(k);
}

void Remove(QStringList& list, const QString& text)
{
    // The unused choice is never removed, since it is what a row falls back to.
    if (text != QLatin1String(kUnusedOut))
        list.removeAll(text);
}

void Append(QStringList& list, const QString& text)
{
    // Several releases can offer the same type again; the check keeps it from being listed twice.
    if (!list.contains(text))
        list.append(text);
}

// A row whose selection left its list falls back to "UNUSED_OUT".
void FallBack(OutputLists& lists, int b)
{
    if (lists.selected[size_t(b)].isEmpty() || !lists.items[size_t(b)].contains(lists.selected[size_t(b)]))
        lists.selected[size_t(b)] = QLatin1String(kUnusedOut);
}

} // namespace

const QStringList& OutputTypes()
{
    // Built and sorted once: the unused choice and four types for each of eight numbers, 33 in
    // all.
    static const QStringList types = [] {
        QStringList all{QLatin1String(kUnusedOut)};
        for (int k = 1; k <= 8; ++k)
            all << Discrete(k) << Modulate(k) << Open(k) << Close(k);
        all.sort();
        return all;
    }();
    return types;
}

int FunctionNumber(const QString& type)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:DISCRETE|MODULATE|FLOAT)([1-8])(?:_OPEN|_CLOSE)?$"));
    const QRegularExpressionMatch match = pattern.match(type);
    // "FLOAT3_OPEN" gives 3. The unused choice does not match and gives 0, which makes TakeType
    // and ReleaseType leave the lists alone.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void TakeType(OutputLists& lists, int b, const QString& type, const std::function<bool(const QString&)>& elsewhere)
{
    const int k = FunctionNumber(type);
    if (k == 0)
        return;
    QStringList& list = lists.items[size_t(b)];
    const QString& held = lists.selected[size_t(b)];
    if (type == Open(k) || type == Close(k)) {
        const QString other = type == Open(k) ? Close(k) : Open(k);
        Remove(list, type);
        // With FLOAT2_OPEN in row 0, the others lose just that type. Once row 1 takes
        // FLOAT2_CLOSE, rows 2 to 7 also lose DISCRETE2 and MODULATE2, while row 0, holding the
        // other half, keeps them.
        if (elsewhere(other) && held != other) {
            Remove(list, Discrete(k));
            Remove(list, Modulate(k));
        }
    } else {
        for (const QString& text : {Discrete(k), Modulate(k), Open(k), Close(k)})
            Remove(list, text);
    }
    FallBack(lists, b);
}

void ReleaseType(OutputLists& lists, int b, const QString& type, const std::function<bool(const QString&)>& elsewhere)
{
    const int k = FunctionNumber(type);
    if (k == 0)
        return;
    QStringList& list = lists.items[size_t(b)];
    if (type == Open(k) || type == Close(k)) {
        Append(list, type);
        // While the other half is still held, the pair had blocked the two plain types, so they
        // come back with the released half.
        if (elsewhere(type == Open(k) ? Close(k) : Open(k))) {
            Append(list, Discrete(k));
            Append(list, Modulate(k));
        }
    } else {
        for (const QString& text : {Open(k), Close(k), Discrete(k), Modulate(k)})
            Append(list, text);
    }
    FallBack(lists, b);
}

void OnTypeChanged(OutputLists& lists, int a, const QString& oldType, const QString& newType)
{
    // Row a is left out because it is the one changing; its own selection must not count as the
    // other half.
    const auto elsewhere = [&lists, a](const QString& text) {
        for (int row = 0; row < 8; ++row)
            if (row != a && lists.selected[size_t(row)] == text)
                return true;
        return false;
    };
    const QString unused = QLatin1String(kUnusedOut);
    for (int b = 0; b < 8; ++b) {
        if (b == a)
            continue;
        const QString before = lists.selected[size_t(b)];
        // Release comes before take. From DISCRETE2 to MODULATE2 the release lists all four types
        // of number 2 and the take removes them again; the other way round they would stay on
        // offer.
        if (oldType != unused && oldType != newType)
            ReleaseType(lists, b, oldType, elsewhere);
        if (newType != unused && newType != oldType)
            TakeType(lists, b, newType, elsewhere);
        if (!lists.items[size_t(b)].contains(before))
            lists.selected[size_t(b)] = unused;
    }
}

void RefreshTypeLists(OutputLists& lists)
{
    const auto anywhere = [&lists](const QString& text) {
        return std::find(lists.selected.begin(), lists.selected.end(), text) != lists.selected.end();
    };
    // Only removes types, so the lists must be complete beforehand.
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b)
            if (b != a)
                TakeType(lists, b, lists.selected[size_t(a)], anywhere);
}

bool CheckFloatPairs(const std::array<QString, 8>& types)
{
    for (int k = 1; k <= 8; ++k) {
        const auto open = std::count(types.begin(), types.end(), Open(k));
        const auto close = std::count(types.begin(), types.end(), Close(k));
        // FLOAT4_OPEN without its FLOAT4_CLOSE counts 1 against 0 and fails; a number with neither
        // passes.
        if (open != close)
            return false;
    }
    return true;
}

} // namespace remoteio
