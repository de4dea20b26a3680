#include "PointChoice.h"

#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"

#include <algorithm>

namespace keypane2 {

namespace {

int RowOf(const QStringList& rows, const QString& text)
{
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].compare(text, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

PointOutcome Refused(const QString& message)
{
    PointOutcome outcome;
    outcome.message = message;
    return outcome;
}

PointOutcome Changed()
{
    PointOutcome outcome;
    outcome.changed = true;
    return outcome;
}

const QString kSourcesFull = QStringLiteral("Only %1 TDX node objects can have local points.\n");

} // namespace

CPointChoice::CPointChoice(CKeypaneContext& kp) : m_kp(kp) {}

CPointChoice::~CPointChoice() = default;

void CPointChoice::Clear()
{
    m_owned.reset();
    m_source = nullptr;
    m_object = nullptr;
    m_offered.clear();
    m_ids.clear();
    m_chosen.clear();
    m_primary.clear();
}

void CPointChoice::Leave()
{
    m_owned.reset();
    m_source = nullptr;
}

bool CPointChoice::SourceInModel() const
{
    return m_source && std::any_of(m_kp.TdxSources().begin(), m_kp.TdxSources().end(),
                                   [&](const auto& each) { return each.get() == m_source; });
}

void CPointChoice::Refresh()
{
    if (!m_object || m_object->eType != kind::TdxNode)
        return;
    if (CTdxNodePoints* held = m_kp.FindTdxNodePoints(m_object->sName)) {
        m_owned.reset();
        m_source = held;
        return;
    }
    if (SourceInModel() || (m_owned && m_source == m_owned.get()))
        return;
    ControllerData record;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetControllerDetailsFromName(m_kp.NetworkId(), m_object->sName, record);
    m_owned = std::make_unique<CTdxNodePoints>(m_kp, record, m_object);
    m_source = m_owned.get();
}

bool CPointChoice::Choose(const QString& entry)
{
    Clear();
    if (entry.isEmpty())
        return false;
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    const QString deviceName = entry.left(colon);
    const QString objectName = colon < 0 ? QString() : entry.mid(colon + 1);
    for (const auto& device : m_kp.Devices()) {
        if (device->name != deviceName)
            continue;
        for (const auto& object : device->objects)
            if (object->sName == objectName) {
                m_object = object.get();
                break;
            }
        break;
    }
    if (!m_object)
        return false;
    QString primary;
    if (m_object->eType == kind::TdxNode) {
        Refresh();
        m_source->GetPointNames(m_offered);
        m_source->GetPointIds(m_ids);
        m_source->GetSelectedPoints(m_chosen, primary);
    } else if (m_object->eType == kind::HmrNode) {
        const CHmrNodeData* hmr = m_kp.FindHmrNodeData(m_object->sName);
        if (!hmr)
            return false;
        hmr->GetPointNames(m_offered);
        hmr->GetPointIds(m_ids);
        hmr->GetSelectedPoints(m_object, m_chosen, primary);
    } else {
        if (!m_object->GetCataloguePoints(m_kp, m_offered, m_ids))
            return false;
        m_object->GetSelectedPoints(m_offered, m_ids, m_chosen, primary);
    }
    if (m_object->PrimaryNV_Index != kNone)
        m_primary = primary;
    return true;
}

int CPointChoice::IdOf(const QString& name, int offeredRow) const
{
    if (m_object->eType == kind::HmrNode) {
        const CHmrNodeData* hmr = m_kp.FindHmrNodeData(m_object->sName);
        return hmr ? hmr->FindPointId(name) : -1;
    }
    if (m_object->eType == kind::TdxNode)
        return m_source ? m_source->FindPointId(name) : -1;
    return offeredRow >= 0 && offeredRow < m_ids.size() ? m_ids[offeredRow] : -1;
}

bool CPointChoice::GiveSourceToModel()
{
    if (SourceInModel())
        return true;
    if (!m_owned || int(m_kp.TdxSources().size()) >= kTdxNodeSources)
        return false;
    m_kp.TdxSources().push_back(std::move(m_owned));
    return true;
}

void CPointChoice::TakeSourceFromModel()
{
    auto& sources = m_kp.TdxSources();
    const auto at = std::find_if(sources.begin(), sources.end(), [&](const auto& each) { return each.get() == m_source; });
    if (at == sources.end())
        return;
    m_owned = std::move(*at);
    sources.erase(at);
}

bool CPointChoice::LocalInputsShown() const
{
    return m_object->NVSelection[0] != 0 || m_object->NVSelection[1] != 0;
}

PointOutcome CPointChoice::Add(int offeredRow)
{
    if (!m_object || offeredRow < 0 || offeredRow >= m_offered.size())
        return {};
    const QString text = m_offered[offeredRow];
    if (const int chosen = RowOf(m_chosen, text); chosen >= 0) {
        PointOutcome outcome = Refused(QStringLiteral("This point has already been selected for this logical Object"));
        outcome.selectChosen = chosen;
        return outcome;
    }
    if (m_object->NVCount >= kPointCapacity)
        return Refused(QStringLiteral("%1 Points have already been added to this logical object").arg(kPointCapacity));
    const int id = IdOf(text, offeredRow);
    if (id < 0)
        return {};
    if (m_object->eType == kind::TdxNode && id < kTdxLocalInputs && !GiveSourceToModel())
        return Refused(kSourcesFull.arg(kTdxNodeSources) + QStringLiteral("Cannot add this local point to this object"));
    ++m_object->NVCount;
    m_object->SetSelected(id, true);
    m_chosen << text;
    return Changed();
}

PointOutcome CPointChoice::AddAll()
{
    if (!m_object)
        return {};
    const int n = int(m_offered.size());
    if (n == m_chosen.size())
        return n > 0 ? Refused(QStringLiteral("All the points are already selected")) : PointOutcome{};
    if (n == 0)
        return {};
    if (n > kPointCapacity)
        return Refused(QStringLiteral("Cannot add more than %1 points to a logical object").arg(kPointCapacity));
    if (m_object->eType == kind::TdxNode) {
        if (!m_source)
            return {};
        if (m_ids.value(0, kTdxLocalInputs) < kTdxLocalInputs && !GiveSourceToModel())
            return Refused(kSourcesFull.arg(kTdxNodeSources) + QStringLiteral("Cannot add local point to this object"));
    }
    m_chosen = m_offered;
    m_object->NVSelection.fill(0);
    m_object->NVCount = std::uint8_t(n);
    for (int i = 0; i < n && i < m_ids.size(); ++i)
        m_object->SetSelected(m_ids[i], true);
    return Changed();
}

PointOutcome CPointChoice::Remove(int chosenRow)
{
    if (!m_object || chosenRow < 0 || chosenRow >= m_chosen.size())
        return {};
    const QString text = m_chosen[chosenRow];
    int id = -1;
    if (m_object->IsNode()) {
        id = IdOf(text, -1);
    } else {
        const int offered = RowOf(m_offered, text);
        if (offered < 0)
            return {};
        id = IdOf(text, offered);
    }
    if (id < 0)
        return {};
    if (m_object->NVCount > 0)
        --m_object->NVCount;
    m_object->SetSelected(id, false);
    m_chosen.removeAt(chosenRow);
    for (SplashRow& row : m_kp.SplashRows())
        if (row.object == m_object && row.NVIndex == id)
            row.Reset();
    // The object keeps its source while its primary is a local input.
    if (m_object->eType == kind::TdxNode && id < kTdxLocalInputs && !LocalInputsShown() &&
        m_object->PrimaryNV_Index >= kTdxLocalInputs)
        TakeSourceFromModel();
    return Changed();
}

PointOutcome CPointChoice::RemoveAll()
{
    if (!m_object)
        return {};
    m_object->NVCount = 0;
    m_object->NVSelection.fill(0);
    m_kp.ResetSplashRowsOf(m_object);
    if (m_object->eType == kind::TdxNode)
        TakeSourceFromModel();
    m_chosen.clear();
    return Changed();
}

PointOutcome CPointChoice::SetPrimary(int offeredRow)
{
    if (!m_object)
        return {};
    if (offeredRow < 0 || offeredRow >= m_offered.size())
        return Refused(QStringLiteral("Point not selected"));
    const QString text = m_offered[offeredRow];
    const int id = IdOf(text, offeredRow);
    if (id < 0)
        return {};
    if (m_object->eType == kind::TdxNode && id < kTdxLocalInputs && !GiveSourceToModel())
        return Refused(QStringLiteral("Only %1 TDX node objects can have local points assigned to them.\nCannot set "
                                      "this local point as primary NV for this object")
                           .arg(kTdxNodeSources));
    m_primary = text;
    m_object->PrimaryNV_Index = std::uint8_t(id & 0xFF);
    return Changed();
}

PointOutcome CPointChoice::ResetPrimary()
{
    if (!m_object || m_object->PrimaryNV_Index == kNone)
        return {};
    if (m_object->eType == kind::TdxNode && m_object->PrimaryNV_Index < kTdxLocalInputs && !LocalInputsShown())
        TakeSourceFromModel();
    m_object->PrimaryNV_Index = kNone;
    m_primary.clear();
    return Changed();
}

} // namespace keypane2
