#pragma once
// What the end-to-end tests prove of a simulated device after the program commissioned it: the device
// holds the project. In process the device itself is read; over UDP what lonsim's dump tells of it
// (DeviceFromDump; PluginTest's forms pick the site's device of the record by its Neuron ID).
//
//     plugintest::ExpectDeviceHoldsTheProject(Db(), Record("FCU_1"), *Devices().device("FCU"));
//     ExpectDeviceFileHoldsTheProject(Record("M5100_1"), 1);      // inside a PluginTest
//     plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, {"Analog_Input_Config"});
#include "Device.h"
#include "PluginExports.h"

#include <QStringList>

#include <memory>
#include <string>

class CController;
class CCorvexProjectDatabase;

namespace plugintest {

// The device of a lonsim state dump, as far as the dump tells it (its state, domain and address
// tables, NVs, LonMark files and memory files); null when the dump has no device of that name.
std::unique_ptr<lonsim::Device> DeviceFromDump(const std::string& dump, const std::string& name);
// The name the dump gives the device of that Neuron ID (letter case ignored); empty when none.
std::string DeviceNameInDump(const std::string& dump, const QString& neuronId);

// What the project says of the controller besides its images: commissioned (state 2) with nothing
// marked changed since, or as it stands (a device screen that wrote the device and the project since
// leaves its image marked for the next run).
enum class ProjectMarks { Commissioned, AsTheyStand };

// The controller commissioned onto the device: configured and on line; its domain and address tables
// and every NV's selector as the project holds them (an unbound NV at its own selector, unbound);
// each configuration NV the project's image; the in-use lock released; and the project's marks.
void ExpectDeviceHoldsTheProject(CCorvexProjectDatabase& db, const ControllerData& record, lonsim::Device& device,
                                 ProjectMarks marks = ProjectMarks::Commissioned);

// One file of the controller on the device against the project's, byte for byte, from the device
// offset the catalogue's file map gives (where the file's first file variable lies), as long as its
// file variables. A file the model's download writes whole (the table of models' whole files) is the
// project's as the download reads it (GetDataFromProjDBSForFileIndexX); of any other, the downloadable
// file variables' images count, each at its place (the device keeps its own values in the others). A
// file of memory-file variables is the device's memory file of that index, any other its LonMark file.
void ExpectDeviceFileHoldsTheProject(CCorvexProjectDatabase& db, const ControllerData& record, int fileIndex,
                                     lonsim::Device& device);

// An upload of the controller after its commission brings its file variables back as the project
// held them. Each file variable named is blanked in the project first (zeros at its length), so that
// only the upload can bring it back; without names every file variable of the controller is compared
// and none blanked. The upload succeeds (its messages shown when it does not).
void ExpectUploadBringsBack(CCorvexProjectDatabase& db, CController& controller, const QStringList& fileVariables = {});

} // namespace plugintest
