#include "FRM_Report.h"

#include "DriveForms.h"
#include "DriveWindows.h"
#include "NamedWidget.h"
#include "ParameterReport.h"
#include "SUGLOBAL.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace rotavel {

using SUGLOBAL::Text;

namespace {
constexpr double kWindowWidth = 9600, kFrameWidth = 9375, kListWidth = 9135;

bool isCopyKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_C && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}
} // namespace

QFont FRM_Report::windowFont()
{
    QFont font("Courier");
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

FRM_Report::FRM_Report() : DriveForm("FRM_Report")
{
    setFont(windowFont());
    FRA_Report = named<QGroupBox>("FRA_Report", this);
    LST_ParameterList = named<QListWidget>("LST_ParameterList", FRA_Report);
    LST_ParameterList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LST_ParameterList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    BTN_Print = named<QPushButton>("BTN_Print", FRA_Report);
    BTN_Close = named<QPushButton>("BTN_Close", FRA_Report);
    BTN_Comment = named<QPushButton>("BTN_Comment", FRA_Report);
    BTN_CopyToClipboard = named<QPushButton>("BTN_CopyToClipboard", FRA_Report);
    connect(BTN_Print, &QPushButton::clicked, this, [this] { BTN_Print_Click(); });
    connect(BTN_Close, &QPushButton::clicked, this, [this] { BTN_Close_Click(); });
    connect(BTN_Comment, &QPushButton::clicked, this, [this] { BTN_Comment_Click(); });
    connect(BTN_CopyToClipboard, &QPushButton::clicked, this, [this] { BTN_CopyToClipboard_Click(); });
    // The window sees every key before its controls do.
    for (QWidget* w : {static_cast<QWidget*>(LST_ParameterList), static_cast<QWidget*>(BTN_Print),
                       static_cast<QWidget*>(BTN_Close), static_cast<QWidget*>(BTN_Comment),
                       static_cast<QWidget*>(BTN_CopyToClipboard), static_cast<QWidget*>(this)})
        w->installEventFilter(this);
}

void FRM_Report::Form_Load()
{
    setWindowTitle(Text(24));
    BTN_Print->setText(Text(95));
    BTN_Close->setText(Text(94));
    BTN_Comment->setText(Text(119));
    BTN_CopyToClipboard->setText(Text(167));
    for (QPushButton* b : {BTN_Print, BTN_Close, BTN_Comment, BTN_CopyToClipboard})
        b->setFont(QApplication::font());
    // Left 0, top 0, 9600 twips wide and as high as the area it lives in.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        const int height = frame->mdiArea() ? frame->mdiArea()->height() : frame->height();
        frame->setGeometry(0, 0, twipsToPixelsX(kWindowWidth, this), height);
    }
    layoutControls();
}

void FRM_Report::layoutControls()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    const double windowHeight = pixelsToTwipsY(frame ? frame->height() : height(), this);
    const double frameHeight = std::max(1200.0, windowHeight - 400);
    const double listHeight = std::max(400.0, windowHeight - 1200);
    FRA_Report->setGeometry(twipsRect(30, 0, kFrameWidth, frameHeight, this));
    LST_ParameterList->setGeometry(twipsRect(120, 120, kListWidth, listHeight, this));
    const double buttonTop = 120 + listHeight + 120;
    double left = 120;
    for (QPushButton* b : {BTN_Print, BTN_Close, BTN_Comment, BTN_CopyToClipboard}) {
        b->setGeometry(twipsRect(left, buttonTop, 1900, 375, this));
        left += 2040;
    }
}

void FRM_Report::Form_Resize()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || m_resizing)
        return;
    if (!(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        const int width = twipsToPixelsX(kWindowWidth, this);
        if (frame->width() != width) {
            m_resizing = true;
            frame->resize(width, frame->height());
            m_resizing = false;
        }
    }
    layoutControls();
}

void FRM_Report::resizeEvent(QResizeEvent* event)
{
    DriveForm::resizeEvent(event);
    Form_Resize();
}

QStringList FRM_Report::lines() const
{
    QStringList result;
    for (int i = 0; i < LST_ParameterList->count(); ++i)
        result << LST_ParameterList->item(i)->text();
    return result;
}

void FRM_Report::BTN_Print_Click()
{
    SUGLOBAL::PrintReportList();
}

