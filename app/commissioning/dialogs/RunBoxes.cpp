/*
 * Swaps a message handler in for as long as a Scope lives and puts the replaced one back at its
 * end, so nested scopes must end in reverse order.
 */
#include "RunBoxes.h"

#include <QTextStream>

namespace runboxes {

Scope::Scope(const QString& name, QStringList& kept)
{
    // The handler calls the one it replaces, which is known only once setMessageHandler returns;
    // both therefore share this slot, filled by that assignment.
    auto previous = std::make_shared<platform::MessageHandler>();
    *previous = platform::setMessageHandler([previous, name, &kept](const platform::MessageRequest& request) {
        const bool acknowledged = (request.type & platform::MB_TYPEMASK) == platform::MB_OK;
        if (acknowledged && !(request.type & platform::MB_SYSTEMMODAL)) {
            const QString text = request.text.simplified();
            if (!kept.contains(text))
                kept << text;
            return int(platform::IDOK);
        }
        platform::MessageRequest named = request;
        if (acknowledged)
            named.text += QStringLiteral("\n\n") + name +
                          (kept.isEmpty() ? QString() : QStringLiteral(": ") + kept.join(QStringLiteral(" ")));
        // An empty previous handler leaves stderr and the type's default button as the answer.
        if (*previous)
            return (*previous)(named);
        QTextStream(stderr) << named.text << Qt::endl;
        return platform::defaultButton(named.type);
    });
    m_previous = previous;
}

Scope::~Scope()
{
    platform::setMessageHandler(*m_previous);
}

} // namespace runboxes
