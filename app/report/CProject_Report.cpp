// The project documentation report: the project's own section and, per selected network, its
// network, subnet, controller and binding sections, then the plug-ins' sections of the selected
// controllers. Every name and label goes out as an argument of a fixed format, never as a format.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CProject.h"
#include "CReportWriter.h"
#include "CWorkspace.h"
#include "CatalogueRecords.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "ProjectReport.h"
#include "ProjectRecords.h"

#include <QByteArray>
#include <algorithm>
#include <array>

namespace {

// Byte arrays, so that they can be joined with tabs and line ends. The joined temporary lives
// until the end of its fprintf statement, which is as long as its constData() pointer is needed.
const QByteArray rule35(35, '-');
const QByteArray rule76(76, '-');
const QByteArray rule77(77, '-');

// The result is a temporary: take constData() within the same statement, and do not keep the
// pointer.
QByteArray text(const QString& s)
{
    return s.toUtf8();
}

QByteArray number(int n)
{
    return QByteArray::number(n);
}

// The text filled with blanks to width characters (not bytes: a name may hold letters outside
// ASCII); a longer text is written whole.
QByteArray column(const QString& s, int width)
{
    return s.leftJustified(width, QLatin1Char(' '), false).toUtf8();
}

// An unknown state gives an empty text and not a null pointer, so the result can go straight to
// %s.
const char* configStateText(int state)
{
    switch (state) {
    case 0:
        return "NOT ASSIGNED";
    case 1:
        return "NOT COMMISSIONED";
    case 2:
        return "COMMISSIONED";
    default:
        return "";
    }
}

// Null without a current workspace or when the workspace has no generic database; callers have to
// check before using it.
CCorvexGenericDatabase* catalogue()
{
    CWorkspace* workspace = CWorkspace::Current();
    return workspace ? workspace->GenericDatabase() : nullptr;
}

// Network variables are described per controller type, so the index means something only together
// with the type. Without a catalogue the name is empty and the binding is still written.
QString nvName(int controllerType, int nvIndex)
{
    CCorvexGenericDatabase* generic = catalogue();
    if (!generic)
        return {};
    NetworkVariableDetails details;
    details.Controller_TypeID = static_cast<unsigned char>(controllerType);
    details.NV_Index = nvIndex;
    generic->GetNVDetailsFromGenDBSUsingIndex(details);
    return details.NV_Name;
}

} // namespace

// The name is assigned in every case. Without a catalogue it comes from a fresh record, so a text
// the caller had in typeName does not remain.
void GetControllerTypeNameFromGenericDB(int controllerType, QString& typeName)
{
    Controller_Details details;
    if (CCorvexGenericDatabase* generic = catalogue())
        generic->Get_controller_details(controllerType, details);
    typeName = details.Type_Name;
}

bool HasDocumentationSection(int controllerType)
{
    return models::Of(controllerType).Is(models::Documented);
}

