#pragma once
// The frame's Connect, Disconnect and Communication Settings commands. While Connect runs the frame is
// busy: its tree and toolbars are disabled, it refuses to close, and the network view keeps its tab.
#include <functional>

class CMainFrame;
class QDialog;
class QWidget;

// 1 when the network went on line.
int ConnectNetwork(CMainFrame* frame);
void DisconnectNetwork(CMainFrame* frame);
// Opens the settings dialog without connecting; its result is ignored.
void ShowCommunicationSettings();

// The connection-in-progress flag of the frame.
bool IsConnectionInProgress(const CMainFrame* frame);
void SetConnectionInProgress(CMainFrame* frame, bool busy);

// The progress window of a connection attempt (dialog 376), while one is shown.
QWidget* ConnectionProgressWindow(const CMainFrame* frame);
