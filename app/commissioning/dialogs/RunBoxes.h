#pragma once
// The boxes of a run on one controller or device, as the commissioning dialogs show them.
#include "MessageBox.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace runboxes {

// While it lives, a box that can only be acknowledged never stops the run: its text is kept (each
// text once) for what the dialog shows of the controller. A question is still asked; a notice of the
// whole program is shown, ending with the controller's name and what its run said so far, as the
// engines' texts alone do not say which controller it came with or what failed.
class Scope {
public:
    // kept: what the run said so far; it must outlive the scope.
    Scope(const QString& name, QStringList& kept);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    std::shared_ptr<platform::MessageHandler> m_previous;
};

} // namespace runboxes
