#pragma once
// One device on the wire, addressed by its Neuron ID over the process's one connection (the kit's
// channel, a router over UDP, the Tidewire driver or a VN36B: whatever CCommunication reaches), for
// the calibration, test, diagnosis and monitoring screens. Values are decoded with the catalogue of
// the device's model; every operation is synchronous and gives nothing or false when the device does
// not answer or refuses. Nothing is shown except by QueryStatusOrTell.
//
//     pluginkit::CDeviceAccess device(context.Controller());
//     if (!device.QueryStatusOrTell())
//         return;
//     std::optional<pluginkit::CConfigImage> io = device.FetchImage("nvoIO");
//     if (io)
//         temperature = io->Scaled("space_temp");
//     device.UpdateNV("nviManual", manual);  // the selector fetched, then an acknowledged update
#include "CConfigImage.h"
#include "CEchelonBusAddress.h"
#include "ProjectRecords.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace pluginkit {

class CDeviceAccess {
public:
    CDeviceAccess(const QString& neuronId, int controllerType);
    explicit CDeviceAccess(const ControllerData& controller);

    int ControllerType() const { return m_nType; }
    CEchelonBusAddress& Address() { return m_address; }

    // The node's status bytes (byte 11 is the node state); nothing when it
    // does not answer.
    std::optional<QByteArray> QueryStatus();
    // The status query; when the node does not answer, the message (the communication library's
    // standard one unless given) in an OK box, and false.
    bool QueryStatusOrTell();
    bool QueryStatusOrTell(const QString& message);

    // The value of the NV of that index (or the catalogue's index of that name) as the device sent
    // it (its length the reply's).
    std::optional<QByteArray> FetchNV(int nvIndex);
    std::optional<QByteArray> FetchNV(const QString& nvName);
    // The NV fetched by the catalogue's index of its name, or by index and decoded with the layout
    // of that name.
    std::optional<CConfigImage> FetchImage(const QString& nvName);
    std::optional<CConfigImage> FetchImage(int nvIndex, const QString& nvName);
    // The NV fetched by name and decoded, only when the reply is as long as the catalogue's NV: a reply
    // of another length is another NV's (or another program's), never read as this one.
    std::optional<CConfigImage> FetchCatalogueImage(const QString& nvName);
    // A float field of that fetch; nothing, after the failure text in an OK box, when the device does
    // not answer, its reply is not the NV's length or the NV has no such field.
    std::optional<float> FetchFloatOrTell(const QString& nvName, const QString& field, const QString& failure);
    // A signed word field of the NV fetched by name; nothing, after the failure text in an OK box,
    // when the device does not answer.
    std::optional<int> FetchSignedWordOrTell(const QString& nvName, const QString& field, const QString& failure);
    // The NV's selector, as the device's configuration entry of it holds it.
    std::optional<std::uint16_t> FetchSelector(int nvIndex);
    // An acknowledged NV update of the bytes to the selector.
    bool UpdateSelector(std::uint16_t selector, const QByteArray& data);
    // The selector of the NV of that index (or name) fetched, then the update.
    bool UpdateNV(int nvIndex, const QByteArray& data);
    bool UpdateNV(const QString& nvName, const QByteArray& data);
    // The image's bytes to the NV of its name, as long as the catalogue says it is.
    bool UpdateNV(const CConfigImage& image);
    // UpdateNV by name, telling in an OK box which step failed: selectorFailed when the selector
    // could not be fetched (or the catalogue has no such NV), updateFailed when the update was not
    // taken. False then.
    bool UpdateNVOrTell(const QString& nvName, const QByteArray& data, const QString& selectorFailed,
                        const QString& updateFailed);
    // The same with the image's bytes, as long as the catalogue says the NV is; an image shorter than
    // that is not sent (updateFailed).
    bool UpdateNVOrTell(const CConfigImage& image, const QString& selectorFailed, const QString& updateFailed);

    // Bytes of a memory file of the device, found through its file directory (the NV of that index).
    std::optional<QByteArray> ReadMemoryFile(int fileIndex, int offset, int length, int directoryNv = kDirectoryNv);
    bool WriteMemoryFile(int fileIndex, int offset, const QByteArray& data, int directoryNv = kDirectoryNv);
    // A file variable between the device's memory files and an image, at the place the catalogue
    // gives it (file index, offset, length).
    std::optional<CConfigImage> ReadFileVariable(const QString& fvName, int directoryNv = kDirectoryNv);
    bool WriteFileVariable(const CConfigImage& image, int directoryNv = kDirectoryNv);

