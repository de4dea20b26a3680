#pragma once
// Moves values between a dialog's members and its controls (found by their id, the object name) and
// checks them on the way back. Saving stops at the first failure: the user is told, the failing
// control takes the focus, and every later exchange of the same pass does nothing. Saving first
// closes the editors of the window's grids: an entry a grid refused fails the pass (the grid told it).
#include <QString>
#include <functional>
#include <initializer_list>

class QWidget;

namespace pluginkit {

class DataExchange {
public:
    DataExchange(QWidget* window, bool saveAndValidate);

    bool SaveAndValidate() const { return m_save; }
    bool Failed() const { return m_failed; }
    // Ends the pass as failed after the caller told the user; the last control takes the focus.
    void Fail();
    QWidget* Control(int id) const;

    // Edit texts. A text that is no number fails with "Please enter an integer." or "... a number.".
    void Text(int id, int& value);
    void Text(int id, double& value);
    void Text(int id, float& value);
    // maxLength > 0 limits the edit (and cuts a longer text on the way back).
    void Text(int id, QString& value, int maxLength = -1);
    // Check box: 0, 1, or 2 for the third state; as a flag, set for a checked box.
    void Check(int id, int& value);
    void Check(int id, bool& value);
    // The index of the checked button among ids; -1 for none.
    void Radio(std::initializer_list<int> ids, int& index);
    // Combo box text (loading selects by text as the combo's own selection by text does) and index.
    void ComboText(int id, QString& value);
    void ComboIndex(int id, int& index);

    // Range checks of the value just exchanged, when saving.
    void MinMaxInt(int value, int minimum, int maximum);
    void MinMaxFloat(float value, float minimum, float maximum);
    void MinMaxDouble(double value, double minimum, double maximum);

private:
    QWidget* Prepare(int id);
    // Shows a number's text, or reads it back with read; fails with the text failId when the edit holds
    // no such number.
    void ExchangeNumber(int id, const QString& shown, const std::function<bool(const QString&)>& read, int failId);
    void FailWith(const QString& text);

    QWidget* m_window;
    bool m_save;
    bool m_failed = false;
    QWidget* m_last = nullptr;
};

} // namespace pluginkit
