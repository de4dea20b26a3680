#pragma once
// What the Assign Points page does to one logical object: the points its source offers, those the
// display shows (at most 40) and its primary point. A VN36C node object's source is the model's when
// the object shows a local input (at most 10 such objects), else the choice's own, made when the
// object is chosen and dropped when another is or the choice ends.
//
//     keypane2::CPointChoice choice(kp);
//     choice.Choose("VN36C_1:VN36C_1");
//     const keypane2::PointOutcome added = choice.Add(0);   // the first point offered
//     if (!added.message.isEmpty())
//         platform::MessageBox(added.message);
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace keypane2 {

class CKeypaneContext;
class CTdxNodePoints;
class LogicalObject;

struct PointOutcome {
    QString message;     // a refusal; the object unchanged
    int selectChosen = -1; // the chosen row to select (a point chosen already)
    bool changed = false;
};

class CPointChoice {
public:
    explicit CPointChoice(CKeypaneContext& kp);
    ~CPointChoice();
    CPointChoice(const CPointChoice&) = delete;
    CPointChoice& operator=(const CPointChoice&) = delete;

    // No object; a source of its own goes.
    void Clear();
    // The object of the entry ("<device>:<object>"), its points read from its source; false (lists
    // empty, or as far as they were filled) when there is no such object or its source fails.
    bool Choose(const QString& entry);
    // A VN36C node object whose source the model does not hold gets one of its own again.
    void Refresh();
    // The page is left: a source of its own goes, the object stays chosen.
    void Leave();

    LogicalObject* Object() const { return m_object; }
    CTdxNodePoints* Source() const { return m_source; }
    bool SourceInModel() const;
    const QStringList& Offered() const { return m_offered; }
    const QList<unsigned short>& OfferedIds() const { return m_ids; }
    const QStringList& Chosen() const { return m_chosen; }
    const QString& Primary() const { return m_primary; }

    // By the row of the offered or the chosen points.
    PointOutcome Add(int offeredRow);
    PointOutcome AddAll();
    PointOutcome Remove(int chosenRow);
    // The question is the caller's.
    PointOutcome RemoveAll();
    PointOutcome SetPrimary(int offeredRow);
    PointOutcome ResetPrimary();

private:
    // The point id of a name (kinds 2 and 26) or of the offered row; -1 for none.
    int IdOf(const QString& name, int offeredRow) const;
    // The model takes the source over when it is the object's first local input; false when its list
    // is full.
    bool GiveSourceToModel();
    void TakeSourceFromModel();
    bool LocalInputsShown() const;

    CKeypaneContext& m_kp;
    LogicalObject* m_object = nullptr;
    CTdxNodePoints* m_source = nullptr;
    std::unique_ptr<CTdxNodePoints> m_owned; // the source while the model does not hold it
    QStringList m_offered;
    QList<unsigned short> m_ids;
    QStringList m_chosen;
    QString m_primary;
};

} // namespace keypane2
