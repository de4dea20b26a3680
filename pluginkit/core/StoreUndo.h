#pragma once
// What a writer changes in memory while a store runs, besides its rows (a changed mark it clears, a
// number it hands out, a table it fills from what it wrote), is the store's as much as the rows are:
// when the store is refused and the project keeps nothing of it, that goes back too, so that the next
// OK does all again that the refused one tried. The images' store (StoreImages) opens the scope
// around its transaction, and a configuration sheet around its pages' applies and its store; a store
// inside another's hands what it kept to the outer one. Outside a store a change simply stays.
//
//     if (!pluginkit::TakeMark(m_bNamesChanged))   // cleared now, set again if the store is refused
//         return true;
//     pluginkit::RestoreIfRefused(m_unitIndexes);  // as it is now, if the store is refused
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace pluginkit {

// Runs undo when the store that runs now is refused; nothing when no store runs.
void UndoIfRefused(std::function<void()> undo);

// The value as it is now comes back when the store that runs now is refused.
template <class T> void RestoreIfRefused(T& value)
{
    static_assert(!std::is_array_v<T>, "a built-in array is not copied: hold it in a std::array");
    UndoIfRefused([&value, kept = value]() mutable { value = std::move(kept); });
}

// A writer's changed mark: false when it is not set; else cleared, true, and set again when the
// store that runs now is refused.
template <class Mark> bool TakeMark(Mark& mark)
{
    if (!mark)
        return false;
    RestoreIfRefused(mark);
    mark = Mark{};
    return true;
}

// The scope of one store: the undos registered while it lives run, the last first, when it ends
// without Kept(); once kept they pass to the store around it, if any, else they are dropped.
class StoreUndoScope {
public:
    StoreUndoScope();
    ~StoreUndoScope();
    StoreUndoScope(const StoreUndoScope&) = delete;
    StoreUndoScope& operator=(const StoreUndoScope&) = delete;

    // The project kept the store.
    void Kept() { m_kept = true; }

private:
    friend void UndoIfRefused(std::function<void()> undo);
    StoreUndoScope* m_outer;
    std::vector<std::function<void()>> m_undos;
    bool m_kept = false;
};

} // namespace pluginkit
