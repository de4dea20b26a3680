/*
 * Compares a device with the project database in gtest expectations, and builds such a device from
 * lonsim's text dump when the real one is out of reach. The dump is read line by line into a
 * lonsim::Device, which the checks then take like a simulated device held in memory. The checks
 * ask the project for its tables and images and compare them with the device's bytes, mostly as
 * hex text so that a failure can be read. An ASSERT leaves only the function it stands in, so a
 * caller goes on after a check has failed.
 */
#include "DeviceProofs.h"

#include "CAddressTableEntry.h"
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "CDomainTableEntry.h"
#include "CNVUtility.h"
#include "ControllerModels.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace plugintest {

namespace {

// The value after "key=" in a dump line; empty when the line has none.
std::string Field(const std::string& line, const std::string& key)
{
    // The space in front of the key keeps it from matching the tail of a longer key, so a key at
    // the very start of the line is not found.
    const std::size_t at = line.find(' ' + key + '=');
    if (at == std::string::npos)
        return {};
    // Skips the space, the key and the equals sign: for "state" the value starts seven characters
    // after the space.
    const std::size_t from = at + key.size() + 2;
    // For the last field of a line the inner find gives npos; the count is then larger than the
    // rest, and substr stops at the line's end.
    return line.substr(from, line.find(' ', from) - from);
}

// Text that does not parse as hex counts as no bytes, so a caller cannot tell it from an empty
// field.
lonproto::Bytes HexOrNothing(const std::string& text)
{
    const std::optional<lonproto::Bytes> bytes = lonproto::parseHex(text);
    return bytes ? *bytes : lonproto::Bytes{};
}

} // namespace

// Lines count only between the "device" line of the wanted name and the next "device" line. The
// object is made at that first line, so it exists whenever inDevice is true; should the name come
// twice, the later one replaces the earlier.
std::unique_ptr<lonsim::Device> DeviceFromDump(const std::string& dump, const std::string& name)
{
    std::unique_ptr<lonsim::Device> device;
    std::istringstream lines(dump);
    std::string line;
    bool inDevice = false;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "device") {
            std::string deviceName;
            words >> deviceName;
            inDevice = deviceName == name;
            if (inDevice) {
                device = std::make_unique<lonsim::Device>();
                device->name = deviceName;
                // Without a state field the device keeps the state it was constructed with.
                if (const std::string state = Field(line, "state"); !state.empty())
                    device->state = std::uint8_t(std::stoi(state));
            }
            continue;
        }
        if (!inDevice)
            continue;
        int index = 0;
        std::string rest;
        if (word == "domain") {
            words >> index >> rest;
            device->domains[std::size_t(index)] = lonproto::DomainEntry::fromBytes(HexOrNothing(rest).data());
        } else if (word == "address") {
            words >> index >> rest;
            const lonproto::Bytes bytes = HexOrNothing(rest);
            std::copy(bytes.begin(), bytes.end(), device->addressTable[std::size_t(index)].begin());
        } else if (word == "nv") {
            std::string nvName, config, value;
            words >> index >> nvName >> config >> value;
            // Cuts off six characters, the length of "value=". The NV's size is not read from the
            // dump but is the number of bytes in its value: "value=0A0B" makes an NV of two bytes.
            const lonproto::Bytes bytes = HexOrNothing(value.substr(6));
            lonproto::NvEntry& nv = device->addNv(std::uint16_t(index), nvName, std::uint8_t(bytes.size()), bytes);
            // The word before the value loses seven characters, the length of "config=".
            const lonproto::Bytes entry = HexOrNothing(config.substr(7));
            std::copy(entry.begin(), entry.end(), nv.config.begin());
        } else if (word == "file-data") {
            words >> index >> rest;
            device->files[std::uint16_t(index)] = HexOrNothing(rest);
        } else if (word == "memory-file-data") {
            words >> index >> rest;
            // Memory files are kept apart from the files map; ExpectDeviceFileHoldsTheProject
            // picks one of the two stores for a file.
            device->addMemoryFile(std::uint16_t(index), HexOrNothing(rest));
        }
    }
    return device;
}

