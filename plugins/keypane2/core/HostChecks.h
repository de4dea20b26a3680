#pragma once
// What the host and the other plug-ins ask of the Keypane's stored configuration without showing it:
// bringing it in step with the project (the restore chain, and every Keypane showing a controller
// that changed or went), and rewriting the loop objects' units status images.
//
//     keypane2::CKeypaneContext& kp = ...;     // begun with a Keypane's record
//     keypane2::UpdateKeypaneDatabase(kp);     // load, schedule sources, save
#include "PluginExports.h"
#include "ProjectRecords.h"

namespace keypane2 {

class CKeypaneContext;

// Every object's schedule reference (bySchedPhyIndex, bySchedIndex, bySchedType) derived again; asks
// nothing and always accepts.
int DeriveScheduleSources(CKeypaneContext& kp);

// The Keypane of the context loaded, its schedule references derived and saved; without a callback,
// so the save tells the host nothing. 1 done, 0 when the configuration could not be loaded or the
// project refused the save (why then says so, as a refused store's message does).
int UpdateKeypaneDatabase(CKeypaneContext& kp, QString* why = nullptr);

// The units status image ("stStatus_") of every loop object that carries one, rewritten from its
// device's units at the place where the load found the object, so that an object the load dropped
// keeps its image and nobody else's lands on it. Nothing else changes; the file variables keep their
// changed marks. The model is empty afterwards. 1 done, 0 when the configuration could not be loaded
// or the project refused the images (why then says so).
int UpdateUnitStatusImages(CKeypaneContext& kp, QString* why = nullptr);

// Whether the Keypane's stored device list holds the controller's subnet and node.
bool KeypaneShowsNode(const ControllerData& keypane, int subnet, int node);

// Every Keypane of the controller's network that shows it is updated; a commissioned one is reported
// to the host (callback, state 1) and, when warn is set, the user is told to recommission. A Keypane
// whose update the project refused is told in a box, with why, and neither reported nor warned of.
// 0 when the network has no Keypane, else 1. The context is left on the last Keypane updated.
int CheckIfNodeConfigured(CKeypaneContext& kp, const ControllerData& controller, int units,
                          ControllerChangedCallback callback, bool warn);

} // namespace keypane2
