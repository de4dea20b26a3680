#pragma once
// The Output page without its window: the model, the pipe system, the fan, relay 4 and the mode and
// type of the two control outputs; the rules that keep the outputs consistent; the model and valve
// count it stores itself; the node settings written on every OK; its report section.
#include "PageCore.h"

#include <cstdint>
#include <optional>

namespace fancoil {

class OutputPage : public PageCore {
public:
    explicit OutputPage(FamilyContext& context);

    // Members (display texts)
    QString system;
    QString model;
    QString relay4;
    QString fan;
    QString output1Mode, output2Mode, output1Type, output2Type;
    QString safety;

    // The four output lists (1010, 1011, 1012, 1013) as the rules leave them.
    ListState output1ModeList, output1TypeList, output2ModeList, output2TypeList;
    // The fixed lists, in their order of entries.
    QStringList ModelEntries() const;
    QStringList SystemEntries() const;
    QStringList FanEntries() const;
    QStringList Relay4Entries() const;
    QStringList SafetyEntries() const;

    // The model (FCU, HYD) and the system from the project.
    void Load(pluginkit::CImageSet& images);
    // Stores them, inside the sheet's store: the model byte in the controller's row, the system in
    // nciNumValve. False when the model could not be stored.
    bool Save(pluginkit::CImageSet& images);
    // nciSndHrtBt, nciRcvHrtBt, nciDeviceName and nciApplVer, on every OK and Apply.
    void SaveNodeSettings(pluginkit::CImageSet& images);

    // The shared selection texts into the members, and back.
    void FromShared();
    void ToShared();

    // Rules of the page
    void FillOutputLists();
    void OnSelchangeModel();
    void OnSelchangeSystem();
    void OnSelchangeOutputMode(int output); // 1 or 2

    // The model byte for a MODEL_TYPE text and back, as the page maps them.
    std::uint8_t ModelByteOf(const QString& text) const;
    QString ModelTextOf(std::uint8_t byte) const;

    bool Document(platform::CReportWriter* writer, pluginkit::CImageSet& images) override;

private:
    int SystemValue(const QString& text) const;
    void RemoveFloatingMid(QString& type, ListState& list) const;
    QStringList ModeEntriesAll() const;
    QStringList TypeEntries(bool withFloatingMid) const;

    // As loaded: kept when the text stays as it was.
    std::optional<std::uint8_t> m_storedModel;
    QString m_loadedModel;
    std::optional<std::uint16_t> m_storedValves;
    QString m_loadedSystem;
};

} // namespace fancoil
