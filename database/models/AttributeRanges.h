#pragma once
// A run of "User_Attribute_Name_Table" entries whose name fields share a base: the base followed by the
// number within the run counted from 1 ("Digital_Input_2" for the run's second entry), or, for the
// plain attribute names, by the entry number itself ("Attribute_Name_40").
namespace models {

struct AttributeRange {
    int first;
    int last;
    const char* base;
    bool numberedByEntry = false;
};

} // namespace models
