/*
 * Both constructors pass everything to the combo box and then change two settings, which must wait
 * until the base is built because GetList() is used.
 */
#include "ui/controls/JPopUpMenu.h"

#include "ui/controls/JListBox.h"

CJPopUpMenu::CJPopUpMenu(CJWindow* parent, CVirtualTree* tree, int32_t widthInColumns, const CListItemFilter* filter)
    : CJComboBox(parent, tree, widthInColumns, filter)
{
    m_PressOpens = true;
    GetList()->m_CaretMode = false;
}

CJPopUpMenu::CJPopUpMenu(CJWindow* parent, CVirtualArray* list, int32_t widthInColumns,
                         const CListItemFilter* filter)
    : CJComboBox(parent, list, widthInColumns, filter)
{
    m_PressOpens = true;
    GetList()->m_CaretMode = false;
}