// Writes the project's section and then walks the selected networks, using just their names; the
// controller lists in the selection matter to WriteControllerSections. It returns 0 without a file
// or after a database error and 1 otherwise. An error does not undo anything: what was written
// before it stays in the file.
int CProject::WriteReport(FILE* file, const DocumentSelection& selection)
{
    if (!file)
        return 0;
    WaitCursorScope wait;
    std::fprintf(file, "%s", (rule35 + "\n").constData());
    std::fprintf(file, "\t%s", "PROJECT Information\n");
    std::fprintf(file, "%s", (rule35 + "\n\n").constData());
    std::fprintf(file, "%s\t\t%s\n", "Project Name:", text(m_strName).constData());
    std::fprintf(file, "%s\t\t%d Secs.\n", "Refresh time:", m_nRefreshTime);
    std::fprintf(file, "%s\t%d Secs.\n", "Failure Detect time:", m_nFailureDetectTime);
    // Here 0 means 50 Hz and every other value 60 Hz; the engineering units below are read in the
    // same way, with 0 as English.
    std::fprintf(file, "%s\t\t%dHz\n", "Line Frequency:", m_nLineFrequency == 0 ? 50 : 60);
    std::fprintf(file, "%s\t%s\n", "Engineering units:", m_nEngineeringUnits == 0 ? "ENGLISH" : "METRIC");

    CCorvexProjectDatabase* db = m_pProjectDatabase.get();
    int result = 1;
    // One handler surrounds the whole loop, so the first database error ends the report for the
    // remaining networks too.
    try {
        for (const auto& entry : selection) {
            // Without a project database the report consists of the project's section and the
            // closing rule, and still counts as written.
            if (!db)
                break;
            const QString& networkName = entry.first;
            NetworkData network;
            network.Network_ID = db->Get_NetworkID_From_Project_Database(networkName);
            network.Network_Name = networkName;
            // A network that cannot be read is reported from an empty record, so that no
            // half-filled fields are printed. Its id is saved across the reset.
            if (!db->Get_Network(network)) {
                const int id = network.Network_ID;
                network = NetworkData{};
                network.Network_ID = id;
            }
            // Set again after the read, because the reset above clears it; the section then shows
            // the name from the selection in both cases.
            network.Network_Name = networkName;
            WriteNetworkReport(network, file);
            // The count in the network's own record decides here. With 0 its subnets are not
            // looked up, and the network has no controller or binding section.
            if (network.No_Of_Subnets == 0)
                continue;

            // Each subnet with its controllers, in the order of the file.
            std::vector<unsigned short> subnetIds;
            db->LoadSubnetsFromDatabase(network.Network_ID, subnetIds);
            bool anyController = false;
            for (unsigned short subnetId : subnetIds) {
                std::fprintf(file, "%s", ("\n\n\t" + rule35 + "\n").constData());
                std::fprintf(file, "\t\t%s", "SUBNET Information:\n");
                std::fprintf(file, "%s", ("\t" + rule35 + "\n").constData());
                SubnetData subnet;
                subnet.Network_ID = network.Network_ID;
                subnet.Subnet_ID = static_cast<unsigned char>(subnetId);
                // A subnet whose record cannot be read keeps its heading and just loses the
                // details; its controllers are looked up all the same.
                if (db->Get_subnet(subnet))
                    WriteSubnetReport(subnet, file);

                std::vector<unsigned short> nodes;
                db->LoadControllersFromDatabase(network.Network_ID, subnet.Subnet_ID, nodes);
                // A subnet without controllers is closed with a rule here, before the heading of
                // the controller table is written.
                if (nodes.empty()) {
                    std::fprintf(file, "%s", ("\t" + rule35 + "\n").constData());
                    continue;
                }
                anyController = true;
                std::fprintf(file, "\n\t%s", rule77.constData());
                std::fprintf(file, "\n\t\t  %s", "CONTROLLER Information:");
                std::fprintf(file, "\n\t%s", (rule77 + "\n").constData());
                std::fprintf(file, "\t  %-19s%s%s", "Name", "NeuronID           Type                    ", "Config. State");
                std::fprintf(file, "\n\t%s", (rule77 + "\n").constData());
                for (unsigned short node : nodes) {
                    ControllerData controller;
                    controller.Network_ID = network.Network_ID;
                    controller.Subnet_ID = subnet.Subnet_ID;
                    controller.Controller_ID = static_cast<unsigned char>(node);
                    // A controller that is listed but cannot be read gets no line; the table goes
                    // on with the next one.
                    if (db->Get_controller(controller))
                        WriteControllerReportLine(controller, file);
                }
            }
            // A network whose subnets are all empty gets no binding section.
            if (!anyController)
                continue;

            // Written once per network, after all its subnets, because the two ends of a binding
            // each carry their own subnet and may lie on different ones.
            std::fprintf(file, "%s", ("\n\n\t" + rule76 + "\n").constData());
            std::fprintf(file, "\t\t %s", "BINDING Information :");
            std::fprintf(file, "%s", ("\n\t" + rule76 + "\n").constData());
            WriteBindingReport(network.Network_ID, file);
        }
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        result = 0;
    }
    // Reached after an error as well, so the closing rule ends the report on both paths.
    std::fprintf(file, "\n\t%s", (rule77 + "\n\n").constData());
    return result;
}

