#pragma once
// The VAV II's device screens' tests: the plant's VAV II against its simulated box in process,
// configured on the network (so that it takes NV updates) and holding the project's configuration
// images as commissioning leaves them, with the values of its memory file and NVs set by their
// catalogue names.
#include "Catalogue.h"
#include "FlowboxFixture.h"
#include "Vav2Device.h"

class FlowboxDeviceTest : public FlowboxTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    void SetUp() override
    {
        FlowboxTest::SetUp();
        auto* box = dynamic_cast<lonsim::Vav2Device*>(Devices().device(kName));
        ASSERT_NE(box, nullptr);
        m_box = box;
        box->state = lonproto::kConfiguredOnline;
        for (const char* fv : {"nciIoSelect", "nciConfig", "Vav2Miscellaneous", "nciAux1SetPt", "nciAux2SetPt",
                               "nciMaxFlow", "nciMinFlow", "nciMaxFlowHeat", "nciMinFlowStdby", "nciDuctArea"})
            HoldProjectImage(fv);
    }
    // The project's image in the device's memory file, at its catalogue place.
    void HoldProjectImage(const char* fv)
    {
        const std::optional<lonsim::CatalogueFileVariable> place = lonsim::catalogueFileVariable(ctype::VAVII, fv);
        ASSERT_TRUE(place) << fv;
        const QByteArray bytes = Project(fv).Bytes().left(place->length);
        const std::size_t at = std::size_t(*Box().memoryFileStart(std::uint16_t(place->fileIndex)) + place->offset);
        std::copy(bytes.begin(), bytes.end(), Box().memory.begin() + std::ptrdiff_t(at));
    }
    lonsim::Vav2Device& Box() { return *m_box; }
    // A word of a memory-file variable on the device.
    void SetDeviceWord(const char* fv, const char* field, int value)
    {
        ASSERT_TRUE(Box().setFileWord(fv, field, value)) << fv << "." << field;
    }
    int DeviceWord(const char* fv, const char* field) { return Box().fileWordOf(fv, field).value_or(-1); }
    // The project's image of the controller decoded.
    pluginkit::CConfigImage Project(const char* fv) { return pluginkit::CConfigImage::FV(Vav(), QLatin1String(fv)); }

    lonsim::Vav2Device* m_box = nullptr;
};
