#include "StoreScope.h"

#include "CCallContext.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "PluginKitStrings.h"
#include "StoreUndo.h"

#include <optional>
#include <utility>
#include <vector>

namespace pluginkit {

namespace detail {

namespace {
thread_local StoreFrame* t_frame = nullptr;
} // namespace

StoreFrame::StoreFrame() : m_outer(t_frame)
{
    t_frame = this;
}

StoreFrame::~StoreFrame()
{
    End(false);
}

StoreFrame* StoreFrame::Current()
{
    return t_frame;
}

void StoreFrame::Refuse(const QString& what, const QString& reason)
{
    if (m_refused)
        return;
    m_refused = true;
    m_what = what;
    m_reason = reason;
}

void StoreFrame::End(bool kept)
{
    if (m_ended)
        return;
    m_ended = true;
    if (t_frame == this)
        t_frame = m_outer;
    std::vector<std::function<void()>> waiting = std::exchange(m_waiting, {});
    if (!kept) {
        // Refused: the store around it cannot be kept either.
        if (m_outer && m_refused)
            m_outer->Refuse(m_what, m_reason);
        else if (m_outer)
            m_outer->m_innerRefused = true;
        return;
    }
    if (m_outer) {
        for (auto& then : waiting)
            m_outer->m_waiting.push_back(std::move(then));
        return;
    }
    for (auto& then : waiting)
        then();
}

} // namespace detail

bool RefuseStore(const QString& what, const QString& reason)
{
    if (detail::StoreFrame* frame = detail::StoreFrame::Current()) {
        frame->Refuse(what, reason);
        return false;
    }
    platform::MessageBox(what.isEmpty() ? reason : (reason.isEmpty() ? what : what + QStringLiteral(": ") + reason),
                         platform::MB_OK | platform::MB_ICONERROR);
    return false;
}

bool InStore()
{
    return detail::StoreFrame::Current() != nullptr;
}

void WhenKept(std::function<void()> then)
{
    if (!then)
        return;
    if (detail::StoreFrame* frame = detail::StoreFrame::Current())
        frame->Wait(std::move(then));
    else
        then();
}

void NotifyHost(ControllerChangedCallback callback, const QString& controller, std::uint32_t configState)
{
    if (!callback)
        return;
    WhenKept([callback, controller, configState] { callback(controller, configState); });
}

struct CStoreScope::State {
    State(QString who, CCorvexProjectDatabase* project) : owner(std::move(who)), db(project), errors(project) {}
    QString owner;
    CCorvexProjectDatabase* db;
    // The store's own connection: another's errors (the catalogue's) are not its own.
    DatabaseErrorWatch errors;
    std::optional<StoreUndoScope> undo;
    std::optional<detail::StoreFrame> frame;
    std::optional<CTransaction> transaction;
    QString openError;
    QString error;
    bool ran = false;
};

CStoreScope::CStoreScope(QString owner, CCorvexProjectDatabase* db)
    : m_state(std::make_unique<State>(std::move(owner), db ? db : m_pDLLProjDbsPtr))
{
    m_state->undo.emplace();
    m_state->frame.emplace();
    if (!m_state->db)
        return;
    try {
        m_state->transaction.emplace(*m_state->db);
    } catch (const CDBException& e) {
        m_state->openError = e.Reason();
    }
}

CStoreScope::~CStoreScope()
{
    // Rolled back before the undos run, and the frame ends unkept.
    m_state->transaction.reset();
    m_state->frame.reset();
    m_state->undo.reset();
}

CCorvexProjectDatabase* CStoreScope::Database() const
{
    return m_state->db;
}

const QString& CStoreScope::Error() const
{
    return m_state->error;
}

bool CStoreScope::Run(const std::function<bool()>& body)
{
    State& s = *m_state;
    if (s.ran)
        return s.error.isEmpty();
    s.ran = true;
    auto refuse = [&](QString what, QString reason) {
        s.transaction.reset();
        // The engine's first error is the cause, whatever a writer said of it afterwards; what was
        // being stored is the writer's where it named it.
        if (what.isEmpty())
            what = s.errors.What();
        if (s.errors.Seen())
            reason = s.errors.Reason();
        s.error = s.errors.DiskFull() && s.db
                      ? DiskFullText(s.db->GetDatabaseName())
                      : RefusedStoreText(s.owner, what.isEmpty() ? LoadString(IDS_STORE_REFUSED_CHANGES) : what,
                                         reason);
        if (s.frame)
            s.frame->Refuse(what, reason);
        s.frame.reset();
        // What the writers changed in memory goes back when the scope ends, after what its owner does
        // on a refusal (a sheet shows the page that refused, which takes the Apply state).
        return false;
    };
    if (!s.db)
        return refuse(QString(), LoadString(IDS_CHANGES_NOT_STORED));
    if (!s.transaction || !s.transaction->IsActive())
        return refuse(QString(), s.openError);
    bool done = false;
    try {
        done = body && body();
    } catch (const CDBException& e) {
        // Another connection's error, or one of our own logic, in its own words.
        if (!s.errors.Seen())
            return refuse(QString(), e.Reason());
    } catch (const std::exception& e) {
        return refuse(QString(), QString::fromLocal8Bit(e.what()));
    }
    if (s.frame->Refused())
        return refuse(s.frame->What(), s.frame->Reason());
    // A store ends at the engine's first error, however its writer took it.
    if (s.errors.Seen())
        return refuse(QString(), QString());
    // A writer that said no without a reason, in it or in a store inside it.
    if (!done || s.frame->InnerRefused())
        return refuse(QString(), LoadString(IDS_STORE_NOT_SAID));
    bool committed = false;
    try {
        committed = s.transaction->Commit();
    } catch (const CDBException& e) {
        return refuse(QString(), e.Reason());
    }
    if (!committed)
        return refuse(QString(), QString());
    s.undo->Kept();
    s.undo.reset();
    s.frame->End(true);
    s.frame.reset();
    return true;
}

void RunButton(const std::function<void()>& handler, const QString& owner)
{
    QString reason;
    try {
        handler();
        return;
    } catch (const CDBException& e) {
        reason = e.Reason();
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    }
    const CCallContext* call = CCallContext::Current();
    const QString who = !owner.isEmpty() || !call ? owner : call->Controller().Controller_Name;
    platform::MessageBox(who.isEmpty() ? LoadString(IDS_CHANGES_NOT_STORED) + QStringLiteral(" (%1)").arg(reason)
                                       : RefusedStoreText(who, LoadString(IDS_STORE_REFUSED_CHANGES), reason),
                         platform::MB_OK | platform::MB_ICONERROR);
}

bool StoreProject(const QString& owner, const std::function<bool()>& body, QString* error)
{
    CStoreScope scope(owner);
    const bool kept = scope.Run(body);
    if (error)
        *error = scope.Error();
    return kept;
}

bool StoreProject(const QString& owner, const std::function<bool()>& body)
{
    QString error;
    if (StoreProject(owner, body, &error))
        return true;
    // Inside another store the outer one tells.
    if (!InStore())
        platform::MessageBox(error, platform::MB_OK | platform::MB_ICONERROR);
    return false;
}

} // namespace pluginkit