void CProject::WriteNetworkReport(NetworkData network, FILE* file)
{
    // Domain 0 counts when its length is not 0; otherwise domain 1 is shown. The id and the index
    // below both follow this one choice and so cannot disagree.
    const bool domain0 = network.Domain_0_Length != 0;
    std::fprintf(file, "%s", ("\n\n\t" + rule35 + "\n").constData());
    std::fprintf(file, "\t%s", "NETWORK Information:\n");
    std::fprintf(file, "%s", ("\t" + rule35 + "\n").constData());
    std::fprintf(file, "\n\t%s\t\t%s", "Network ID :", number(network.Network_ID).constData());
    std::fprintf(file, "\n\t%s\t\t%s", "Network Name:", text(network.Network_Name).constData());
    std::fprintf(file, "\n\t%s\t%s", "Network Telephone No:", text(network.Telephone_No).constData());
    std::fprintf(file, "\n\t%s\t\t%s", "No. of Subnets:", number(network.No_Of_Subnets).constData());
    std::fprintf(file, "\n\t%s:\t\t%d", "Domain ID", domain0 ? network.Domain_0_ID : network.Domain_1_ID);
    std::fprintf(file, "\n\t%s:\t\t%d", "Domain Index", domain0 ? 0 : 1);
}

void CProject::WriteSubnetReport(SubnetData subnet, FILE* file)
{
    std::fprintf(file, "\n\t\t  %s\t\t%s", "Subnet ID :", number(subnet.Subnet_ID).constData());
    std::fprintf(file, "\n\t\t  %s\t\t%s", "Network ID :", number(subnet.Network_ID).constData());
    std::fprintf(file, "\n\t\t  %s\t\t%s", "Subnet Name :", text(subnet.Subnet_Name).constData());
    std::fprintf(file, "\n\t\t%s\t%s\n", "  No. of Controllers:", number(subnet.No_Of_Controllers).constData());
}

void CProject::WriteControllerReportLine(ControllerData controller, FILE* file)
{
    QString typeName;
    GetControllerTypeNameFromGenericDB(controller.Controller_Type, typeName);
    // In state 0 the stored Neuron ID is not shown. Such a line reads "NOT ASSIGNED" twice, here
    // and in the state column.
    const QString neuronId = controller.Config_State == 0 ? QStringLiteral("NOT ASSIGNED") : controller.Neuron_ID;
    // The padding is done before printing because a width in the printf format counts bytes: "Zür"
    // is 3 characters but 4 bytes in UTF-8, and its column would come out one place short.
    std::fprintf(file, "\t%s", column(controller.Controller_Name, 19).constData());
    std::fprintf(file, "%s", column(neuronId, 19).constData());
    std::fprintf(file, "%s", column(typeName, 29).constData());
    std::fprintf(file, "%s\n", configStateText(controller.Config_State));
}

