/*
 * Shows installed HTML help pages in a text browser window, reusing the open window where it can.
 * Show picks, replaces or creates the window and then hands the page to Open, which loads it and
 * sets the notice. Moving to another page by link, Back, Forward or Contents comes back through
 * the browser's sourceChanged signal, which hides the notice and renews the title. The one piece
 * of shared state is a guarded pointer to the window, which turns null when the window is deleted.
 */
#include "HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {
QPointer<CHelpViewer>& current()
{
    static QPointer<CHelpViewer> viewer;
    return viewer;
}

// A window of the help window's own is never its parent.
bool isViewer(QWidget* window)
{
    // The first test matters when no help window is open: a null argument would otherwise equal
    // the null pointer and count as the viewer.
    return window && window->window() == current();
}
} // namespace

CHelpViewer::CHelpViewer(QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_notice(new QLabel(this))
    , m_browser(new QTextBrowser(this))
    , m_back(new QPushButton(tr("&Back"), this))
    , m_forward(new QPushButton(tr("&Forward"), this))
    , m_contents(new QPushButton(tr("&Contents"), this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    // Closing deletes the window, but only once the event loop handles the deferred delete; until
    // then current() still points to it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_notice->setObjectName(QStringLiteral("HelpNotice"));
    // The notice can quote a keyword handed in by the caller, so it must not be read as markup.
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_notice->setMargin(6);
    m_notice->hide();
    m_browser->setObjectName(QStringLiteral("HelpPage"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    auto* close = new QPushButton(tr("Close"), this);
    // Buttons in a QDialog are auto-default, so Enter pressed while reading could otherwise
    // trigger one of them.
    for (QPushButton* button : {m_back, m_forward, m_contents, close})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        m_notice->hide();
        UpdateTitle();
    });
    connect(m_contents, &QPushButton::clicked, this, [this] {
        if (!m_index.isEmpty())
            m_browser->setSource(QUrl::fromLocalFile(m_index));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The history signals report only later changes, so both buttons have to start disabled here.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    resize(620, 520);
}

CHelpViewer* CHelpViewer::Show(const QString& page, const QString& anchor, const QString& notice)
{
    // A help call from a modal dialog needs a window of that dialog: only such a window can be used
    // while the dialog is open. Otherwise the open window is kept, wherever it belongs.
    QWidget* modal = QApplication::activeModalWidget();
    if (isViewer(modal))
        modal = nullptr;
    if (CHelpViewer* open = current(); open && modal && open->parentWidget() != modal) {
        open->close();
        // close() leaves the old object alive until its deferred delete, so the pointer is cleared
        // by hand; otherwise the test below would reuse the closing window.
        current() = nullptr;
    }
    if (!current()) {
        QWidget* active = QApplication::activeWindow();
        // The parent owns the window: when a dialog that asked for help is destroyed, its help
        // window goes too and the guarded pointer becomes null.
        current() = new CHelpViewer(modal ? modal : isViewer(active) ? nullptr : active);
    }
    CHelpViewer* viewer = current();
    viewer->Open(page, anchor, notice);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    // Once the window has its size: the place is where the page was laid out to fit it.
    if (!anchor.isEmpty())
        QTimer::singleShot(0, viewer, [viewer, anchor] { viewer->Browser()->scrollToAnchor(anchor); });
    return viewer;
}

CHelpViewer* CHelpViewer::Current()
{
    return current();
}

void CHelpViewer::Open(const QString& page, const QString& anchor, const QString& notice)
{
    const QString folder = QFileInfo(page).absolutePath();
    // Lets relative names in the page, such as pictures, be found beside it.
    m_browser->setSearchPaths({folder});
    const QString index = QDir(folder).filePath(QStringLiteral("index.html"));
    // An empty m_index stands for a folder without a contents page; the Contents button is then
    // disabled.
    m_index = QFileInfo::exists(index) ? index : QString();
    m_contents->setEnabled(!m_index.isEmpty());
    QUrl url = QUrl::fromLocalFile(page);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url);
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor);
    // After setSource, which hides the notice of the page before.
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
    UpdateTitle();
}

void CHelpViewer::UpdateTitle()
{
    // A page titled "The page" gives "Help - The page"; one without a title gives just "Help".
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : tr("Help - %1").arg(title));
}

QString CHelpViewer::Notice() const
{
    // Hiding the label keeps its text, so visibility decides. The result is also empty while the
    // window itself is not shown.
    return m_notice->isVisible() ? m_notice->text() : QString();
}

QString CHelpViewer::PagePath() const
{
    // The anchor is not part of the result: page.html#second gives the path of page.html.
    return m_browser->source().toLocalFile();
}

} // namespace platform
