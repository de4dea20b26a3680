#include "StoreUndo.h"

#include <iterator>

namespace pluginkit {

namespace {

thread_local StoreUndoScope* t_current = nullptr;

} // namespace

StoreUndoScope::StoreUndoScope() : m_outer(t_current)
{
    t_current = this;
}

StoreUndoScope::~StoreUndoScope()
{
    t_current = m_outer;
    if (m_kept) {
        // Kept into a store around it: that one may still be refused.
        if (m_outer)
            m_outer->m_undos.insert(m_outer->m_undos.end(), std::make_move_iterator(m_undos.begin()),
                                    std::make_move_iterator(m_undos.end()));
        return;
    }
    for (auto undo = m_undos.rbegin(); undo != m_undos.rend(); ++undo)
        (*undo)();
}

void UndoIfRefused(std::function<void()> undo)
{
    if (t_current && undo)
        t_current->m_undos.push_back(std::move(undo));
}

} // namespace pluginkit
