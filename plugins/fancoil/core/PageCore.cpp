#include "PageCore.h"

namespace fancoil {

QStringList PageCore::Texts(std::initializer_list<S> keys) const
{
    QStringList texts;
    for (S key : keys)
        texts << T(key);
    return texts;
}

bool PageCore::ModeIs(const QString& mode, std::initializer_list<S> keys) const
{
    for (S key : keys)
        if (Is(mode, key))
            return true;
    return false;
}

bool PageCore::AnyModeIs(std::initializer_list<S> keys) const
{
    const SharedSelections& s = Context().m_Shared;
    return ModeIs(s.output1Mode.text, keys) || ModeIs(s.output2Mode.text, keys);
}

bool PageCore::ReheatPresent() const
{
    return Is(Context().m_Shared.reheatType.text, S::Reheat);
}

} // namespace fancoil
