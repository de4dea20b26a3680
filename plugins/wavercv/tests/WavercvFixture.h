#pragma once
// The receiver plug-in's tests on the shared plug-in fixture: the plant made as the program makes it
// with the receiver "RF_1" (node 30), a VN31 of each kind a sensor may feed and two VN36As, added as
// the program adds them (images from the shipped catalogues), and the plug-in's call context on the
// receiver, made current as an export makes it: refresh 60 s, failure-detect 120 s, the host callback
// written down.
#include "CBinderDLL.h"
#include "CCallContext.h"
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CWirelessReceiver.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "PluginFixture.h"

#include <memory>

class WavercvTest : public plugintest::PluginTest {
protected:
    static constexpr const char* kReceiver = "RF_1";
    static constexpr const char* kReceiverNeuron = "04A5C1000734";

    // The controllers beside the receiver: name, type, node, subnet, configuration state, Neuron ID.
    struct Peer {
        const char* name;
        int type;
        int node;
        int subnet;
        int state;
        const char* neuron = "000000000000";
    };
    virtual std::vector<Peer> Peers() const
    {
        return {{"DEZAD_1", ctype::DEZAD, 11, 1, 0}, {"UV_A", ctype::UnitVent, 5, 1, 2},
                {"VAV_1", ctype::VAVII, 12, 1, 0},   {"CHC_1", ctype::CHC, 13, 1, 0},
                {"HYD_2", ctype::HYD, 8, 2, 0},      {"FCU_B", ctype::FCU, 6, 1, 2},
                {"HMR_X", ctype::VN36A, 20, 1, 2},   {"HMR_Y", ctype::VN36A, 21, 1, 0}};
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::Offline; }
    virtual QByteArray SiteText() const { return {}; }

    void SetUp() override
    {
        PluginTest::SetUp();
        Reports().clear();
        ASSERT_TRUE(MakePlant(SiteKind(), SiteText()));
        ASSERT_NE(Add(QLatin1String(kReceiver), ctype::M5170, 30, 0, 1, QLatin1String(kReceiverNeuron)), nullptr);
        for (const Peer& peer : Peers())
            ASSERT_NE(Add(QLatin1String(peer.name), peer.type, peer.node, peer.state, peer.subnet,
                          QLatin1String(peer.neuron)),
                      nullptr);
        Begin();
    }
    void TearDown() override
    {
        m_receiver.reset();
        m_context.End();
        PluginTest::TearDown();
    }

    // A call begins as the configuration export begins it.
    void Begin()
    {
        m_context.Begin(pluginkit::CallEntry{.record = Receiver(),
                                             .refreshTime = 60,
                                             .failureDetectTime = 120,
                                             .callback = &Notify});
    }
    pluginkit::CCallContext& context() { return *m_context; }
    ControllerData Receiver() { return Record(QLatin1String(kReceiver)); }

    // What the plug-in told the host, "<name>|<state>", in order.
    using Host = plugintest::HostCallback<'|'>;
    static QStringList& Reports() { return Host::Reports(); }
    static void Notify(QString name, std::uint32_t state) { Host::Notify(name, state); }

    // The receiver's images as the project holds them, hex text.
    QString FV(const char* name) { return StoredFV(Receiver(), QLatin1String(name)); }
    QString NV(const char* name) { return StoredNV(Receiver(), QLatin1String(name)); }
    bool StoreFV(const char* name, const QString& hex)
    {
        return PluginTest::StoreFV(Receiver(), QLatin1String(name), hex);
    }
    // The receiver as the dialog loads it, afresh, with its used slots.
    wavercv::CWirelessReceiver& LoadReceiver()
    {
        m_receiver = std::make_unique<wavercv::CWirelessReceiver>(context());
        m_receiver->Load();
        m_used = m_receiver->PrepareGrid();
        return *m_receiver;
    }
    // The sensor names record as stored; empty when there is none.
    QString Names() { return ExtensionRecord(Receiver(), 211); }
    void StoreNames(const QStringList& names)
    {
        const ControllerData r = Receiver();
        ASSERT_EQ(Db().AddExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 211, names, ":", 0, 0), 1);
    }
    // Slot i's six bytes of "NciRFNode" as hex text: address, subnet, node, alarm type.
    QString SlotImage(int slot) { return FV("NciRFNode").mid(12 * slot, 12); }
    // The receiver's table with these slots set (address digits, subnet, node).
    struct StoredSlot {
        int slot;
        const char* address;
        int subnet;
        int node;
    };
    void StoreSlots(const std::vector<StoredSlot>& stored)
    {
        pluginkit::CConfigImage table = pluginkit::CConfigImage::FV(Receiver(), "NciRFNode");
        for (const StoredSlot& s : stored) {
            ASSERT_TRUE(table.SetFieldHex(QStringLiteral("Address%1").arg(s.slot + 1), QLatin1String(s.address)));
            table.SetByte(QStringLiteral("Subnet%1").arg(s.slot + 1), std::uint8_t(s.subnet));
            table.SetByte(QStringLiteral("Node%1").arg(s.slot + 1), std::uint8_t(s.node));
            table.SetByte(QStringLiteral("AlarmType%1").arg(s.slot + 1), 72);
        }
        ASSERT_TRUE(table.Store()) << table.Error().toStdString();
    }

    // A binding made as the binding dialogs make it.
    void Bind(const char* source, const char* output, const char* target, const char* input)
    {
        CBinderDLL binder(short(m_network->GetNetworkID()), CBinderDLL::kUnacknowledged, 0, 0);
        binder.InitContDtls(QLatin1String(source), QLatin1String(target), QLatin1String(output), QLatin1String(input), 0);
        ASSERT_EQ(binder.AddaboundNV(), 1) << source << "." << output << " > " << target << "." << input;
    }
    // Whether the output of source is bound to the input of target.
    bool Bound(const char* source, const QString& output, const char* target, const QString& input)
    {
        const ControllerData s = Record(QLatin1String(source)), t = Record(QLatin1String(target));
        const std::optional<NetworkVariableDetails> out = pluginkit::CatalogueNV(s.Controller_Type, output);
        const std::optional<NetworkVariableDetails> in = pluginkit::CatalogueNV(t.Controller_Type, input);
        if (!out || !in)
            return false;
        return Db().Check_if_already_bound(s.Network_ID, s.Controller_ID, t.Controller_ID, out->NV_Index, in->NV_Index,
                                           s.Subnet_ID, t.Subnet_ID) == 1;
    }
    // The three pairs of slot i to the controller, each as bound (1) or not (0): "111".
    QString SensorPairs(int slot, const char* controller)
    {
        const ControllerData c = Record(QLatin1String(controller));
        const QString occupancy = QLatin1String(models::Of(c.Controller_Type).wirelessSensor.occupancyInput);
        QString bits;
        for (const auto& [output, input] :
             {std::pair{QStringLiteral("nvoSpaceTemp%1"), QStringLiteral("nviSpaceTemp")},
              std::pair{QStringLiteral("nvoOccManCmd%1"), occupancy},
              std::pair{QStringLiteral("nvoSetPoint%1"), QStringLiteral("nviSetPoint")}})
            bits += Bound(kReceiver, output.arg(slot), controller, input) ? QLatin1Char('1') : QLatin1Char('0');
        return bits;
    }
    int BindingCount() { return Value("SELECT COUNT(*) FROM \"Controller_Binding\"").toInt(); }

    plugintest::ExportCall<> m_context;
    std::unique_ptr<wavercv::CWirelessReceiver> m_receiver;
    std::vector<int> m_used;
};
