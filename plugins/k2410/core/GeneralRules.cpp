/*
 * Turns the texts chosen on the General page into stage lists, control states, loop-tuning offers
 * and room-temperature bit fields. The functions keep no state: each works from its arguments
 * alone, so a caller asks again after a model, equipment or stage choice changes. Stage texts
 * become numbers through the enum table, and the model test splits the rules into H1009 and
 * everything else. The room-temperature pair maps one choice to three bit fields and back, except
 * that a named network source comes back as plain "Network".
 */
#include "GeneralRules.h"

#include "CConfigImage.h"
#include "CEnumStringTable.h"
#include "EnumLists.h"
#include "K2410Strings.h"

namespace k2410 {

namespace {

QStringList Texts(std::initializer_list<int> ids)
{
    QStringList texts;
    for (int id : ids)
        texts << LoadString(id);
    return texts;
}

// The rules compare this number with 2, 3 and 4, so they depend on the values the table gives the
// stage texts.
int StageValue(const QString& text, const pluginkit::CEnumStringTable& table)
{
    return table.GetValueFromText(text, lists::Stages());
}

bool IsH1009(const QString& model)
{
    return MatchesStringId(model, IDS_K2410H1009);
}

bool IsStandard(const QString& equipment)
{
    return MatchesStringId(equipment, IDS_STANDARD);
}

struct LoopRow {
    int stages;
    int band;
    int integralTime;
};
// Total stages, band and integral time. A total outside 1 to 4 matches no row, so no stages at all
// gives no offer.
constexpr LoopRow kH1009Loops[] = {{1, 3, 3100}, {2, 4, 2500}, {3, 7, 1650}, {4, 8, 1250}};
// Used whatever the stage choice; its stage count of 0 is never compared.
constexpr LoopRow kH1017Loop = {0, 5, 1250};

} // namespace

StageLists MakeStageLists(const QString& model, const QString& equipment, const QString& heatText,
                          const QString& coolText, const pluginkit::CEnumStringTable& table)
{
    const int h = StageValue(heatText, table), c = StageValue(coolText, table);
    StageLists lists{{}, {}, heatText};
    if (IsH1009(model) && IsStandard(equipment)) {
        // Four cool stages are tested first, so with "Three" heat and "Four" cool the heat choice
        // gives way: it comes back as "Two" and cooling keeps its four.
        if (c == 4) {
            lists.heat = Texts({IDS_NONE, IDS_ONE_STAGE, IDS_TWO_STAGE});
            lists.cool = Texts({IDS_NONE, IDS_ONE_STAGE, IDS_TWO_STAGE, IDS_THREE_STAGE, IDS_FOUR_STAGE});
            if (MatchesStringId(heatText, IDS_THREE_STAGE))
                lists.heatText = LoadString(IDS_TWO_STAGE);
        } else {
            lists.heat = Texts({IDS_NONE, IDS_ONE_STAGE, IDS_TWO_STAGE, IDS_THREE_STAGE});
            // Three heat stages hide the fourth cool stage, the mirror of the case above, so 3 + 4
            // cannot be picked from either side.
            lists.cool = h >= 3 ? Texts({IDS_NONE, IDS_ONE_STAGE, IDS_TWO_STAGE, IDS_THREE_STAGE})
                                : Texts({IDS_NONE, IDS_ONE_STAGE, IDS_TWO_STAGE, IDS_THREE_STAGE, IDS_FOUR_STAGE});
        }
    } else if (IsH1009(model)) {
        lists.heat = Texts({IDS_NONE, IDS_ONE_STAGE, IDS_TWO_STAGE});
        lists.cool = lists.heat;
    } else {
        lists.heat = Texts({IDS_HEAT_ENABLE, IDS_ONE_STAGE});
        // Two stages on one side take "Two" off the other side's list, so two-stage heat leaves
        // cooling with "Enable" and "One".
        if (c != 2)
            lists.heat << LoadString(IDS_TWO_STAGE);
        lists.cool = Texts({IDS_COOL_ENABLE, IDS_ONE_STAGE});
        if (h != 2)
            lists.cool << LoadString(IDS_TWO_STAGE);
    }
    return lists;
}

GeneralControls MakeGeneralControls(const QString& model, const QString& equipment, const QString& heatText,
                                    const QString& coolText, const pluginkit::CEnumStringTable& table)
{
    GeneralControls controls;
    controls.heatStagesLabel = QLatin1String(kHeatStages);
    controls.coolStagesLabel = QLatin1String(kCoolStages);
    if (IsH1009(model)) {
        controls.valveOrActionLabel = QLatin1String(kHeatPumpRevValve);
        if (IsStandard(equipment)) {
            controls.forcesActiveCooling = true;
        } else {
            controls.reversingValveEnabled = true;
            controls.heatStagesLabel = QLatin1String(kAuxHeatStages);
            controls.coolStagesLabel = QLatin1String(kCompressorStages);
        }
        return controls;
    }
    // Models other than H1009 have one equipment type, so the choice is locked and the action
    // controls replace the reversing valve.
    controls.forcesStandard = true;
    controls.equipmentEnabled = false;
    controls.reversingValveShown = false;
    controls.heatActionShown = true;
    controls.coolActionShown = true;
    controls.valveOrActionLabel = QLatin1String(kHeatAction);
    // Two stages on either side disable the auxiliary output choice.
    controls.auxEnabled = StageValue(heatText, table) != 2 && StageValue(coolText, table) != 2;
    return controls;
}

std::optional<LoopDefaults> OfferedLoopDefaults(const QString& model, const QString& equipment, bool cool,
                                                const QString& heatText, const QString& coolText, bool metric,
                                                const pluginkit::CEnumStringTable& table)
{
    const int h = StageValue(heatText, table), c = StageValue(coolText, table);
    const bool h1009 = IsH1009(model);
    // Outside "Standard" an H1009 heats with its compressor stages too, so they join the auxiliary
    // ones: 1 auxiliary + 2 compressor = 3, which offers band 7 and time 1650. The cool loop
    // counts cool stages only.
    const int stages = cool ? c : h + (h1009 && !IsStandard(equipment) ? c : 0);
    std::optional<LoopDefaults> offer;
    if (!h1009) {
        offer = LoopDefaults{kH1017Loop.band, kH1017Loop.integralTime};
    } else {
        for (const LoopRow& row : kH1009Loops)
            if (row.stages == stages)
                offer = LoopDefaults{row.band, row.integralTime};
    }
    // Only the band is a temperature; the integral time is the same in both unit systems.
    if (offer && metric)
        ConvertTemperature(&offer->band, true, true);
    return offer;
}

bool IsNetworkEntry(const QString& text)
{
    return text.contains(QLatin1Char(':'));
}

void WriteRoomTemperature(pluginkit::CConfigImage& config, const QString& choice)
{
    // All three fields are written for every choice, so bits of an earlier choice don't linger. A
    // text that matches nothing leaves zeros, which read back as "Local".
    short space = 0, remote = 0, k2461 = 0;
    if (choice == QLatin1String(kK2460AD)) {
        space = 1;
    } else if (choice == QLatin1String(kK2460BC)) {
        space = remote = 1;
    } else if (choice == QLatin1String(kK2461)) {
        space = remote = k2461 = 1;
    } else if (MatchesStringId(choice, IDS_NETWORK) || IsNetworkEntry(choice)) {
        space = 2;
    }
    config.SetBits(QStringLiteral("spaceSensor"), space);
    config.SetBits(QStringLiteral("remoteSetPoint"), remote);
    config.SetBits(QStringLiteral("K2461"), k2461);
}

QString ReadRoomTemperature(const pluginkit::CConfigImage& config)
{
    switch (config.Bits(QStringLiteral("spaceSensor"))) {
    case 1: {
        const bool remote = config.Bits(QStringLiteral("remoteSetPoint")) == 1;
        // The K2461 bit counts only together with the remote set point; without that the sensor
        // reads as K2460A/D.
        if (remote && config.Bits(QStringLiteral("K2461")) == 1)
            return QLatin1String(kK2461);
        return QLatin1String(remote ? kK2460BC : kK2460AD);
    }
    case 2:
        return LoadString(IDS_NETWORK);
    default:
        return LoadString(IDS_LOCAL);
    }
}

} // namespace k2410
