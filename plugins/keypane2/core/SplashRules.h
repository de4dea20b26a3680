#pragma once
// What the Splash Screen page does to a splash row: where a plain text starts for its justification,
// how a row looks on the display's 30-column line, and which points a point row may show (only those
// chosen for its object on Assign Points) with their ids.
//
//     row.ColumnNo = keypane2::ColumnNo(keypane2::Justify::Center, row.DisplayText.size());
//     const QString line = keypane2::PreviewLine(row);   // "   Welcome   ..."
#include "KeypaneModel.h"
#include "PointChoice.h"

#include <QString>
#include <QStringList>

namespace keypane2 {

class CKeypaneContext;

inline constexpr int kDisplayColumns = 30;
inline constexpr int kTextLimit = 30;
inline constexpr int kLabelLimit = 18;

enum class Justify { Left = 0, Right = 1, Center = 2 };

// The first column (1-based) of a text of that length.
int ColumnNo(Justify justify, int length);
// The justification of a plain-text row: the one chosen while its column is that justification's,
// else the one its column says: Left at 1, Right at 31 minus the length, else Center.
Justify JustificationOf(const SplashRow& row);
// A plain-text row justified: its column follows the justification for its text.
void SetJustification(SplashRow& row, Justify justify);
// The text the display's 8-bit rows can show: the printable characters of Latin-1.
bool IsDisplayCharacter(QChar c);
// "Current Date" for a date row; else 30 columns with the text (a point row's label) from its column.
QString PreviewLine(const SplashRow& row);
// A point row that names no object or no point may not be left or saved.
bool LacksPoint(const SplashRow& row);
// "<device>:<object>", as the page's object list names it.
QString EntryText(const PhysicalDevice& device, const LogicalObject& object);

// The points a point row may show: its object's chosen points, by name, and their ids.
class CSplashPoints {
public:
    explicit CSplashPoints(CKeypaneContext& kp);

    // The object of the entry and its chosen points; false (nothing offered) when there is none.
    // The row then shows the object; its point is the caller's.
    bool Fill(SplashRow& row, const QString& entry);
    // The object of the row again, its point kept; false when it has none or it cannot be read.
    bool Load(const SplashRow& row);
    const QStringList& Offered() const { return m_offered; }
    // The name of the row's point; empty when it has none or none of that id is offered.
    QString PointName(const SplashRow& row) const;
    // The row shows the named point: false, and the row unchanged, when it is not the object's.
    bool Choose(SplashRow& row, const QString& name) const;
    // The page is left: a VN36C source of its own goes.
    void Leave() { m_choice.Leave(); }

private:
    bool Read(const QString& entry);

    CKeypaneContext& m_kp;
    CPointChoice m_choice;
    QStringList m_offered;
};

} // namespace keypane2