// The column heading and its rule come first, so they appear even when there is no database or no
// binding.
void CProject::WriteBindingReport(int networkId, FILE* file)
{
    platform::CReportWriter writer(file, 8, 80);
    writer.WriteLabelValue(QStringLiteral("Source Controller") + ':' + QStringLiteral("Source NV"),
                           QStringLiteral("Destination Controller") + ':' + QStringLiteral("Destination NV"), 1);
    std::fprintf(file, "\n\t%s", (rule76 + "\n").constData());
    if (!m_pProjectDatabase)
        return;
    std::vector<unsigned short> pairs;
    m_pProjectDatabase->GetBoundNVPairs(networkId, pairs);
    // Each binding takes six numbers: controller, subnet and network variable of the output, then
    // the same three of the input. A list of another length is not used at all, which keeps the
    // reads up to at + 5 inside it.
    if (pairs.size() % 6 != 0)
        return;
    // One side of a binding: "controller:NV".
    const auto bindingEnd = [&](size_t at) {
        ControllerData controller;
        controller.Controller_ID = static_cast<unsigned char>(pairs[at]);
        controller.Network_ID = networkId;
        controller.Subnet_ID = static_cast<unsigned char>(pairs[at + 1]);
        // The ids set above are the key for this read. It has to come before the name is built,
        // since the record supplies both the controller's name and the type that nvName needs.
        m_pProjectDatabase->Get_controller(controller);
        return controller.Controller_Name + ':' + nvName(controller.Controller_Type, pairs[at + 2]);
    };
    // With the numbers 5, 1, 4, 7, 1, 200 the output end is read at 0 (controller 5, subnet 1,
    // variable 4) and the input end at 3 (controller 7, subnet 1, variable 200).
    for (size_t at = 0; at < pairs.size(); at += 6) {
        const QString output = bindingEnd(at);
        const QString input = bindingEnd(at + 3);
        writer.WriteLabelValue(output, input, 1);
        std::fprintf(file, "\n");
    }
}

// Goes through the selected controllers and lets each model's plug-in write its own section. The
// selection is changed on the way: a network without a list gets the list of all its controllers,
// which the caller finds there afterwards. A CDBException is not caught here and goes on to the
// caller.
int CProject::WriteControllerSections(FILE* file, DocumentSelection& selection)
{
    if (!file)
        return 0;
    std::fprintf(file, "\n%s\n", "");
    CCorvexProjectDatabase* db = m_pProjectDatabase.get();
    if (!db)
        return 1;
    for (auto& [networkName, list] : selection) {
        const int networkId = db->Get_NetworkID_From_Project_Database(networkName);
        // No list and an empty list differ: no list means every controller of the network, an
        // empty one means none, and then not even the network's name is written.
        if (!list) {
            QStringList all;
            db->GetControllersInNetworkFromProjectDatabase(networkId, all);
            list = all;
        }
        if (list->isEmpty())
            continue;
        std::fprintf(file, "%s %s\n", "", text(networkName).constData());
        for (const QString& name : *list) {
            ControllerData controller;
            // The record is looked up by name, and its type then decides whether a plug-in is
            // asked at all.
            db->GetControllerDetailsFromName(networkId, name, controller);
            if (!HasDocumentationSection(controller.Controller_Type)) {
                std::fprintf(file, "%s %s\n", "", text(name).constData());
                continue;
            }
            // A model whose plug-in is missing (or cannot document) gets its line, and the report goes
            // on with the next controller.
            pluginkit::PluginCall call = pluginkit::PluginCall::ForControllerType(controller.Controller_Type);
            // Find is called only once the plug-in is loaded. A plug-in that does not load and one
            // without this export both give null and share the branch below. The cast checks
            // nothing, so DocumentControllerFn has to match the exported function exactly.
            auto document = call.TryLoad() ? reinterpret_cast<DocumentControllerFn>(
                                                 call.Find(pluginexports::DocumentController))
                                           : nullptr;
            if (!document) {
                QString typeName;
                GetControllerTypeNameFromGenericDB(controller.Controller_Type, typeName);
                // The type's name comes from the catalogue; if that has none, the name in the
                // model table is used, so the line still says which model is meant.
                std::fprintf(file, "%s %s: %s\n", "", text(name).constData(),
                             text(QStringLiteral("the configuration of the %1 cannot be documented: its plug-in is "
                                                 "not installed or does not document it.")
                                      .arg(typeName.isEmpty() ? QString::fromLatin1(models::Of(controller.Controller_Type).name)
                                                              : typeName))
                                 .constData());
                continue;
            }
            // The plug-in writes to the same open FILE, so its section follows what is already
            // there. This needs a plug-in that shares the C runtime of the program.
            document(controller, m_nEngineeringUnits, file);
            // Freed only after the call has returned: document points into the plug-in and must
            // not be used from here on.
            call.Free();
        }
    }
    return 1;
}
