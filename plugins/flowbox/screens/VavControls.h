#pragma once
// The edits the VAV II pages are built of, each named by its resource id: whole numbers of up to a
// count of digits, and decimal numbers of a count of decimals.
class QLineEdit;
class QWidget;

namespace flowbox {

QLineEdit* DigitsEdit(QWidget* parent, int id, int digits);
QLineEdit* NumberEdit(QWidget* parent, int id, int decimals);

} // namespace flowbox
