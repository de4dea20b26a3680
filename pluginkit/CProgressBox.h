#pragma once
// What the user sees while the program waits on a device: for the length of an operation, a box in
// front of its owner that says what is being waited for, shown once the wait has lasted a second (a
// prompt operation shows nothing) and gone when the operation ends. Device calls block the thread,
// so the box appears and is drawn inside their waits, whose clock runs its timer and whose pump
// draws the windows.
//
//     pluginkit::CProgressBox wait(host, QStringLiteral("Reading the configuration of VN36A_MAIN ..."));
//     device.ReadFileVariableOfDevice(...);      // past a second of it, the box shows
//     wait.SetText(...);                          // a next step
#include <QPointer>
#include <QString>

class QDialog;
class QLabel;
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
    bool IsShown() const;
    // Goes before the operation ends (a message about it is to be shown), and does not come back.
    void Close();
    // The innermost box of the thread's operations under way; null when none.
    static CProgressBox* Current();

private:
    void Show();

    QPointer<QWidget> m_owner;
    QString m_text;
    CProgressBox* m_outer = nullptr;
    QPointer<QDialog> m_box;
    QPointer<QLabel> m_label;
    int m_timer = 0;
};

} // namespace pluginkit
