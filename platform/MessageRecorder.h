#pragma once
// Test stand-in for the message-box handler: keeps every message and answers with scripted buttons
// (then with each box's default button). Installs itself for its lifetime.
#include "MessageBox.h"

#include <QStringList>
#include <deque>
#include <mutex>
#include <vector>

namespace platform {

class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Queues the answers for the next boxes, in order.
    void answer(std::initializer_list<int> buttons);
    void answer(int button) { answer({button}); }

    std::vector<MessageRequest> messages() const;
    QStringList texts() const;
    QString lastText() const;
    bool contains(const QString& text) const;
    int count() const;
    void clear();

private:
    int handle(const MessageRequest& request);

    mutable std::mutex m_mutex;
    std::vector<MessageRequest> m_messages;
    std::deque<int> m_answers;
    MessageHandler m_previous;
};

} // namespace platform
