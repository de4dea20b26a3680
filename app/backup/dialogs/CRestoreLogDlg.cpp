/*
 * Shows a restore log as read-only text in a window that outlives the call that opened it.
 * ShowRestoreLog makes the window, lets Load fill it and shows it once the text is in, so a log
 * that cannot be read puts nothing on the screen. From then on the window belongs to itself:
 * closing it deletes it, and no pointer to it is handed out.
 */
#include "CRestoreLogDlg.h"

#include "MessageBox.h"
#include "Paths.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

CRestoreLogDlg::CRestoreLogDlg(QWidget* parent) : QDialog(parent), m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("RestoreLog"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QString::number(platform::IDCANCEL));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    const QFontMetrics metrics(m_text->font());
    resize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 30);
}

bool CRestoreLogDlg::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Lines end in CR LF on disk.
    m_text->setPlainText(QString::fromUtf8(file.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    setWindowTitle(QStringLiteral("Restore log - ") + QDir::toNativeSeparators(QFileInfo(path).fileName()));
    return true;
}

QString CRestoreLogDlg::Text() const
{
    return m_text->toPlainText();
}

bool ShowRestoreLog(QWidget* parent, const QString& logFileName)
{
    auto* window = new CRestoreLogDlg(parent);
    // The name is checked before it is joined to the log folder; a refused name is not loaded at
    // all.
    if (!platform::isPlainFileName(logFileName) || !window->Load(platform::logFilePath(logFileName))) {
        // A window that was not shown is not closed either, so WA_DeleteOnClose would not free it.
        delete window;
        return false;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}