// Returns the first match. The neuron field is taken from the same line as the name, and other
// lines that carry one do not count.
std::string DeviceNameInDump(const std::string& dump, const QString& neuronId)
{
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word, name;
        words >> word >> name;
        const QString neuron = QString::fromStdString(Field(line, "neuron"));
        if (word == "device" && neuron.compare(neuronId, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

// The tables and images are compared first and the project's marks last, because AsTheyStand stops
// before the marks. A missing NV ends the whole check, since nothing could be read from it.
void ExpectDeviceHoldsTheProject(CCorvexProjectDatabase& db, const ControllerData& record, lonsim::Device& device,
                                 ProjectMarks marks)
{
    SCOPED_TRACE(record.Controller_Name.toStdString());
    const int net = record.Network_ID;
    const std::uint8_t sub = record.Subnet_ID, node = record.Controller_ID;
    EXPECT_EQ(device.state, 4) << "configured and on line";
    CDomainTableEntry domain(net, sub, node);
    for (std::uint8_t i = 0; i < 2; ++i) {
        std::array<std::uint8_t, 15> stored{};
        // The index has to be set before each Read, as one object serves both domains.
        domain.SetDomainIndex(i);
        domain.Read(stored.data());
        EXPECT_EQ(lonproto::Bytes(stored.begin(), stored.end()), device.domains[i].bytes()) << "domain " << int(i);
    }
    CAddressTableEntry table(net, sub, node, 15);
    for (std::uint8_t i = 0; i < 15; ++i) {
        std::array<std::uint8_t, 5> stored{};
        table.SelectEntry(i);
        table.ReadEntry(stored.data());
        EXPECT_EQ(stored, device.addressTable[i]) << "address entry " << int(i);
    }
    // The two lists run in parallel: the entry at a position belongs to the NV index at the same
    // position.
    QStringList entries, boundIndexes;
    db.GetSelectorTableData(net, sub, node, entries, boundIndexes);
    QList<unsigned short> indexes;
    // The indexes come from the catalogue and not from the device, so an NV the device lacks is
    // noticed.
    ASSERT_EQ(m_pDLLGenDbsPtr->GetAllNVIndexesFromGenDbs(std::uint8_t(record.Controller_Type), indexes), 1);
    for (unsigned short index : indexes) {
        const lonproto::NvEntry* nv = device.nvByIndex(index);
        ASSERT_NE(nv, nullptr) << index;
        // The project gives the bound indexes as decimal text, so the number is turned into text
        // for the search.
        const qsizetype bound = boundIndexes.indexOf(QString::number(index));
        if (bound >= 0) {
            std::array<std::uint8_t, 3> entry{};
            CNVUtility::convert_hex_to_byte(entries[bound].toLatin1().constData(), entry.data(), 3);
            EXPECT_EQ(nv->config, entry) << "bound NV " << index;
        } else {
            // An unbound NV has a selector of its own counted down from 0x3FFF: index 5 gives
            // 0x3FFA.
            EXPECT_EQ(nv->selector(), 0x3FFF - index) << "unbound NV " << index;
            // The address table has entries 0 to 14, so 15 in the low four bits points at none of
            // them.
            EXPECT_EQ(nv->config[2] & 0x0F, 15) << "unbound NV " << index;
        }
    }
    QStringList names, images;
    db.GetConfigNVs(net, sub, node, names, images);
    // With no names the loop below would compare nothing and still pass.
    EXPECT_FALSE(names.isEmpty());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const lonproto::NvEntry* nv = device.nvByName(names[i].toStdString());
        ASSERT_NE(nv, nullptr) << names[i].toStdString();
        // Two hex digits stand for a byte, so an NV of size 2 is compared with the first four
        // digits of the project's image; digits past the NV's size are left out.
        EXPECT_EQ(lonproto::hex(nv->value), images[i].left(2 * nv->size).toUpper().toStdString())
            << names[i].toStdString();
    }
    const lonproto::NvEntry* inUse = device.nvByName("nviInUse");
    ASSERT_NE(inUse, nullptr);
    EXPECT_EQ(lonproto::hex(inUse->value), "0000") << "the lock is released";
    if (marks == ProjectMarks::AsTheyStand)
        return;

    EXPECT_EQ(db.GetControllerConfigState(net, sub, node), 2);
    QStringList changed, changedImages;
    db.GetChangedConfigNVs(net, sub, node, changed, changedImages);
    // Joining the names makes a failure list the NVs that are still marked.
    EXPECT_EQ(changed.join(' ').toStdString(), "") << "NVs still marked changed";
    changed.clear();
    changedImages.clear();
    db.GetChangedConfigFVs(net, sub, node, changed, changedImages);
    EXPECT_EQ(changed.join(' ').toStdString(), "") << "FVs still marked changed";
    QString image;
    EXPECT_EQ(db.CheckIfAddrDataHasChangedAfterCommissioning(net, sub, node, image), 0);
    EXPECT_EQ(db.CheckIfNVSelDataHasChangedAfterCommissioning(net, sub, node, image), 0);
    // This call takes the subnet before the network, unlike the ones above.
    EXPECT_EQ(db.GetTimeBaseFieldOfTheController(sub, net, node), 0);
}

// Builds the project's side as hex text over the span of the file's variables, cuts the same span
// out of the device's file, and compares the two. Places are measured from the first file
// variable, which is the lowest because the names come sorted by byte offset.
void ExpectDeviceFileHoldsTheProject(CCorvexProjectDatabase& db, const ControllerData& record, int fileIndex,
                                     lonsim::Device& device)
{
    SCOPED_TRACE(record.Controller_Name.toStdString() + ", file " + std::to_string(fileIndex));
    unsigned char type = std::uint8_t(record.Controller_Type);
    QStringList names;
    int index = fileIndex;
    ASSERT_TRUE(m_pDLLGenDbsPtr);
    ASSERT_TRUE(m_pDLLGenDbsPtr->GetFVsForFileIndexXInSortedOrderOfByteOffset(type, index, names));
    ASSERT_FALSE(names.isEmpty()) << "the catalogue maps no file variable to the file";
    pluginkit::CDeviceAccess access(record);
    // A model whose catalogue keeps its places by program version (the VN36A) is read at the device's.
    QString version;
    // The place is asked for without a version first. Only when that gives none is the device
    // asked for its version, which then serves every later PlaceOf; otherwise the version stays
    // empty.
    std::optional<pluginkit::CDeviceAccess::FilePlace> first = access.PlaceOf(names.front());
    if (!first) {
        version = access.DeviceVersion().value_or(QString());
        first = access.PlaceOf(names.front(), version);
    }
    ASSERT_TRUE(first) << names.front().toStdString() << " at version \"" << version.toStdString() << "\"";
    // The project's file: a whole file as the download reads it, else the downloadable file variables'
    // images at their places (a device keeps its own calibration in the others).
    std::string expected;
    int length = 0;
    bool memoryFile = false;
    for (QString name : names) {
        const std::optional<pluginkit::CDeviceAccess::FilePlace> place = access.PlaceOf(name, version);
        ASSERT_TRUE(place) << name.toStdString();
        // The span ends at the furthest end of any variable: with the first at offset 100 and
        // another of 4 bytes at 110, the length is 14.
        length = std::max(length, place->offset - first->offset + place->length);
        // One memory-file variable is enough to have the device's memory file compared.
        memoryFile = memoryFile || m_pDLLGenDbsPtr->CheckFileVarForClassType(2, type, name);
    }
    // Two characters for each byte; a dash left standing means that the byte is not compared.
    expected.assign(std::size_t(2 * length), '-');
    if (models::Of(record.Controller_Type).WholeFileSize(fileIndex) > 0) {
        lonproto::Bytes project(std::size_t(length), 0);
        ASSERT_EQ(db.GetDataFromProjDBSForFileIndexX(record.Network_ID, record.Subnet_ID, record.Controller_ID,
                                                     type, fileIndex, length, project.data()),
                  1);
        expected = lonproto::hex(project);
    } else {
        for (QString name : names) {
            int downloadable = 0;
            m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, downloadable);
            // Skipped variables keep their dashes, and the device's bytes there are masked below.
            if (!downloadable)
                continue;
            QString image;
            const int network = record.Network_ID;
            ASSERT_TRUE(db.GetFVDataFromProjDbs(network, record.Subnet_ID, record.Controller_ID, name, image))
                << name.toStdString();
            const pluginkit::CDeviceAccess::FilePlace place = *access.PlaceOf(name, version);
            const std::string hex = image.toUpper().left(2 * place.length).toStdString();
            // Replaces as many characters as it puts in, so the text keeps its length. With the
            // first variable at offset 100, one at 110 starts at character 20; an image shorter
            // than its place leaves dashes after it.
            expected.replace(std::size_t(2 * (place.offset - first->offset)), hex.size(), hex);
        }
    }
    const auto file = device.files.find(std::uint16_t(fileIndex));
    // A file the device does not have counts as empty, so the size check below reports it.
    const lonproto::Bytes held = memoryFile              ? device.memoryFile(std::uint16_t(fileIndex))
                                 : file != device.files.end() ? file->second
                                                             : lonproto::Bytes{};
    ASSERT_GE(held.size(), std::size_t(first->offset + length))
        << "the device's file is " << held.size() << " bytes, the project's ends at " << first->offset + length;
    // Byte for byte as hex text, what the project does not write shown as "--" on both sides.
    std::string actual = lonproto::hex(held.data() + first->offset, std::size_t(length));
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i] == '-')
            actual[i] = '-';
    EXPECT_EQ(actual, expected);
}

