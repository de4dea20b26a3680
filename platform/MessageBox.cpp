#include "MessageBox.h"

#include "OwnedText.h"

#include <QTextStream>
#include <mutex>

namespace platform {

namespace {
std::mutex handlerMutex;
MessageHandler& currentHandler()
{
    static MessageHandler handler;
    return handler;
}

int firstButton(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
}

int secondButton(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return IDCANCEL;
    case MB_ABORTRETRYIGNORE: return IDRETRY;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDNO;
    case MB_RETRYCANCEL: return IDCANCEL;
    default: return IDOK;
    }
}
} // namespace

int defaultButton(unsigned type)
{
    return (type & MB_DEFBUTTON2) ? secondButton(type) : firstButton(type);
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    std::lock_guard lock(handlerMutex);
    MessageHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

int MessageBox(const QString& text, unsigned type, const QString& caption)
{
    MessageHandler handler;
    {
        std::lock_guard lock(handlerMutex);
        handler = currentHandler();
    }
    MessageRequest request{ownedCopy(text), ownedCopy(caption), type};
    if (handler)
        return handler(request);
    QTextStream(stderr) << (caption.isEmpty() ? QString() : caption + ": ") << text << Qt::endl;
    return defaultButton(type);
}

} // namespace platform
