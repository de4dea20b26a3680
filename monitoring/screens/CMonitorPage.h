#pragma once
// What every page of the monitor sheet shares: Cancel stops the sheet's poll, Help opens the help by
// the sheet's type caption, and the refresh notice that an Apply lets the next refresh skip.
#include "PropertyPage.h"

#include <QRect>
#include <QSize>
#include <QString>

class QLabel;

namespace monitoring {

class CMonitorPage : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    using PropertyPage::PropertyPage;

    void OnCancel() override;
    int OnNotify(int code) override;

protected:
    // The page's window named by its dialog id, in the sheet's font; with a size in layout units, at
    // least that large.
    QWidget* PrepareWindow();
    QWidget* PrepareWindow(const QSize& units);
    // A page that writes nothing: OK stops the poll, Apply only keeps the next refresh quiet.
    void OnOKStoppingPoll();
    bool ApplyNothing();
    // The first page of a run that asks starts the sheet's 30 s poll.
    void StartPollOnce();
    // Shows the status line and paints the page at once, unless the sheet's Apply asked the next
    // refresh to skip it (the request is then used up).
    void ShowRefreshNotice(QLabel* status);
};

// A left-aligned static named by its dialog id, placed in layout units; framed as a value box.
QLabel* MakeStatic(QWidget* parent, int id, const QString& text, const QRect& units, bool framed = false);

} // namespace monitoring
