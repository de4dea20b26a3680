#include "StoreScope.h"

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
    QString owner;
    CCorvexProjectDatabase* db = nullptr;
    DiskFullWatch disk;
    DatabaseErrorWatch errors;
    std::optional<StoreUndoScope> undo;
    std::optional<detail::StoreFrame> frame;
    std::optional<CTransaction> transaction;
    QString openError;
    QString error;
    bool ran = false;
};

CStoreScope::CStoreScope(QString owner, CCorvexProjectDatabase* db) : m_state(std::make_unique<State>())
{
    m_state->owner = std::move(owner);
    m_state->db = db ? db : m_pDLLProjDbsPtr;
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
    const QString theChanges = LoadString(IDS_STORE_REFUSED_CHANGES);
    auto refuse = [&](const QString& what, const QString& reason) {
        s.transaction.reset();
        s.error = s.disk.Seen() && s.db ? DiskFullText(s.db->GetDatabaseName())
                                        : RefusedStoreText(s.owner, what.isEmpty() ? theChanges : what, reason);
        if (s.frame)
            s.frame->Refuse(what, reason);
        s.frame.reset();
        s.undo.reset();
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
        if (!s.errors.Seen())
            return refuse(QString(), e.Reason());
    }
    if (s.frame->Refused())
        return refuse(s.frame->What(), s.frame->Reason());
    if (s.errors.Seen())
        return refuse(s.errors.What(), s.errors.Reason());
    if (!done || s.frame->InnerRefused())
        return refuse(QString(), QString());
    bool committed = false;
    try {
        committed = s.transaction->Commit();
    } catch (const CDBException& e) {
        return refuse(QString(), e.Reason());
    }
    if (!committed)
        return refuse(QString(), s.errors.Reason());
    s.undo->Kept();
    s.undo.reset();
    s.frame->End(true);
    s.frame.reset();
    return true;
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
