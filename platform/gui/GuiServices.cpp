#include "GuiServices.h"

#include "Help.h"
#include "HelpViewer.h"
#include "MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace platform {

namespace {
struct ButtonMap {
    QMessageBox::StandardButton button;
    int result;
};

constexpr ButtonMap buttonMap[] = {
    {QMessageBox::Ok, IDOK},         {QMessageBox::Cancel, IDCANCEL}, {QMessageBox::Abort, IDABORT},
    {QMessageBox::Retry, IDRETRY},   {QMessageBox::Ignore, IDIGNORE}, {QMessageBox::Yes, IDYES},
    {QMessageBox::No, IDNO},
};

QMessageBox::StandardButtons buttonsFor(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconFor(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The window a box comes up in front of: the modal dialog that runs, else the active window, else a
// window shown (a box without an owner may open behind the program's windows).
QWidget* boxOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (qsizetype i = windows.size() - 1; i >= 0; --i)
        if (windows[i]->isVisible() && windows[i]->windowType() != Qt::ToolTip && windows[i]->windowType() != Qt::Popup)
            return windows[i];
    return nullptr;
}

int showBox(const MessageRequest& request)
{
    QMessageBox box(iconFor(request.type),
                    request.caption.isEmpty() ? QApplication::applicationName() : request.caption, request.text,
                    buttonsFor(request.type), boxOwner());
    // A box's text may carry names from files and devices: never markup, never a link to follow.
    box.setTextFormat(Qt::PlainText);
    for (const auto& m : buttonMap)
        if (m.result == defaultButton(request.type))
            box.setDefaultButton(m.button);
    auto pressed = QMessageBox::StandardButton(box.exec());
    for (const auto& m : buttonMap)
        if (m.button == pressed)
            return m.result;
    return (request.type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}
// Turns every label plain text before it is first shown: a label's text may be a name from a file
// or a device, and none of ours is markup. The window that shows a tool tip (of a widget or of a
// list's row) is a label too, so tool tips show their names as they stand by the same rule.
class PlainTextLabels : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* label = qobject_cast<QLabel*>(watched))
                label->setTextFormat(Qt::PlainText);
        return false;
    }
};
} // namespace

void installPlainTextLabels()
{
    static QPointer<QObject> installed;
    if (!qApp || installed)
        return;
    installed = new PlainTextLabels(qApp);
    qApp->installEventFilter(installed);
}

void installGuiMessageHandler()
{
    setMessageHandler(showBox);
}

void installGuiHelpHandler()
{
    // The program's own window, so that help shows wherever the program runs, without a desktop's
    // viewer.
    setHelpHandler([](const QString& helpFile, const QString& keyword) {
        const HelpTopic topic = helpTopic(helpFile, keyword);
        if (topic.page.isEmpty()) {
            const QString name = keyword.isEmpty() ? QFileInfo(helpFile).completeBaseName() : keyword;
            MessageBox(QStringLiteral("No help is installed for the topic \"%1\".").arg(name),
                       MB_OK | MB_ICONINFORMATION);
            return;
        }
        const QString notice =
            topic.own || keyword.isEmpty()
                ? QString()
                : QStringLiteral("There is no help page for \"%1\"; the contents of the help are shown.").arg(keyword);
        CHelpViewer::Show(topic.page, topic.anchor, notice);
    });
}

} // namespace platform
