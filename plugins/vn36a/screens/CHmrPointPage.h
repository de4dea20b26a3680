#pragma once
// What the four input and output pages share: the points in the "Select ..." list (1003) with the
// shown one's number beside it, its name edit and "Change Name" (1233); a change of the shown point
// or of anything while it switches is no change of the page.
#include "CHmrPage.h"

#include <QString>

class QGridLayout;

namespace pluginkit {
class CExactMatchComboBox;
}

namespace vn36a {

class CHmrPointPage : public CHmrPage {
    Q_OBJECT
public:
    static constexpr int IDC_SELECTOR = 1003;
    static constexpr int IDC_CHANGE_NAME = 1233;

protected:
    CHmrPointPage(CHmrPropSheet& sheet, int pageIndex, int nameId, int pointId);

    // Rows 0 and 1 of the page's grid: the list of the names, the point's number, its name and
    // "Change Name".
    pluginkit::CExactMatchComboBox* AddPointRows(QGridLayout* layout, const QString& selectorLabel,
                                                 const QString& nameLabel, const QString& point);
    // The shared table's name of point i, which "Change Name" renames.
    virtual QString& PointName(int i) = 0;
    // After a rename: the page's members of the name and of the list's text.
    virtual void NameChanged(const QString& name) = 0;

    bool IsChange(int id, int code) const override;
    bool OnCommand(int id, int code) override;
    // "Change Name" without the page's checks (OK takes a name waiting in the edit so); false when the
    // name was refused.
    bool TakeTypedName();

    int m_shown = -1;
    bool m_switching = false;

private:
    int m_nameId;
    int m_pointId;
};

} // namespace vn36a
