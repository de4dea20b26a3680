#pragma once
// The VN36B project connected to the simulated VN36B over loopback HTTPS, with a pulse meter, a
// VN36C and two VAV IIs, and helpers to put a demand-limit image on the device.
#include "CCommunication.h"
#include "DlcFixture.h"
#include "DlcImage.h"
#include "SimulatedVN36B.h"

#include <cstring>

inline void SetU16(std::vector<uint8_t>& image, int offset, uint16_t value)
{
    qToLittleEndian(value, image.data() + offset);
}
inline void SetText(std::vector<uint8_t>& image, int offset, int size, const QByteArray& text)
{
    std::memset(image.data() + offset, 0, size_t(size));
    std::memcpy(image.data() + offset, text.constData(), size_t(std::min<qsizetype>(text.size(), size)));
}

class DlcUploadTest : public DlcTest {
protected:
    void SetUp() override
    {
        DlcTest::SetUp();
        ASSERT_TRUE(start());
        ASSERT_EQ(openComm(link), 1);

        meter = AddDevice("PM", ctype::VN36C, 21, "00112233aabb");
        vav = AddDevice("VAV_7", ctype::VAVII, 7, "0a0b0c0d0e0f", 2);
        plant = AddDevice("C1", ctype::VN36C, 8, "a1a2a3a4a5a6");
        other = AddDevice("VAV_9", ctype::VAVII, 9, "0909090909aa");
    }
    void TearDown() override
    {
        stop(link);
        DlcTest::TearDown();
    }
    // An image of no configuration: no schedule, no pulse meter, every load and entry free.
    static std::vector<uint8_t> EmptyImage()
    {
        std::vector<uint8_t> image(vn36b::kDlcImageSize, 0);
        qToLittleEndian<uint32_t>(0xFFFFFFFF, image.data());
        for (int n = 1; n <= 50; ++n)
            SetU16(image, LoadRecord(n), 0xFFFF);
        for (int m = 1; m <= 120; ++m)
            SetU16(image, Entry(m), 0xFFFF);
        image[4295] = 1;
        return image;
    }
    static void SetEntry(std::vector<uint8_t>& image, int m, int load, const QByteArray& neuronId, int object = 0)
    {
        SetU16(image, Entry(m), uint16_t(load));
        SetText(image, Entry(m) + 2, 13, neuronId);
        SetU16(image, Entry(m) + 24, uint16_t(object));
    }
    void OnDevice(const std::vector<uint8_t>& image)
    {
        device.inspect([&](vn36bsim::SimController& c) {
            c.image = QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size()));
        });
    }
    int Upload(int* code)
    {
        *code = -1;
        return vn36b::UploadDLCAndCreateBindings(context, code);
    }
    vn36b::CDlcConfigData StoredData(vn36b::DlcLoadObjectEntry* entries = nullptr)
    {
        context.m_nDlcDataMode = vn36b::DlcUploadedImage;
        vn36b::CDlcSheetData sheet(context);
        sheet.LoadDlcData(false, false);
        if (entries)
            std::copy(std::begin(sheet.m_LoadObjects), std::end(sheet.m_LoadObjects), entries);
        return sheet.m_DlcData;
    }

    CCommunication link;
    ControllerData meter, vav, plant, other;
};
