#pragma once
// The frame's Calibrate and Controller Diagnostics: the controller's plug-in shows its calibration or
// test screen.
#include <QString>

void ShowCalibrationScreen(QString controllerName);
void ShowControllerDiagnostics(QString controllerName);
