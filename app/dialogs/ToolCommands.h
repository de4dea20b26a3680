#pragma once
// The frame's Calibrate, Controller Diagnostics and the drives' reset: the controller's plug-in shows
// its calibration, test or reset screen. The monitor, the logs viewer and the point groups: the
// libraries loaded from "CONTROLLERDLLS" for one call. The flow linearisation values, the counters and
// run times, and the training program.
#include <QString>

class CController;
struct ControllerData;

// The record the tool screens and libraries are handed: the controller's network, subnet and node,
// name, Neuron ID and type; every other field 0.
void IdentityRecord(const CController& controller, ControllerData& record);

void ShowCalibrationScreen(QString controllerName);
void ShowControllerDiagnostics(QString controllerName);
// The reset screen of a Variable Frequency Drive, resp. a TK Variable Frequency Converter.
void ShowDriveResetScreen(QString controllerName);
void ShowTKDriveResetScreen(QString controllerName);
// The logs and alarms viewer for the named controller of the open network; a name it does not know
// (or none) opens it for the whole network.
void ShowAlarmsAndLogs(QString controllerName);

// The monitor of the project's current controller: a VN36C must pass its version gate, and only the
// monitored types are handed to the monitoring library.
void ShowMonitor();
// The network-group library on the open network: an empty name for a new group; with a name, mode 1
// edits the group and 2 monitors it.
void ShowPointGroups(QString pointGroupName, int mode);
// Deletes the point group of the open network when the user agrees, then re-reads the tree's groups.
void DeletePointGroup(const QString& pointGroupName);
// Re-reads the open network's point groups into the tree, a second after they changed.
void RefreshPointGroups();
// The VAV II plug-in's flow linearisation values of the project's current controller, once its device
// has answered a status query.
void ViewFlowSensorValues();
// The counters and run times of the project's current controller; a VN36C reached from the network
// view passes its version gate first. True when the screen or dialog was opened.
bool ResetCountersAndRuntimes(bool vn36cVersionGate);
// The same for the controller, which stays as the project's current controller was.
bool ResetCountersAndRuntimes(CController& controller, bool vn36cVersionGate);
// Whether the counters of a controller of that type can be reset here (its screen or dialog exists).
bool CountersResettable(int controllerType);
// Starts the training program of the install folder's "Training" subfolder with the package there as
// its argument; false when it could not be started.
bool StartTrainingPackage(QString program, QString package);
// The training program's file name: a setting of the installation.
QString TrainingProgram();
