#pragma once
// The line of a dialog that answers by itself: it names the answer the dialog will take and counts
// the seconds down to it on the platform clock, so nobody is surprised by an answer he never gave.
// The dialog keeps its own time-out and gives the answer; the line only tells of it.
//
//   m_countdown = new platform::CCountdownLabel(this);
//   m_countdown->Start(QStringLiteral("No"), 45000);    // Answers "No" by itself in 45 s.
//   ...
//   m_countdown->Stop();                                // the user chose: the line goes
#include <QLabel>

namespace platform {

class CCountdownLabel : public QLabel {
public:
    explicit CCountdownLabel(QWidget* parent = nullptr);
    ~CCountdownLabel() override;

    // Starts the count from milliseconds; detail, when given, follows the answer (what it keeps).
    void Start(const QString& answer, int milliseconds, const QString& detail = {});
    void Stop();
    // The answer the dialog now takes (the user changed the choice): the count goes on.
    void SetAnswer(const QString& answer);
    bool Running() const { return m_timer != 0; }
    // The whole seconds the line shows as left.
    int SecondsLeft() const;

    static QString Text(const QString& answer, int seconds, const QString& detail = {});

private:
    void Tick();

    QString m_answer, m_detail;
    quint64 m_deadline = 0;
    int m_timer = 0;
};

} // namespace platform
