#pragma once

// Where a player presses to choose a row of the change-player window's list.
#include "graphics/frames/frame/Rect.h"
#include "ui/controls/JListBox.h"
#include "game/progression/menus/ChangePlayerWindow.h"

#include "GameScenario.h"

#include <cstdint>
#include <string>

// The middle of the row that reads the text, or that names the player of that name before the day and money in
// brackets; the scenario ends when the list has no such row.
inline CJWindow::CPoint PlayerRowCentre(CChangePlayerWindow& window, const char* text)
{
    const CDynamicList& rows = window.GetRows();
    int32_t row = rows.Find(text, -1);
    for (int32_t i = 0; row < 0 && i < static_cast<int32_t>(rows.GetCount()); ++i)
        if (std::string(rows.GetItemName(i)).rfind(std::string(text) + " (", 0) == 0)
            row = i;
    if (row < 0)
        Finish(std::string("the list has no row ") + text + "\n");
    CJListBox& list = *window.GetList();
    const CRect& rect = list.GetScreenRect();
    return {(rect.m_Left + rect.m_Right) / 2,
            rect.m_Top + list.GetUnit() + row * list.GetRowHeight() + list.GetRowHeight() / 2};
}
