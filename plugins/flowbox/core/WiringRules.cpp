#include "WiringRules.h"

#include "CReportWriter.h"
#include "VavStrings.h"

namespace flowbox {

pluginkit::CTerminalPoolRule MakeWiringPool(const CVavContext& context)
{
    const int pins = context.Summary.DigitalOutputCount;
    const QString free = LoadString(IDS_UNUSED_DO);
    return pluginkit::CTerminalPoolRule(free, [pins, free](const QStringList& terminals, const QString&) {
        for (int i = 0; i < pins && i < terminals.size(); ++i)
            if (terminals[i] == free || terminals[i].isEmpty())
                return i;
        return -1;
    });
}

QStringList PinTexts(const CVavContext& context)
{
    QStringList pins;
    for (const QString& pin : context.Summary.DigitalOutputText)
        pins << pin;
    return pins;
}

void SetPinTexts(CVavContext& context, const QStringList& pins)
{
    for (qsizetype i = 0; i < pins.size() && i < 8; ++i)
        context.Summary.DigitalOutputText[size_t(i)] = pins[i];
}

bool PinButtonsEnabled(const CVavContext& context, int pin)
{
    return pin < 4 || Is(context.Summary.ModelTypeText, IDS_STANDARD_OEM);
}

int WriteWiringReport(const CVavContext& context, platform::CReportWriter& writer)
{
    writer.WriteTitle(LoadString(IDS_WIRING_TITLE), 70);
    for (int pin = 1; pin <= 8; ++pin)
        writer.WriteLabelColonValue(QString::asprintf(LoadString(IDS_DIGITAL_OUTPUT_N).toLatin1().constData(), pin),
                                    context.Summary.DigitalOutputText[size_t(pin - 1)], 1);
    writer.WriteBanner(LoadString(IDS_WIRING_END), 70);
    return 1;
}

} // namespace flowbox
