#include "FRM_Message.h"

#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace rotavel {

namespace {
constexpr int kClientWidth = 5235;
constexpr int kClientHeight = 1950;
constexpr int kButtonTop = 1440;
} // namespace

FRM_Message::FRM_Message(QWidget* owner) : QDialog(nullptr), m_owner(owner)
{
    setObjectName("FRM_Message");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    IMG_Exclamation = new QLabel(this);
    IMG_Exclamation->setObjectName("IMG_Exclamation");
    IMG_Exclamation->setGeometry(twipsRect(180, 240, 540, 510, this));
    const int iconSize = std::min(IMG_Exclamation->width(), IMG_Exclamation->height());
    IMG_Exclamation->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));

    LBL_Message = new QLabel(this);
    LBL_Message->setObjectName("LBL_Message");
    LBL_Message->setGeometry(twipsRect(900, 120, 4155, 1215, this));
    LBL_Message->setWordWrap(true);
    LBL_Message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LBL_Message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    BTN_Yes = makeButton("BTN_Yes", 103, 360, AnswerYes);
    BTN_No = makeButton("BTN_No", 104, 1920, AnswerNo);
    BTN_OK = makeButton("BTN_OK", 98, 1920, AnswerOk);
    BTN_Cancel = makeButton("BTN_Cancel", 92, 3480, AnswerCancel);
    setFixedSize(twipsToPixelsX(kClientWidth, this), twipsToPixelsY(kClientHeight, this));
}

QPushButton* FRM_Message::makeButton(const char* name, int textNumber, int left, int answer)
{
    auto* button = new QPushButton(SUGLOBAL::Text(textNumber), this);
    button->setObjectName(name);
    button->setGeometry(twipsRect(left, kButtonTop, 1395, 375, this));
    connect(button, &QPushButton::clicked, this, [this, answer] {
        m_answer = answer;
        accept();
    });
    return button;
}

void FRM_Message::arrange(const MessageBoxRequest& request)
{
    setWindowTitle(request.caption);
    LBL_Message->setText(request.text);

    struct Place {
        int ok, cancel, yes, no; // left in twips, or -1 for hidden
    };
    Place place{1920, -1, -1, -1};
    switch (request.buttons) {
    case OkCancel: place = {1200, 2700, -1, -1}; break;
    case YesNoCancel: place = {-1, 3480, 360, 1920}; break;
    case YesNo: place = {-1, -1, 1200, 2700}; break;
    default: break;
    }

    // A text longer than the label area makes the box taller instead of being cut off.
    const int labelHeight = twipsToPixelsY(1215, this);
    const int needed = LBL_Message->heightForWidth(LBL_Message->width());
    const int extra = std::max(0, needed - labelHeight);
    LBL_Message->resize(LBL_Message->width(), labelHeight + extra);
    const int buttonTop = twipsToPixelsY(kButtonTop, this) + extra;
    auto setPlace = [&](QPushButton* button, int left) {
        button->setVisible(left >= 0);
        if (left >= 0)
            button->move(twipsToPixelsX(left, this), buttonTop);
    };
    setPlace(BTN_OK, place.ok);
    setPlace(BTN_Cancel, place.cancel);
    setPlace(BTN_Yes, place.yes);
    setPlace(BTN_No, place.no);
    setFixedSize(twipsToPixelsX(kClientWidth, this), twipsToPixelsY(kClientHeight, this) + extra);

    for (QPushButton* button : {BTN_OK, BTN_Yes})
        if (button->isVisible()) {
            button->setDefault(true);
            break;
        }

    if (m_owner) {
        const QRect frame = m_owner->frameGeometry();
        move(frame.left() + (frame.width() - width()) / 2, frame.top() + (frame.height() - height()) / 2);
    }
}

int FRM_Message::present(const MessageBoxRequest& request, QWidget* owner)
{
    FRM_Message box(owner);
    box.arrange(request);
    box.exec();
    return box.answer();
}

} // namespace rotavel
