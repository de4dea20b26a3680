#include "CCommandButton.h"

namespace pluginkit {

CCommandButton::CCommandButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CCommandButton::Click);
}

void CCommandButton::SetBackColor(std::uint32_t colour)
{
    m_backColour = colour;
    if (colour & 0x80000000u) {
        setStyleSheet({});
        return;
    }
    const int red = int(colour & 0xFF), green = int((colour >> 8) & 0xFF), blue = int((colour >> 16) & 0xFF);
    setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(%1, %2, %3); border: 1px solid palette(dark); "
                                 "padding: 2px 6px; } QPushButton:pressed { border-style: inset; }")
                      .arg(red)
                      .arg(green)
                      .arg(blue));
}

} // namespace pluginkit
