#pragma once

#include "ui/controls/JComboBox.h"

// A combo box whose row opens the pop-up when pressed and shows no caret: a choice that is only ever picked from
// the list.
class CJPopUpMenu : public CJComboBox {
public:
    CJPopUpMenu(CJWindow* parent, CVirtualTree* tree, int32_t widthInColumns, const CListItemFilter* filter);
    CJPopUpMenu(CJWindow* parent, CVirtualArray* list, int32_t widthInColumns, const CListItemFilter* filter);
};
