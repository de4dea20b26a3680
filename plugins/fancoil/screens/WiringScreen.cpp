/*
 * Shows the module's terminals as a picture of a numbered block with a text label beside each
 * lead. Everything is made once in OnInitDialog from the variant's terminal list, and LeadY gives
 * both the drawn leads and the labels their heights, so the two stay in line. The page derives
 * from PropertyPage directly and not from FamilyPage, so its commands do not touch the modified
 * flag.
 */
#include "ConfigPages.h"

#include "DialogUnits.h"
#include "Help.h"
#include "ScreenHelpers.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace fancoil {

namespace {

const QColor kGrey(192, 192, 192);
constexpr QSize kBitmapSize(229, 343);
// The box is centred in the 229 by 343 picture: 56 pixels remain on either side for the leads, and
// 8 above and below.
constexpr int kBoxTop = 8, kBoxBottom = 335, kBoxLeft = 56, kBoxRight = 173;

// The height of terminal n of count down one edge of the picture.
int LeadY(int n, int count)
{
    // The half step centres each lead in its share of the edge, away from the corners. With 10
    // terminals the share is 32.7 pixels, so the first lead is at 8 + 16 = 24 and the last at 8 +
    // 310 = 318.
    return kBoxTop + int((n + 0.5) * (kBoxBottom - kBoxTop) / count);
}

// The terminal block: a white box on light grey with numbered leads down both edges.
QPixmap TerminalBlock(int leftCount, int rightCount)
{
    QPixmap pixmap(kBitmapSize);
    pixmap.fill(kGrey);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(kBoxLeft, kBoxTop, kBoxRight - kBoxLeft, kBoxBottom - kBoxTop));
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    // The number runs on from the left edge to the right: with 10 terminals on the left, the right
    // edge starts at 11. Numbers have two digits, as in 01.
    int number = 1;
    const auto lead = [&](int y, bool left) {
        const QString text = QStringLiteral("%1").arg(number++, 2, 10, QLatin1Char('0'));
        if (left) {
            p.drawLine(0, y, kBoxLeft, y);
            p.drawText(QRect(kBoxLeft + 4, y - 7, 24, 14), Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            p.drawLine(kBoxRight, y, kBitmapSize.width(), y);
            // Starting 28 pixels inside the edge with a width of 24 leaves the same 4 pixel gap to
            // the box as on the left.
            p.drawText(QRect(kBoxRight - 28, y - 7, 24, 14), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    };
    for (int n = 0; n < leftCount; ++n)
        lead(LeadY(n, leftCount), true);
    for (int n = 0; n < rightCount; ++n)
        lead(LeadY(n, rightCount), false);
    return pixmap;
}

} // namespace

// The variant must list a wiring page, as its entry is dereferenced for the id and the title.
WiringScreen::WiringScreen(FamilySheet& sheet)
    : PropertyPage(sheet.Context().variant().Page(PageKind::Wiring)->dialogId,
                   QString::fromLatin1(sheet.Context().variant().Page(PageKind::Wiring)->title)),
      m_sheet(sheet)
{
    SetHasHelp(true);
}

bool WiringScreen::OnInitDialog()
{
    const Variant& v = m_sheet.Context().variant();
    QWidget* window = Window();
    const int total = int(v.terminals.size());
    // The terminal list holds the left edge first and then the right, so leftTerminals must not be
    // greater than the size of the list.
    const int left = v.leftTerminals, right = total - left;
    // The FCU's picture stands at (97, 7) dialog units, the others' at (86, 8).
    const QPoint origin = pluginkit::DialogUnitsToPixels(window->font(), v.hasFan ? QRect(97, 7, 0, 0)
                                                                                    : QRect(86, 8, 0, 0))
                              .topLeft();
    // Set before the labels are placed, because the width of the right-hand labels is worked out
    // from this minimum width.
    window->setMinimumSize(pluginkit::DialogUnitsToPixels(
        window->font(), v.hasFan ? QSize(337, 236) : QSize(342, 241)));
    window->setAutoFillBackground(true);

    auto* picture = pluginkit::Named(new QLabel(window), v.wiringBitmap);
    picture->setPixmap(TerminalBlock(left, right));
    picture->setGeometry(QRect(origin, kBitmapSize));

    const int height = window->fontMetrics().height() + 2;
    const int leftWidth = origin.x() - 2;
    const int rightX = origin.x() + kBitmapSize.width() + 2;
    const int rightWidth = window->minimumWidth() - rightX;
    for (int n = 0; n < total; ++n) {
        const bool onLeft = n < left;
        const char* text = v.terminals[size_t(n)];
        // A terminal without connection shows a dashed line.
        auto* label = new QLabel(*text ? QString::fromLatin1(text) : QStringLiteral("- - - - - - - -"), window);
        label->setObjectName(QStringLiteral("terminal%1").arg(n + 1, 2, 10, QLatin1Char('0')));
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
        colours.setColor(QPalette::Window, kGrey);
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        // The label is moved up by half its height so that its middle meets the lead. On the right
        // the count starts again at n - left.
        const int y = origin.y() + (onLeft ? LeadY(n, left) : LeadY(n - left, right)) - height / 2;
        if (onLeft) {
            // Aligned towards the picture, so that the text ends next to its lead, with a gap of 2
            // pixels.
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setGeometry(0, y, leftWidth, height);
        } else {
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setGeometry(rightX, y, rightWidth, height);
        }
    }
    return PropertyPage::OnInitDialog();
}

// Reached from the help command and from the help notification alike.
void WiringScreen::OpenHelp()
{
    const FamilyContext& context = m_sheet.Context();
    platform::showHelp(context.HelpFilePath(), context.Text(S::HelpWiring));
}

bool WiringScreen::OnCommand(int id, int code)
{
    if (id == pluginkit::ID_HELP)
        OpenHelp();
    return PropertyPage::OnCommand(id, code);
}

int WiringScreen::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP) {
        OpenHelp();
        return 0;
    }
    return PropertyPage::OnNotify(code);
}

long WiringScreen::OnUserMessage(int message, long wParam, long lParam)
{
    // F1 is answered but opens nothing on this page; help comes from the Help button.
    if (message == WM_PAGEHELP)
        return 1;
    return PropertyPage::OnUserMessage(message, wParam, lParam);
}

} // namespace fancoil
