#pragma once
// The numeric edits of a drive dialog, one per value of a param list, with their labels, and the
// values moved between them and the core's DriveValues.
#include "DriveConfig.h"

#include <QString>

#include <functional>

class QGridLayout;
class QWidget;

namespace drives {

struct EditLabel {
    int controlId;
    const char* text;
};

// A label and an edit for each parameter, one row each: the edit named by its control id, with the
// parameter's decimals, the label its buddy.
void AddEdits(QWidget* dialog, QGridLayout* grid, const std::vector<DriveParameter>& params,
              const std::vector<EditLabel>& labels, int firstRow = 0);
// Each value formatted with its edit's decimals.
void ShowValues(QWidget* dialog, const std::vector<DriveParameter>& params, const DriveValues& values);
// The values the edits hold (an empty or unreadable text reads 0).
DriveValues ReadValues(QWidget* dialog, const std::vector<DriveParameter>& params);
// The refusal (OK, warning), a range message led by the label of its edit; the edit takes the focus.
void ShowRangeError(QWidget* dialog, const RangeError& error);
// Calls changed on every edit the user changes.
void OnEdited(QWidget* dialog, const std::vector<DriveParameter>& params, const std::function<void()>& changed);

} // namespace drives
