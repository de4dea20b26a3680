#pragma once
// The VN36B project with the controllers a demand-limit configuration names: helpers to give them
// Neuron IDs, store a configuration, and read shed counts and stored file variables back.
#include "CDlcSheetData.h"
#include "VN36BPluginFixture.h"

#include <QtEndian>

#include <vector>

class DlcTest : public VN36BTest {
protected:
    void SetUp() override
    {
        VN36BTest::SetUp();
        context.SetCallback(&Report);
    }

    ControllerData AddDevice(const QString& name, int type, int node, const QString& neuronId, int configState = 1)
    {
        ControllerData record = Add(name, type, node, configState);
        Db().Query("UPDATE \"Controllers\" SET \"Neuron_ID\" = ? WHERE \"Controller_Name\" = ?", {neuronId, name});
        Db().GetControllerDetailsFromName(kNetwork, name, record);
        return record;
    }

    int ShedCount(const QString& controller)
    {
        return Db().Scalar("SELECT \"DLCShed\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {controller}).toInt();
    }
    int ObjectShedCount(const ControllerData& controller, int objectId)
    {
        return Db()
            .Scalar("SELECT \"DLCShed\" FROM \"Objects\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
                    "\"Controller_ID\" = ? AND \"Object_ID\" = ?",
                    {kNetwork, controller.Subnet_ID, controller.Controller_ID, objectId})
            .toInt();
    }
    QString StoredFile(const QString& name) { return StoredFV(vn36b, name); }
    QString StoredFiles()
    {
        return StoredFile("Demand_Limit_Control_Config") + "|" + StoredFile("Load_Assignment_File");
    }

    // Stores a configuration made by the given steps, as the sheet's OK would (limits as given).
    template <class Steps> void Store(Steps steps)
    {
        const int mode = context.m_nDlcDataMode;
        context.m_nDlcDataMode = vn36b::DlcUploadedImage;
        {
            vn36b::CDlcSheetData sheet(context);
            sheet.LoadDlcData(false, false);
            steps(sheet);
            sheet.SaveDlcConfigFile();
            sheet.SaveLoadAssignmentFile();
        }
        context.m_nDlcDataMode = mode;
    }

    static uint16_t U16(const std::vector<uint8_t>& image, int offset)
    {
        return qFromLittleEndian<uint16_t>(image.data() + offset);
    }
    static uint32_t U32(const std::vector<uint8_t>& image, int offset)
    {
        return qFromLittleEndian<uint32_t>(image.data() + offset);
    }
    static QByteArray Bytes(const std::vector<uint8_t>& image, int offset, int size)
    {
        return QByteArray(reinterpret_cast<const char*>(image.data()) + offset, size);
    }
    static constexpr int LoadRecord(int n) { return 95 + 84 * (n - 1); }
    static constexpr int Entry(int m) { return 4296 + 30 * (m - 1); }
};
