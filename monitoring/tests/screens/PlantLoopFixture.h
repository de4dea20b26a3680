#pragma once
// The VN36C's loop pages that Loops adds, against its simulated device: a plant controller read from
// the device (not commissioned) with start/stop loops 1 and 6 configured and two of them named (in
// process), and the steps that set its file variables and outputs and count what the pages fetch.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "MonitorFixture.h"
#include "WireLog.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <cstring>
#include <functional>

class PlantLoopPages : public MonitorTest {
protected:
    static constexpr const char* kPlant = "VN36C_1";
    static constexpr const char* kNeuron = "04A5C1000518";
    QByteArray SiteText() const override
    {
        return Site() + "device VN36C_1 type=30 neuron=04A5C1000518 state=4 domain=123456 subnet=1 node=24\n"
                        "  file 1 7734 defaults\n  file 3 5118 defaults\n";
    }
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kPlant), ctype::VN36C, 24, 2, 1, QLatin1String(kNeuron)), nullptr);
        // Not commissioned: the sheet reads the configuration from the device.
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 1 WHERE \"Controller_Name\" = 'VN36C_1'");
        // Over UDP the device's values come with the site.
        if (SiteKind() != plugintest::Site::InProcess)
            return;
        SetDeviceFV(QStringLiteral("Start_Stop_Config1"), [](pluginkit::CConfigImage& fv) { fv.SetByte(QStringLiteral("DigitalOutSS"), 2); });
        SetDeviceFV(QStringLiteral("Start_Stop_Config6"), [](pluginkit::CConfigImage& fv) { fv.SetByte(QStringLiteral("DigitalOutSS"), 5); });
        SetDeviceFV(QStringLiteral("Object_Name_Table"), [](pluginkit::CConfigImage& fv) {
            fv.SetText(QStringLiteral("SSControlLoopName_5"), QStringLiteral("Spare fan"));
            fv.SetText(QStringLiteral("SSControlLoopName_6"), QStringLiteral("Exhaust fan"));
        });
    }
    lonsim::Device& Plant() { return *Devices().device(kPlant); }
    void SetDeviceFV(const QString& fvName, const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        pluginkit::CDeviceAccess access(QLatin1String(kNeuron), ctype::VN36C);
        const std::optional<QString> version = access.DeviceVersion();
        ASSERT_TRUE(version);
        const std::optional<pluginkit::CDeviceAccess::FilePlace> place = access.PlaceOf(fvName, *version);
        ASSERT_TRUE(place);
        lonproto::Bytes& file = Plant().files[place->fileIndex];
        ASSERT_GE(file.size(), size_t(place->offset + place->length));
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36C, pluginkit::ImageKind::FV, fvName,
            QByteArray(reinterpret_cast<const char*>(file.data()) + place->offset, place->length));
        change(image);
        const QByteArray bytes = image.Bytes();
        std::memcpy(file.data() + place->offset, bytes.data(), size_t(place->length));
    }
    void SetNV(const QString& nvName, const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        const lonproto::NvEntry* nv = Plant().nvByName(nvName.toStdString());
        ASSERT_NE(nv, nullptr);
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36C, pluginkit::ImageKind::NV, nvName, QByteArray(int(nv->value.size()), '\0'));
        change(image);
        const QByteArray bytes = image.Bytes();
        ASSERT_TRUE(Plant().setOutput(nvName.toStdString(), lonproto::Bytes(bytes.begin(), bytes.end())));
    }
    int Fetches(const QString& nvName, size_t from = 0)
    {
        return int(plugintest::WireWords(Plant(), from).count(QStringLiteral("fetch ") + nvName));
    }
    // The loop's logic drives its digital (OR block) or analog (DCAO block) output.
    void ConfigureLogicLoop(int loop, std::uint8_t digitalOutput, std::uint8_t analogOutput)
    {
        SetDeviceFV(QStringLiteral("Logic_Configuration%1").arg(loop), [&](pluginkit::CConfigImage& fv) {
            fv.SetByte(QStringLiteral("OR_DO"), digitalOutput);
            fv.SetByte(QStringLiteral("DCAO_AO"), analogOutput);
        });
    }
    // Logic loop i's status: its mode, its digital output and its analog output in the device's unit.
    void SetLogicStatus(int i, int mode, int output, float value)
    {
        SetNV(QStringLiteral("nvoLLStatus_%1").arg(i), [&](pluginkit::CConfigImage& s) {
            s.SetBits(QStringLiteral("LLStatManualMode%1").arg(i), short(mode));
            s.SetBits(QStringLiteral("LLStatDigitalOut%1").arg(i), short(output));
            s.SetFloat(QStringLiteral("LLStatAnalogOut%1").arg(i), value);
        });
    }
    // Selected as the user selects it (the page sends only a choice of the user's).
    static void Choose(QComboBox* combo, const QString& text)
    {
        combo->setCurrentIndex(combo->findText(text));
        ASSERT_GE(combo->currentIndex(), 0) << text.toStdString();
        emit combo->activated(combo->currentIndex());
    }
    static QStringList AddedTabs(monitoring::CMonitorPropSheet& sheet, int from)
    {
        QStringList added;
        for (int i = from; i < sheet.GetPageCount(); ++i)
            added << sheet.TabControl()->tabText(i);
        return added;
    }
    static void AddLoopPages(monitoring::CMonitorPropSheet& sheet, platform::MessageRecorder& messages)
    {
        messages.answer(platform::IDYES);
        sheet.findChild<QPushButton*>(QStringLiteral("101"))->click();
    }
    template <class Page> static Page* PageCaptioned(monitoring::CMonitorPropSheet& sheet, const QString& caption)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i)); page && page->Caption() == caption)
                return page;
        return nullptr;
    }
};
