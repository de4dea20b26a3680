#pragma once
// The Inputs page without its window: the space sensor kind (its own field of nciIoSelect) and the
// eight input functions of SharedConfig, the lists a model offers, the cascade of unused inputs, the
// checks of a new choice, what leaving the page changes and warns of, and the report section.
#include "AhContext.h"
#include "AhNVs.h"

#include <QStringList>

#include <array>

namespace platform {
class CReportWriter;
}

namespace airhandler {

// DI 1 to 4, AI 1 and 2 (resistive), AI 3 and 4 (voltage), in that order.
using InputTexts = std::array<QString, 8>;
enum InputIndex { DI1 = 0, DI2, DI3, DI4, AI1, AI2, AI3, AI4 };

InputTexts InputsOf(const SharedConfig& shared);
void SetInputs(SharedConfig& shared, const InputTexts& inputs);

struct InputLists {
    QStringList digital, resistive, voltage;
};
InputLists InputListsFor(const QString& modelText);
QStringList SpaceSensorTexts();

// The unused inputs cascade (and a "P2630A" has only DI 1, DI 2 and AI 1); which inputs stay enabled.
std::array<bool, 8> UpdateControlStates(const QString& modelText, InputTexts& inputs);
// The message refusing text on that input, empty when it may be chosen.
QString CheckInputChoice(const InputTexts& inputs, int index, const QString& text);

// Leaving the page: the main sensor falls back to the space temperature without a return-air sensor;
// the economizer's sensor warnings (empty for none).
QString LeaveInputsPage(CAhContext& context);
// The sensors and inputs the economizer enable type needs and lacks, each warning after a line feed.
QString EconomizerSensorWarnings(const SharedConfig& shared);

QString LoadSpaceSensor(const CAhContext& context, pluginkit::CImageSet& images);
void SaveSpaceSensor(const CAhContext& context, pluginkit::CImageSet& images, const QString& text);

void WriteInputsReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images);

} // namespace airhandler
