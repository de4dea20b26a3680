#pragma once
// What a long operation of the model tells the window while it runs: the status bar's pane texts
// (pane 0 progress, pane 1 "ONLINE" / "OFFLINE"), the operation and step texts drawn on the bar, and
// the wait cursor. Every call does nothing by default.
#include <QString>

class IProgressObserver {
public:
    virtual ~IProgressObserver() = default;

    virtual void SetPaneText(int /*pane*/, const QString& /*text*/) {}
    virtual void OperationText(const QString& /*text*/) {}
    virtual void StepText(const QString& /*text*/) {}
    // The progress control of a long copy: made, started for a number of steps, moved, taken away.
    virtual void CreateProgress() {}
    virtual void BeginProgress(int /*steps*/) {}
    virtual void SetProgressPos(int /*position*/) {}
    virtual void RemoveProgress() {}
    // Nested: the cursor is back once every BeginWait has had its EndWait.
    virtual void BeginWait() {}
    virtual void EndWait() {}
};
