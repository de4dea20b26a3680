#pragma once
// A combo box of the drive program's windows: its drop-down, key-press and lost-focus events go to
// handlers, and it serves the routines as a ComboControl: the program's own choice runs the click
// handler once, filling never selects an entry.
#include "ComboControl.h"

#include <QComboBox>
#include <functional>

namespace rotavel {

class DriveComboBox : public QComboBox, public ComboControl {
    Q_OBJECT
public:
    explicit DriveComboBox(const QString& name, QWidget* parent = nullptr);

    void clear() override;
    void addItem(const QString& text) override;
    void insertItem(int position, const QString& text) override;
    void removeItem(int position) override;
    int count() const override { return QComboBox::count(); }
    QString itemText(int position) const override { return QComboBox::itemText(position); }
    int currentIndex() const override { return QComboBox::currentIndex(); }
    void setCurrentIndexQuietly(int position) override;
    void setEnabled(bool enabled) override { QWidget::setEnabled(enabled); }
    bool isEnabled() const override { return QWidget::isEnabled(); }
    using ComboControl::currentText;
    using ComboControl::setCurrentIndex;

    std::function<void()> onDropDown;
    std::function<void(int& key)> onKeyPress; // set the key to 0 to consume it
    std::function<void()> onLostFocus;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace rotavel
