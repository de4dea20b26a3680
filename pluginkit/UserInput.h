#pragma once
// Tells a control's own reactions to the user's mouse and keys from changes its program makes: the
// control counts the input events it is handling, and a change made meanwhile is the user's.
#include <QEvent>

namespace pluginkit {

class UserInputDepth {
public:
    bool Active() const { return m_depth > 0; }

    class Scope {
    public:
        // A null event opens the scope unconditionally (a move the control makes for the user).
        Scope(UserInputDepth& depth, const QEvent* event)
            : m_depth(!event || IsUserInput(event) ? &depth : nullptr)
        {
            if (m_depth)
                ++m_depth->m_depth;
        }
        ~Scope()
        {
            if (m_depth)
                --m_depth->m_depth;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        UserInputDepth* m_depth;
    };

    static bool IsUserInput(const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }

private:
    int m_depth = 0;
};

// An item view that counts the input events it handles, on itself and on its viewport.
template <class View> class UserInputView : public View {
public:
    using View::View;
    bool InUserInput() const { return m_input.Active(); }

protected:
    bool event(QEvent* event) override
    {
        UserInputDepth::Scope scope(m_input, event);
        return View::event(event);
    }
    bool viewportEvent(QEvent* event) override
    {
        UserInputDepth::Scope scope(m_input, event);
        return View::viewportEvent(event);
    }

    UserInputDepth m_input;
};

} // namespace pluginkit
