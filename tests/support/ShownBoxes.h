#pragma once
// For tests of what happens around a message box that really runs: while a ShownBoxes lives, every
// message box is the program's own window in its own modal loop, and is answered from inside that
// loop once it has become the active window (the focus has left whatever opened it), so whatever the
// window system does meanwhile has been done. Header only, for GUI tests.
#include "GuiServices.h"
#include "MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QStringList>

namespace testsupport {

class ShownBoxes : public QObject {
public:
    ShownBoxes()
    {
        const platform::MessageHandler previous = platform::setMessageHandler({});
        platform::installGuiMessageHandler();
        m_gui = platform::setMessageHandler([this](const platform::MessageRequest& request) {
            m_texts << request.text;
            return m_gui(request);
        });
        m_previous = previous;
        qApp->installEventFilter(this);
    }
    ~ShownBoxes() override
    {
        qApp->removeEventFilter(this);
        platform::setMessageHandler(m_previous);
    }
    ShownBoxes(const ShownBoxes&) = delete;
    ShownBoxes& operator=(const ShownBoxes&) = delete;

    // The texts of the boxes shown so far.
    QStringList texts() const { return m_texts; }
    // The button that the next boxes are answered with (a QMessageBox::StandardButton); by default
    // each box's default button.
    void answer(QMessageBox::StandardButton button) { m_answer = button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate)
            return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || m_answering.contains(box))
            return false;
        m_answering << box;
        // Queued: the activation is handled to its end before the box goes.
        QMetaObject::invokeMethod(
            box,
            [this, box] {
                QAbstractButton* button = m_answer != QMessageBox::NoButton ? box->button(m_answer) : nullptr;
                if (!button)
                    button = box->defaultButton();
                if (!button && !box->buttons().isEmpty())
                    button = box->buttons().front();
                if (button)
                    button->click();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    platform::MessageHandler m_previous, m_gui;
    QStringList m_texts;
    QList<QPointer<QMessageBox>> m_answering;
    QMessageBox::StandardButton m_answer = QMessageBox::NoButton;
};

} // namespace testsupport
