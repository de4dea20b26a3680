#pragma once
// The frame's Calibrate, Controller Diagnostics and the drives' reset: the controller's plug-in shows
// its calibration, test or reset screen.
#include <QString>

void ShowCalibrationScreen(QString controllerName);
void ShowControllerDiagnostics(QString controllerName);
// The reset screen of a Variable Frequency Drive, resp. a TK Variable Frequency Converter.
void ShowDriveResetScreen(QString controllerName);
void ShowTKDriveResetScreen(QString controllerName);
// The logs and alarms viewer for the named controller of the open network; a name it does not know
// (or none) opens it for the whole network.
void ShowAlarmsAndLogs(QString controllerName);
