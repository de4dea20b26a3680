#include "CDigitalEnggUnits.h"

#include "UnitStrings.h"

namespace {

// Codes of the two-state texts in list order; the texts are the library's strings under these codes.
constexpr int kDigitalCodes[] = {254, 251, 249, 247, 246, 243, 242, 240, 238,
                                 236, 234, 232, 230, 227, 225, 224, 221};

QString digitalText(int code)
{
    return engineering::strings().text(engineering::UnitNameId(code));
}

} // namespace

int CDigitalEnggUnits::GetDigitalEUList(QStringList& texts) const
{
    texts.clear();
    for (int code : kDigitalCodes)
        texts.append(digitalText(code));
    return 1;
}

int CDigitalEnggUnits::GetString(int code, QString& text) const
{
    for (int known : kDigitalCodes) {
        if (known == code) {
            text = digitalText(code);
            return 1;
        }
    }
    return 0;
}

int CDigitalEnggUnits::GetIndex(const QString& text) const
{
    for (int code : kDigitalCodes) {
        if (digitalText(code) == text)
            return code;
    }
    return -1;
}
