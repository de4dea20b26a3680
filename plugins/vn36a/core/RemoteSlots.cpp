/*
 * Carries a page's remote-point edits to the project by comparing what the slot shows with what
 * was last stored. Release has to run before assign: a successful assign overwrites the stored
 * code and text, after which release would see no change and leave the old point set up. Both
 * register the slot for restoring before they touch it.
 */
#include "RemoteSlots.h"

#include "RemotePoints.h"
#include "StoreUndo.h"

namespace vn36a {

void ReleaseIfChanged(RemoteSlot& slot, const RemoteUse& use)
{
    // What the slot takes for stored goes back with a refused store, which kept nothing of this.
    pluginkit::RestoreIfRefused(slot);
    if (!slot.remote)
        slot.text.clear();
    if (slot.text == slot.loadedText || slot.loadedText.isEmpty())
        return;
    // The stored code and text identify what was set up; the edited ones may already name another
    // point.
    CHmrRemotePoints().UnassignRemotePoint(slot.loadedCode, slot.loadedText, use.key, use.pointKind, use.keyword);
}

bool AssignIfChanged(RemoteSlot& slot, const RemoteUse& use)
{
    pluginkit::RestoreIfRefused(slot);
    if (!slot.remote) {
        slot.loadedText.clear();
        return true;
    }
    if (slot.text.isEmpty() || slot.text == slot.loadedText) {
        slot.code = slot.loadedCode;
        return true;
    }
    std::uint16_t code = slot.code;
    if (CHmrRemotePoints().AssignRemotePoint(slot.text, use.key, code, use.pointKind, use.keyword)) {
        slot.code = code;
        slot.loadedCode = code;
        slot.loadedText = slot.text;
        return true;
    }
    // The edited text stays, so it still differs from the now empty stored text and the next
    // accept tries it again.
    slot.code = 0;
    slot.loadedCode = 0;
    slot.loadedText.clear();
    return false;
}

QString RefusedMessage(const QString& text, const QStringList& refused)
{
    return refused.isEmpty() ? text : text + QLatin1Char('\n') + refused.join(QLatin1Char('\n'));
}

bool LoadRemoteSlot(RemoteSlot& slot, const RemoteUse& use)
{
    if (slot.detailsLoaded)
        return slot.remote != 0;
    // Set before the lookup, so a slot without a remote point is not looked up again either.
    slot.detailsLoaded = true;
    QString text;
    std::uint16_t code = slot.code;
    const bool found = CHmrRemotePoints().GetRemotePointText(code, use.key, text, use.keyword) != 0;
    // Taken back even when nothing was found, because the lookup may have set the code to 0.
    slot.code = code;
    if (found) {
        slot.remote = 1;
        slot.text = slot.loadedText = text;
        return true;
    }
    slot.remote = 0;
    slot.text.clear();
    slot.loadedText.clear();
    return false;
}

} // namespace vn36a
