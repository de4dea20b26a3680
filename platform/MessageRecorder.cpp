#include "MessageRecorder.h"

namespace platform {

MessageRecorder::MessageRecorder()
{
    m_previous = setMessageHandler([this](const MessageRequest& r) { return handle(r); });
}

MessageRecorder::~MessageRecorder()
{
    setMessageHandler(std::move(m_previous));
}

void MessageRecorder::answer(std::initializer_list<int> buttons)
{
    std::lock_guard lock(m_mutex);
    m_answers.insert(m_answers.end(), buttons.begin(), buttons.end());
}

int MessageRecorder::handle(const MessageRequest& request)
{
    std::lock_guard lock(m_mutex);
    m_messages.push_back(request);
    if (m_answers.empty())
        return defaultButton(request.type);
    int button = m_answers.front();
    m_answers.pop_front();
    return button;
}

std::vector<MessageRequest> MessageRecorder::messages() const
{
    std::lock_guard lock(m_mutex);
    return m_messages;
}

QStringList MessageRecorder::texts() const
{
    std::lock_guard lock(m_mutex);
    QStringList list;
    for (const auto& m : m_messages)
        list << m.text;
    return list;
}

QString MessageRecorder::lastText() const
{
    std::lock_guard lock(m_mutex);
    return m_messages.empty() ? QString() : m_messages.back().text;
}

bool MessageRecorder::contains(const QString& text) const
{
    return texts().contains(text);
}

int MessageRecorder::count() const
{
    std::lock_guard lock(m_mutex);
    return int(m_messages.size());
}

void MessageRecorder::clear()
{
    std::lock_guard lock(m_mutex);
    m_messages.clear();
    m_answers.clear();
}

} // namespace platform