void FRM_Report::BTN_Close_Click()
{
    if (DriveForms* forms = DriveForms::current())
        forms->unload(this);
}

void FRM_Report::BTN_Comment_Click()
{
    FRM_Comment dialog(this);
    windows().runModalDialog(dialog);
}

void FRM_Report::BTN_CopyToClipboard_Click()
{
    CopyReportToClipboard();
}

void FRM_Report::CopyReportToClipboard()
{
    QString text;
    for (const QString& line : lines())
        text += line + "\r\n";
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void FRM_Report::Form_KeyDown()
{
    QString text;
    const bool any = !LST_ParameterList->selectedItems().isEmpty();
    for (int i = 0; i < LST_ParameterList->count(); ++i)
        if (!any || LST_ParameterList->item(i)->isSelected())
            text += LST_ParameterList->item(i)->text() + "\n";
    QApplication::clipboard()->setText(text);
}

void FRM_Report::LST_ParameterList_KeyDown()
{
    CopyReportToClipboard();
}

bool FRM_Report::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isCopyKey(static_cast<QKeyEvent*>(event))) {
        Form_KeyDown();
        if (watched == LST_ParameterList)
            LST_ParameterList_KeyDown();
        return true;
    }
    return DriveForm::eventFilter(watched, event);
}

QFont FRM_Comment::dialogFont()
{
    QFont font("Courier New");
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

FRM_Comment::FRM_Comment(QWidget* parent) : QDialog(parent)
{
    setObjectName("FRM_Comment");
    setFont(dialogFont());
    LBL_Comment = named<QLabel>("LBL_Comment", this);
    TXT_Comment = named<QLineEdit>("TXT_Comment", this);
    QFont field("Courier New");
    field.setPointSizeF(9.75);
    field.setBold(true);
    TXT_Comment->setFont(field);
    BTN_OK = named<QPushButton>("BTN_OK", this);
    BTN_Cancel = named<QPushButton>("BTN_Cancel", this);
    LBL_Comment->setGeometry(twipsRect(120, 120, 7155, 255, this));
    TXT_Comment->setGeometry(twipsRect(120, 420, 7155, 345, this));
    BTN_OK->setGeometry(twipsRect(4140, 960, 1455, 375, this));
    BTN_Cancel->setGeometry(twipsRect(5820, 960, 1455, 375, this));
    setFixedSize(twipsToPixelsX(7395, this), twipsToPixelsY(1455, this));
    for (QPushButton* b : {BTN_OK, BTN_Cancel})
        b->setFont(QApplication::font());
    LBL_Comment->setFont(QApplication::font());

    setWindowTitle(Text(101));
    LBL_Comment->setText(Text(100));
    BTN_OK->setText(Text(98));
    BTN_Cancel->setText(Text(92));
    BTN_OK->setDefault(true);
    connect(TXT_Comment, &QLineEdit::textChanged, this, [this] { TXT_Comment_Change(); });
    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    {
        const QSignalBlocker quiet(TXT_Comment);
        TXT_Comment->setText(state().ParameterComment);
    }
    m_acceptedWidth = widthInTwips(TXT_Comment->text());
}

double FRM_Comment::widthInTwips(const QString& text) const
{
    return QFontMetricsF(dialogFont(), this).horizontalAdvance(text) * 1440.0 / logicalDpiX();
}

void FRM_Comment::TXT_Comment_Change()
{
    // Backspaces at the caret until the comment fits the report's header line, or is no wider
    // than the stored comment that was wider already.
    const QSignalBlocker quiet(TXT_Comment);
    const double limit = std::max(6100.0, m_acceptedWidth);
    while (!TXT_Comment->text().isEmpty() && widthInTwips(TXT_Comment->text()) > limit) {
        if (TXT_Comment->cursorPosition() == 0)
            TXT_Comment->setCursorPosition(int(TXT_Comment->text().size()));
        TXT_Comment->backspace();
    }
    m_acceptedWidth = widthInTwips(TXT_Comment->text());
}

void FRM_Comment::BTN_OK_Click()
{
    state().ParameterComment = TXT_Comment->text();
    SUGLOBAL::BuildParameterReport();
    accept();
}

void FRM_Comment::BTN_Cancel_Click()
{
    reject();
}

} // namespace rotavel
