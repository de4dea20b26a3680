#pragma once
// The forms command button that dialogs host by its class id: a push button with a caption, a
// background colour and an enabled state set as properties, and a Click event. Created by class id
// (ControlRegistrations.cpp) or directly.
//
//     auto* block = qobject_cast<pluginkit::CCommandButton*>(
//         platform::createControl(QLatin1String(pluginkit::CommandButtonClassId), page));
//     block->SetCaption("ACDO1");
//     block->SetBackColor(pluginkit::OleColour(255, 255, 255));    // in use
//     block->SetBackColor(pluginkit::kButtonFaceColour);          // not in use
//     connect(block, &pluginkit::CCommandButton::Click, page, ...);
#include <QPushButton>
#include <QString>

#include <cstdint>

namespace pluginkit {

inline constexpr const char* CommandButtonClassId = "{D7053240-CE69-11CD-A777-00DD01143C57}";

namespace commandbuttondispid {
inline constexpr int BackColor = -501;
inline constexpr int Enabled = -514;
inline constexpr int Caption = -518;
} // namespace commandbuttondispid

// A colour as the hosted controls take it: 0x00BBGGRR, or a system colour (0x80000000 and its index).
constexpr std::uint32_t OleColour(int red, int green, int blue)
{
    return std::uint32_t(red & 0xFF) | (std::uint32_t(green & 0xFF) << 8) | (std::uint32_t(blue & 0xFF) << 16);
}
inline constexpr std::uint32_t kButtonFaceColour = 0x8000000F;

class CCommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CCommandButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { setText(caption); }
    QString GetCaption() const { return text(); }
    // A system colour shows as the desktop's own button face.
    void SetBackColor(std::uint32_t colour);
    std::uint32_t GetBackColor() const { return m_backColour; }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    bool GetEnabled() const { return isEnabled(); }

signals:
    void Click();

private:
    std::uint32_t m_backColour = kButtonFaceColour;
};

} // namespace pluginkit