    // A file variable by LON file transfer, through the file-transfer NVs of the type's catalogue,
    // at the place the catalogue gives it for the program version (empty: the entry for any); the
    // in-use NV is read first for another tool's mark, and the transfer's claim is left in it. 1 done,
    // 0 failed, -1 another tool holds the device; nothing, with no transfer tried, when the catalogue
    // has no file-transfer NVs for the type or does not place the file variable.
    std::optional<int> TransferFileVariableIn(const QString& fvName, QByteArray& bytes,
                                              const QString& version = {});
    std::optional<int> TransferFileVariableOut(const QString& fvName, const QByteArray& bytes);

    // The device's program version: bytes 4 and 5 of its NV 5 as "%d.%d" ("2.4"); nothing when the
    // device does not answer.
    std::optional<QString> DeviceVersion();

    // The device's in-use NV ("nviInUse" of the type's catalogue) set to the value, high byte first.
    bool SetInUse(std::uint16_t value);
    // Its value, high byte first; nothing when the device does not answer or the type has none.
    std::optional<std::uint16_t> FetchInUse();
    // The file-variable reads below end at once, with no file request, when the in-use NV holds
    // another tool's marker, and leave the marker as it is; a read that ran gives the in-use NV back
    // whatever its outcome.
    struct FileVariableRead {
        // NoVersion: the device did not give its program version.
        enum Outcome { Read, NotInCatalogue, HeldByAnotherTool, Failed, NoVersion };
        Outcome outcome = NotInCatalogue;
        bool released = false; // the in-use NV was given back
        QByteArray bytes;
    };
    // Up to attempts transfers at the place for any version, then the in-use NV set to 0.
    FileVariableRead ReadFileVariableReleasingInUse(const QString& fvName, int attempts = 3);
    // A file variable read by file transfer at the catalogue's place for the device's own program
    // version, as the configuration and log screens read one: up to three attempts, one over the
    // VN36B back-end (the VN36B repeats the transfer itself). The in-use NV then holds again what it
    // held before the read: free, or the claim of a run of ours that reads inside it.
    FileVariableRead ReadFileVariableOfDevice(const QString& fvName);

    // What a read that gives nothing tells, a text an outcome; an empty text tells nothing. shortImage
    // is given the bytes the device sent and the catalogue's length. With silentNode the node's
    // status is asked once the file's place is known, before any claim or transfer, and a node that
    // does not answer is told that. The texts go to tell, or to an OK box when it is empty.
    struct ReadMessages {
        QString heldByAnotherTool;
        QString failed;
        std::function<QString(int sent, int length)> shortImage;
        QString noVersion;
        QString notInCatalogue;
        QString silentNode;
        std::function<void(const QString& text)> tell;
    };
    // ReadFileVariableOfDevice's read, its outcome told: the version asked once, the in-use claim taken
    // and given back there whatever the outcome. The file variable's image as the device sent it (a
    // log, the run-time meters); nothing when it could not be read.
    std::optional<QByteArray> FetchFileImageOrTell(const QString& fvName, const ReadMessages& messages);
    // The same decoded in the catalogue's layout of the file variable and exactly its length: a longer
    // reply is cut to it, a shorter one is told as shortImage and gives nothing.
    std::optional<CConfigImage> ReadFileVariableOrTell(const QString& fvName, const ReadMessages& messages);

    // The project's copy of the controller's configuration is the one in the device: the controller
    // is commissioned (Config_State 2) and the stamps "Time1" to "Time4" of its "nciApplVer" are the
    // same in the project and in the device (a stamp the catalogue lacks matches nothing). Nothing
    // when the device does not answer.
    std::optional<bool> IsProjectCopyCurrent(const ControllerData& controller);

    // The image of nciDeviceName for a controller name: 18 bytes, the name's characters, one zero
    // byte when it is shorter, blanks to the end.
    static QByteArray DeviceNameImage(const QString& name);

    // The index of the file-directory NV the devices keep their memory files in.
    static constexpr int kDirectoryNv = 2;

    // Where the catalogue of the device's model puts a file variable; nothing when it does not list it.
    struct FilePlace {
        int fileIndex = 0;
        int offset = 0;
        int length = 0;
    };
    std::optional<FilePlace> PlaceOf(const QString& fvName) const { return PlaceOf(fvName, QString()); }
    // The place for one program version of the model ("2.4"; empty: the entry for any version).
    std::optional<FilePlace> PlaceOf(const QString& fvName, const QString& version) const;
    struct TransferNvs {
        short request = 0, position = 0, status = 0;
    };
    std::optional<TransferNvs> TransferNvsOf() const;

private:
    // giveBack: the in-use NV's value after the read; none: what it held before.
    FileVariableRead ReadWithAttempts(const QString& fvName, const QString& version, int attempts,
                                      std::optional<std::uint16_t> giveBack);
    // The attempts a read of the device's own version makes over the connection's back-end.
    static int DeviceReadAttempts();

    CEchelonBusAddress m_address;
    int m_nType = 0;
};

} // namespace pluginkit
