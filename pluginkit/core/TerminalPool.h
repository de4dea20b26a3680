#pragma once
// The functions of a controller's output terminals rearranged by hand: a function taken off its
// terminal waits in a pool (in the order taken off) until it is put on a free terminal, or until the
// pool is emptied by a placement rule of the plug-in's own. A free terminal holds the free key.
// Headless: the wiring pages of the plug-ins show it through CTerminalPool.
//
//     pluginkit::CTerminalPoolRule pool(QStringLiteral("UnusedOut"));
//     pool.SetTerminals(terminals);
//     pool.TakeOff(0);                          // terminal 1's function into the pool
//     pool.PutOn(0, 2);                         // the pool's first function onto terminal 3
//     if (!pool.IsEmpty())
//         pool.PlaceAll();                      // the rest where the rule puts them
//     terminals = pool.Terminals();
#include <QString>
#include <QStringList>

#include <functional>

namespace pluginkit {

class CTerminalPoolRule {
public:
    // The terminal (0-based) a waiting function goes to, or -1 when it has none; handed the
    // terminals as they stand and the function.
    using Placement = std::function<int(const QStringList& terminals, const QString& function)>;

    explicit CTerminalPoolRule(QString freeKey, Placement placement = {});
    // Which terminals may take which function by hand (every free one when none is set); PutOn
    // refuses the others.
    using Admission = std::function<bool(int terminal, const QString& function)>;
    void SetAdmission(Admission admission) { m_admission = std::move(admission); }
    bool Admits(int terminal, const QString& function) const { return !m_admission || m_admission(terminal, function); }

    // The terminals to work on; the pool is emptied.
    void SetTerminals(const QStringList& terminals);
    const QStringList& Terminals() const { return m_terminals; }
    const QStringList& Pool() const { return m_pool; }
    bool IsEmpty() const { return m_pool.isEmpty(); }
    const QString& FreeKey() const { return m_freeKey; }
    bool IsFree(int terminal) const;

    // The terminal's function into the pool, the terminal freed; false (nothing changes) for a free
    // terminal or a function the pool holds already (letter case ignored).
    bool TakeOff(int terminal);
    // The pool's item onto a free terminal; false (nothing changes) when the terminal holds a
    // function, there is no such item or the admission refuses it there.
    bool PutOn(int item, int terminal);
    // Every waiting function, in pool order, where the placement puts it; the pool is emptied. A
    // function the placement finds no terminal for is dropped (its terminal stays free).
    void PlaceAll();

    // The default placement: the first free terminal.
    static int FirstFreeTerminal(const QStringList& terminals, const QString& freeKey);

private:
    QString m_freeKey;
    Placement m_placement;
    Admission m_admission;
    QStringList m_terminals;
    QStringList m_pool;
};

} // namespace pluginkit