// Keeps the images, blanks them where variables are named, uploads, and reads them again. Without
// names it shows only that the upload changed none of them.
void ExpectUploadBringsBack(CCorvexProjectDatabase& db, CController& controller, const QStringList& fileVariables)
{
    const int network = controller.GetNetworkID(), subnet = controller.GetSubnetID(), node = controller.GetControllerID();
    QStringList names = fileVariables, before;
    if (names.isEmpty()) {
        db.GetConfigFVs(network, subnet, node, names, before);
    } else {
        for (const QString& name : names) {
            QString hex;
            db.GetFVDataFromProjDbs(network, subnet, node, name, hex);
            ASSERT_FALSE(hex.isEmpty()) << "the project holds no " << name.toStdString();
            // Kept before the blanking, and in the order of the names, because the last loop pairs
            // the two lists by position.
            before << hex;
            ASSERT_TRUE(db.SetFVDataInProjDbs(network, subnet, node, name, QString(hex.size(), QLatin1Char('0'))));
        }
    }
    // Clears earlier messages so that a failed upload shows only its own.
    testsupport::messages().clear();
    ASSERT_EQ(controller.Upload(), 1) << testsupport::messages().texts().join('\n').toStdString();
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString hex;
        db.GetFVDataFromProjDbs(network, subnet, node, names[i], hex);
        EXPECT_EQ(hex, before[i]) << names[i].toStdString();
    }
}

} // namespace plugintest
