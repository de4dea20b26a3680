#include "TerminalPool.h"

namespace pluginkit {

CTerminalPoolRule::CTerminalPoolRule(QString freeKey, Placement placement)
    : m_freeKey(std::move(freeKey)), m_placement(std::move(placement))
{
    if (!m_placement)
        m_placement = [freeKey = m_freeKey](const QStringList& terminals, const QString&) {
            return FirstFreeTerminal(terminals, freeKey); // by value: the rule is copied and moved
        };
}

void CTerminalPoolRule::SetTerminals(const QStringList& terminals)
{
    m_terminals = terminals;
    m_pool.clear();
}

bool CTerminalPoolRule::IsFree(int terminal) const
{
    return terminal >= 0 && terminal < m_terminals.size() && m_terminals[terminal] == m_freeKey;
}

bool CTerminalPoolRule::TakeOff(int terminal)
{
    if (terminal < 0 || terminal >= m_terminals.size() || IsFree(terminal) ||
        m_pool.contains(m_terminals[terminal], Qt::CaseInsensitive))
        return false;
    m_pool << m_terminals[terminal];
    m_terminals[terminal] = m_freeKey;
    return true;
}

bool CTerminalPoolRule::PutOn(int item, int terminal)
{
    if (!IsFree(terminal) || item < 0 || item >= m_pool.size() || !Admits(terminal, m_pool[item]))
        return false;
    m_terminals[terminal] = m_pool.takeAt(item);
    return true;
}

void CTerminalPoolRule::PlaceAll()
{
    const QStringList waiting = m_pool;
    m_pool.clear();
    for (const QString& function : waiting) {
        const int terminal = m_placement(m_terminals, function);
        if (IsFree(terminal))
            m_terminals[terminal] = function;
    }
}

int CTerminalPoolRule::FirstFreeTerminal(const QStringList& terminals, const QString& freeKey)
{
    return int(terminals.indexOf(freeKey));
}

} // namespace pluginkit
