#include "TextNumber.h"

#include <QByteArray>

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace pluginkit {

double LeadingNumber(const QString& text, bool* ok)
{
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    const QByteArray bytes = text.toLatin1();
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, c);
    if (ok)
        *ok = end != bytes.constData();
    return end != bytes.constData() ? value : 0.0;
}

} // namespace pluginkit
