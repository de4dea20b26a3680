// A text read as a number: the leading number of the text, with the point as the decimal sign also
// under a locale that writes a comma.
#include "TextNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(TextNumber, TheLeadingNumberWithAPointWhateverTheLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    struct Case {
        const char* text;
        double value;
        bool ok;
    } cases[] = {{"  0.785 m2", 0.785, true}, {"-1e2", -100, true}, {"12,5", 12, true}, {"x1", 0, false}, {"", 0, false}};
    for (const Case& c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(pluginkit::LeadingNumber(QString::fromLatin1(c.text), &ok), c.value) << c.text << comma;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace
