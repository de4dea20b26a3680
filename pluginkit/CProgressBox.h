#pragma once
// What the user sees while the program waits on a device: for the length of an operation, a box in
// front of its owner that says what is being waited for, shown once the wait has lasted a second (a
// prompt operation shows nothing) and gone when the operation ends. Device calls block the thread,
// so the box appears inside their waits, whose clock runs its timer, and draws itself at each change
// (their pump may not run between two prompt answers). Its bar moves to and fro until the operation
// tells how many steps it has; a line under the text can name the step under way. What is set before
// the box shows, it shows.
//
//     pluginkit::CProgressBox wait(host, QStringLiteral("Reading the configuration of VN36A_MAIN ..."));
//     wait.BeginSteps(rows);
//     for (...) { device.QueryStatus(...); wait.SetPosition(++done); }   // past a second, the box shows
#include <QPointer>
#include <QString>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

namespace pluginkit {

class CProgressBox {
public:
    static constexpr int kShowAfterMs = 1000;
    // The box's window is named so: a test finds it among the top-level windows.
    static constexpr const char* kObjectName = "progressBox";

    CProgressBox(QWidget* owner, const QString& text);
    ~CProgressBox();
    CProgressBox(const CProgressBox&) = delete;
    CProgressBox& operator=(const CProgressBox&) = delete;

    void SetText(const QString& text);
    // The line under the text; an empty text takes it away.
    void SetStepText(const QString& text);
    // The bar counts steps from 0 to steps (none: it moves to and fro again), from position 0.
    void BeginSteps(int steps);
    // Kept within the steps.
    void SetPosition(int position);

    bool IsShown() const;
    // Goes before the operation ends (a message about it is to be shown), and does not come back.
    void Close();
    // The innermost box of the thread's operations under way; null when none.
    static CProgressBox* Current();

private:
    void Show();
    void ShowBar();
    void Draw();

    QPointer<QWidget> m_owner;
    QString m_text;
    QString m_step;
    int m_steps = 0;
    int m_position = 0;
    CProgressBox* m_outer = nullptr;
    QPointer<QDialog> m_box;
    QPointer<QLabel> m_label;
    QPointer<QLabel> m_stepLabel;
    QPointer<QProgressBar> m_bar;
    int m_timer = 0;
};

} // namespace pluginkit
