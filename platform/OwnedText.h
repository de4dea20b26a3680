#pragma once
// A text that owns its characters. A string literal of a plug-in shares the plug-in's memory, which
// goes when the plug-in is freed after its call; texts that the host keeps (messages, help topics)
// are copied into the host's memory first.
#include <QString>

namespace platform {

inline QString ownedCopy(const QString& text)
{
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

} // namespace platform
