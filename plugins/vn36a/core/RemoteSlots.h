#pragma once
// A point of a page that may be another controller's (a remote point): its code and text as the page
// edits them and as they were last stored, and the two steps every page runs when it is accepted:
// the points that changed or went are released, then the new ones assigned. A refused assignment
// leaves the slot without a remote point (code 0) and answers false; the caller tells the user once.
//
//     for (RemoteSlot& slot : slots) ReleaseIfChanged(slot, use);
//     bool all = true;
//     for (RemoteSlot& slot : slots) all = AssignIfChanged(slot, use) && all;
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vn36a {

struct RemoteSlot {
    std::uint16_t code = 0;       // the point code as edited
    std::uint16_t loadedCode = 0; // as last stored
    std::uint8_t remote = 0;
    QString text;       // "controller:point" as edited
    QString loadedText; // as last stored
    bool detailsLoaded = false;
};

// What the remote-point class is told of a use: its key, point type and keyword.
struct RemoteUse {
    QString key;
    int pointKind = 0;
    QString keyword;
};

// A slot without its flag loses its text; a stored point whose text changed or went is released.
void ReleaseIfChanged(RemoteSlot& slot, const RemoteUse& use);
// A flagged slot with a new text is assigned; an unchanged or empty one takes back its stored code.
// False when the assignment was refused (the slot's stored code and text then cleared). Inside a store
// that is refused, both leave the slot as it was (StoreUndo.h): the next store sets it up again.
bool AssignIfChanged(RemoteSlot& slot, const RemoteUse& use);
// The one message of an accept: the page's text, then each refused point's text on its own line.
QString RefusedMessage(const QString& text, const QStringList& refused);
// The slot's stored remote point looked up once (the first time it is shown); true when it has one.
bool LoadRemoteSlot(RemoteSlot& slot, const RemoteUse& use);

} // namespace vn36a
