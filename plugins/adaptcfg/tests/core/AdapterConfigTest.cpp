// The adapter's two values as the project holds them, and its section of the documentation.
#include "AdapterConfig.h"
#include "AdapterFixture.h"

#include <cstdio>

namespace {

// Runs the report writer against a memory stream and returns what it wrote.
std::string Report(const ControllerData& adapter)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&text, &size);
    adaptcfg::WriteAdapterReport(file, adapter);
    // Closing flushes the stream and settles text and size, so it has to come before the string is
    // built. The buffer is then the caller's to free.
    std::fclose(file);
    std::string result(text, size);
    std::free(text);
    return result;
}

// The raw images are checked as well, because 15 is also the default of AdapterSettings and the
// loaded value alone would not prove that 0f is stored. The part after the slash is the changed
// mark.
TEST_F(AdapterTest, AnAddedAdapterHoldsTheCataloguesTimerAndAnEmptyPassword)
{
    const adaptcfg::AdapterSettings settings = adaptcfg::LoadAdapterSettings(adapter);
    EXPECT_EQ(settings.hangupTimer, 15);
    EXPECT_EQ(settings.password, QString());
    EXPECT_EQ(Stored("OtherInfo"), "0f/0");
    EXPECT_EQ(Stored("Password"), "0000000000000000/0");
}

TEST_F(AdapterTest, StoringWritesEachFieldWithItsChangedMarkAndBoundsThePassword)
{
    struct Case {
        const char* password;
        int timer;
        const char* passwordImage;
        const char* readBack;
    };
    const Case cases[] = {
        {"abc", 0, "6162630000000000", "abc"},
        {"ABCDEFGH", 255, "4142434445464748", "ABCDEFGH"},
        {"ABCDEFGHIJKL", 12, "4142434445464748", "ABCDEFGH"}, // cut to the 8 the field holds
        {"", 1, "0000000000000000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        // Starting from all ff shows that a shorter password clears the rest of its field: "abc"
        // must give 616263 and five zero bytes. StoreImage also resets the mark, so the /1
        // expected below comes from the store under test.
        StoreImage("Password", "ffffffffffffffff");
        StoreImage("OtherInfo", "0f");
        adaptcfg::AdapterSettings settings;
        settings.password = QLatin1String(c.password);
        settings.hangupTimer = c.timer;
        // A choice other than the default, which must leave no trace in either image.
        settings.useIndex = 3;
        QString error;
        ASSERT_TRUE(adaptcfg::StoreAdapterSettings(adapter, settings, &error)) << error.toStdString();
        EXPECT_EQ(Stored("Password"), QLatin1String(c.passwordImage) + "/1");
        // The timer is one byte in hex: 255 reads ff and 12 reads 0c.
        EXPECT_EQ(Stored("OtherInfo"), QString::asprintf("%02x/1", c.timer));
        const adaptcfg::AdapterSettings back = adaptcfg::LoadAdapterSettings(adapter);
        EXPECT_EQ(back.password, QLatin1String(c.readBack));
        EXPECT_EQ(back.hangupTimer, c.timer);
    }
}

TEST_F(AdapterTest, ATimerOutsideItsRangeStoresNothing)
{
    StoreImage("OtherInfo", "09");
    // The nearest values outside the range on both sides, and one further off. The password is
    // valid each time, so its untouched image shows that a refused timer holds back both fields.
    for (int timer : {256, 300, -1}) {
        SCOPED_TRACE(timer);
        adaptcfg::AdapterSettings settings;
        settings.password = "newpass";
        settings.hangupTimer = timer;
        QString error;
        EXPECT_FALSE(adaptcfg::StoreAdapterSettings(adapter, settings, &error));
        EXPECT_EQ(error, "Please enter an integer between 0 and 255.");
        EXPECT_EQ(Stored("OtherInfo"), "09/0");
        EXPECT_EQ(Stored("Password"), "0000000000000000/0");
    }
}

TEST_F(AdapterTest, TheReportGivesTheTimerInMinutesAndNeverThePassword)
{
    adaptcfg::AdapterSettings settings;
    settings.password = "Zq7secret";
    settings.hangupTimer = 0;
    ASSERT_TRUE(adaptcfg::StoreAdapterSettings(adapter, settings));
    const std::string rule(70, '=');
    const std::string stars(70, '*');
    const std::string report = Report(adapter);
    EXPECT_EQ(report, "\n\n" + rule + "\n" + std::string(22, ' ') + "Configuration for :RUDE_1\n" + rule +
                          "\n        RUDE\n        ----\n        Hangup Timer" + std::string(25, ' ') + " : 0  Min\n" +
                          stars + "\n" + std::string(22, ' ') + "End of RUDE Configuration\n" + stars + "\n\n");
    // The nine characters given are cut to eight when stored, so the search is for those eight, as
    // text and then as hex.
    EXPECT_EQ(report.find("Zq7secre"), std::string::npos);
    EXPECT_EQ(report.find("5a71377365637265"), std::string::npos);
}

} // namespace
