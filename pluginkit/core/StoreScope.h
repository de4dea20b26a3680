#pragma once
// One store of the project. Every write a plug-in makes into the project (a sheet's OK and Apply, a
// dialog that stores, a host call that changes rows) runs inside one: one transaction of the open
// project; when anything in it is refused (the engine, a full disk, a writer that reports a failure)
// the project keeps nothing of it, what the writers changed in memory goes back (StoreUndo.h), and the
// user is told once, naming the controller; once it is kept, what waits on it runs (WhenKept) and the
// host hears of the other controllers it changed (NotifyHost). Nothing is thrown out of it.
//
//     // a dialog that stores
//     if (!pluginkit::StoreProject(controller.Controller_Name, [&] {
//             return WriteOffset(db, controller, offset);      // false after RefuseStore, or the engine's
//         }))
//         return;                                              // told once; the dialog stays open
//
//     // a writer inside a store
//     if (!record.Make())
//         return pluginkit::RefuseStore(tr("the holiday record"), record.Error());
//     pluginkit::WhenKept([this] { m_lastSaved = m_names; });
//     pluginkit::NotifyHost(callback, master.Controller_Name, 1);
//
// A store inside another joins it: its rows go in the outer one's transaction, what it keeps and what
// waits on it pass to the outer one, and its refusal refuses the outer one too.
#include "PluginExports.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CCorvexProjectDatabase;

namespace pluginkit {

// The one way a writer reports a failure that is not the engine's (a record that could not be made,
// an image that does not fit, a row that is missing): the store that runs now is refused, told once
// by it with what could not be stored and why. Always false, so that a writer returns it. Outside a
// store the failure is told at once in a box.
bool RefuseStore(const QString& what, const QString& reason);
// Whether a store runs now on this thread.
bool InStore();
// Runs once the store that runs now is kept (at once outside a store); never when it is refused.
void WhenKept(std::function<void()> then);
// Tells the host that another controller changed (its new configuration state) once the store that
// runs now is kept (at once outside a store); a refused store tells nothing. A null callback is
// ignored.
void NotifyHost(ControllerChangedCallback callback, const QString& controller, std::uint32_t configState);

class CStoreScope {
public:
    // A store of the project db (the open project when null) for the controller named owner. The
    // transaction opens now (a savepoint inside a store that runs).
    explicit CStoreScope(QString owner, CCorvexProjectDatabase* db = nullptr);
    // Not kept: rolled back, the undos run (after what the owner did on the refusal), nothing waits
    // on it.
    ~CStoreScope();
    CStoreScope(const CStoreScope&) = delete;
    CStoreScope& operator=(const CStoreScope&) = delete;

    // Runs body inside the store and commits; false when body returned false, threw a database
    // error, or anything in the store was refused (Error() then says why). Once only.
    bool Run(const std::function<bool()>& body);
    // The text of the refusal, naming the owner and what could not be stored; empty when kept.
    const QString& Error() const;
    CCorvexProjectDatabase* Database() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Runs what a button, Escape or the close box does: nothing thrown leaves it (Qt's event loop cannot
// carry an exception); a throw becomes the refused store's one box, naming owner (the controller of
// the call that runs now when empty).
void RunButton(const std::function<void()>& handler, const QString& owner = {});

// A store of the project for the controller named owner: body in one store; false, with the one box
// naming the controller and saying nothing was stored, when it was refused.
bool StoreProject(const QString& owner, const std::function<bool()>& body);
// The same, the reason in error rather than told.
bool StoreProject(const QString& owner, const std::function<bool()>& body, QString* error);

namespace detail {

// What a store keeps beside its transaction: a writer's refusal and what waits on it being kept.
// CStoreScope and the images' store open one.
class StoreFrame {
public:
    StoreFrame();
    ~StoreFrame();
    StoreFrame(const StoreFrame&) = delete;
    StoreFrame& operator=(const StoreFrame&) = delete;
    static StoreFrame* Current();

    void Refuse(const QString& what, const QString& reason);
    bool Refused() const { return m_refused; }
    const QString& What() const { return m_what; }
    const QString& Reason() const { return m_reason; }
    // A store inside it was refused without a writer's reason.
    bool InnerRefused() const { return m_innerRefused; }
    void Wait(std::function<void()> then) { m_waiting.push_back(std::move(then)); }
    // Ends the frame: kept, what waits runs (or passes to the store around it); refused, it is dropped
    // and the store around it is refused too.
    void End(bool kept);

private:
    StoreFrame* m_outer;
    std::vector<std::function<void()>> m_waiting;
    QString m_what;
    QString m_reason;
    bool m_refused = false;
    bool m_innerRefused = false;
    bool m_ended = false;
};

} // namespace detail

} // namespace pluginkit
