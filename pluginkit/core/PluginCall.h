#pragma once
// One call into a plug-in: find its file in "CONTROLLERDLLS" under the folder of the database
// library, load it by absolute path, resolve one export by name, call, free. Nothing of the plug-in
// stays in the process after the object goes.
#include "PluginLibrary.h"

#include <QString>
#include <memory>
#include <vector>

namespace pluginkit {

// The deliverable serving a controller type (the model table's plug-in); empty when the type has
// none.
QString PluginNameForType(int controllerType);

// "CONTROLLERDLLS" under the base folder (the database library's folder unless a test moved it).
QString PluginDirectory();
// Tests point the base elsewhere; an empty folder restores the database library's folder.
void SetPluginBaseDirectory(const QString& dir);

// The message that a plug-in cannot be loaded, naming the folder where the program looks for it.
QString PluginNotLoadedText(const QString& folder = PluginDirectory());
// The message for a model whose plug-in this product does not ship (the model table says so).
QString PluginNotDeliveredText(const QString& modelName);
// Tests only: the file that answers in place of a library of the plug-in folder (a deliverable that
// serves no controller type: the logs viewer, the monitoring and the network-group libraries) until
// dropped; an empty stand-in drops it. Controller types take their stand-ins from the model table.
void SetLibraryStandInForTests(const QString& library, const QString& standIn);

// The plug-in's file in the plug-in folder; the name is matched without regard to case.
QString PluginPath(const QString& deliverable);
// The same in another folder.
QString PluginPathIn(const QString& dir, const QString& deliverable);

// While one lives (of nested ones the outermost counts) a plug-in that cannot be loaded is told of
// once however often an operation asks for it, and every load that failed is kept for the operation
// to report.
class PluginNoticeScope {
public:
    struct Failure {
        QString deliverable;
        QString folder;
    };
    PluginNoticeScope();
    ~PluginNoticeScope();
    PluginNoticeScope(const PluginNoticeScope&) = delete;
    PluginNoticeScope& operator=(const PluginNoticeScope&) = delete;
    // The failed loads of the operation so far, in order, each one (also those not told again).
    std::vector<Failure> Failures() const;
};

class PluginCall {
public:
    explicit PluginCall(QString deliverable);
    // The plug-in of the type's model. A model whose plug-in this product does not ship is never
    // loaded: Load tells so (PluginNotDeliveredText), TryLoad fails without a word.
    static PluginCall ForControllerType(int controllerType);
    // The plug-in in "CONTROLLERDLLS" of the program's own folder, not the database library's.
    static PluginCall BesideProgram(QString deliverable);
    ~PluginCall();
    PluginCall(PluginCall&&) = default;
    PluginCall& operator=(PluginCall&&) = default;

    // Loads the plug-in; tells the user (61314, naming the folder of its file) when it cannot.
    bool Load();
    // The model's plug-in is not part of this product.
    bool Undelivered() const { return !m_undeliveredModel.isEmpty(); }
    // That message, for callers that tell it themselves.
    QString NotLoadedText() const;
    // Loads the plug-in without a word when it cannot (callers that pass a missing one over).
    bool TryLoad();
    // The export, or null after telling the user (61315) and freeing the plug-in.
    template <class Function> Function Resolve(const char* exportName)
    {
        return reinterpret_cast<Function>(ResolveExport(exportName));
    }
    // The export or null, silently (callers that have their own message).
    QFunctionPointer Find(const char* exportName);
    void Free();
    bool IsLoaded() const;
    QString Path() const { return m_path; }

private:
    QFunctionPointer ResolveExport(const char* exportName);

    QString m_deliverable;
    QString m_path;
    QString m_undeliveredModel; // the model's name when the product does not ship its plug-in
    std::unique_ptr<platform::PluginLibrary> m_library;
};

} // namespace pluginkit
