#pragma once
// The frame's Calibrate and Controller Diagnostics: the controller's plug-in shows its calibration or
// test screen.
#include <QString>

class CController;

void ShowCalibrationScreen(QString controllerName);
void ShowControllerDiagnostics(QString controllerName);
// Reads the application version NV (index 5) of the device: its fifth and sixth bytes as "%d.%d".
int ReadApplicationVersion(const CController& controller, QString& version);
