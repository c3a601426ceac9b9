#pragma once

// Steps of the scenarios that work in the property window (the object editor): the window, its rows by property
// name and the tabs of its pages.
#include "core/strings/JString.h"
#include "object/properties/Property.h"
#include "text/fonts/Font.h"
#include "ui/controls/JTabControl.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JPopUpMenu.h"
#include "ui/controls/JSpin.h"
#include "editor/objects/CustomEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/objects/PropertyEditor.h"
#include "editor/properties/ListPropertyEditor.h"
#include "editor/properties/NumberSpinPropertyEditor.h"
#include "editor/properties/PObjectPropertyEditor.h"

#include "GameScenario.h"
#include "EditorMenuSteps.h"

#include <string>

// Types the name of the combo box's first entry other than the one it shows, as a player types on a combo box to
// find an entry; the entry it should bring.
inline std::string TypeTheNameOfAnotherEntry(CJComboBox& combo)
{
    CJString text;
    const std::string shown = combo.GetSelectedText(text).GetText();
    CJListBox& list = *combo.GetList();
    for (int32_t row = 0; row < list.GetRowCount(); ++row) {
        const std::string name = list.GetRowText(text, row).GetText();
        if (!name.empty() && name != shown) {
            QueueTypedText(name.c_str());
            return name;
        }
    }
    Finish("the combo box holds no entry but " + shown + "\n");
    return "";
}

inline CObjectEditor& OpenPropertyWindow()
{
    CObjectEditor* const editor = CObjectEditor::GetCurrent();
    if (!editor)
        Finish("no property window is open\n");
    return *editor;
}

template <class Row>
Row& FindPropertyRow(const char* name)
{
    for (const auto& row : OpenPropertyWindow().GetPropertyEditors())
        if (CJString(row->GetProperty().GetName()).CompareNoCase(name) == 0)
            if (auto* const typed = dynamic_cast<Row*>(row.get()))
                return *typed;
    Finish(std::string("no row \"") + name + "\"\n");
}

// The tab of the page named so, in screen coordinates.
inline CJWindow::CPoint TabOfPage(const char* page)
{
    CJTabControl& tabs = *OpenPropertyWindow().GetTabControl();
    for (int32_t i = 0; i < tabs.GetPageCount(); ++i)
        if (CJString(tabs.GetPage(i)->GetTextCStr()).CompareNoCase(page) == 0) {
            const CRect& tab = tabs.GetTabRect(i);
            const CRect& screen = tabs.GetScreenRect();
            return CJWindow::CPoint{screen.m_Left + (tab.m_Left + tab.m_Right) / 2,
                                    screen.m_Top + (tab.m_Top + tab.m_Bottom) / 2};
        }
    Finish(std::string("no page \"") + page + "\"\n");
}

// The property window's custom editor of the kind; the scenario ends when it has none.
template <class Editor>
Editor& CustomEditor(const char* what)
{
    for (const auto& custom : OpenPropertyWindow().GetCustomEditors())
        if (auto* const typed = dynamic_cast<Editor*>(custom.get()))
            return *typed;
    Finish(std::string("the property window shows no ") + what + "\n");
}

// The number of a whole-number row's spin, when its box is too narrow for it.
inline std::string NumberCut(const std::string& screen, CPropertyEditor& row)
{
    CJSpin* spin = nullptr;
    if (auto* const whole = dynamic_cast<CNumberSpinPropertyEditor<int32_t, CStringIntConverter>*>(&row))
        spin = whole->GetSpin();
    else if (auto* const unsignedRow = dynamic_cast<CNumberSpinPropertyEditor<uint32_t, CStringUintConverter>*>(&row))
        spin = unsignedRow->GetSpin();
    CJEdit* const edit = spin ? spin->GetEdit() : nullptr;
    CFont* const font = edit ? edit->GetFont() : nullptr;
    if (!font)
        return "";
    // The spin sizes its box 4 pixels wider than the number it is made for.
    const int32_t needed = font->GetStringWidth(spin->GetText()) + 4;
    if (needed <= edit->GetWidth())
        return "";
    return screen + ": the row \"" + row.GetProperty().GetName() + "\" cuts " + spin->GetText().GetText() + " (" +
           std::to_string(needed) + " wide) in a box " + std::to_string(edit->GetWidth()) + " wide\n";
}

// The choosers of the property window that cut what they show: a list row's combo box its choice, an owned object's
// convert menu its title, a whole-number row's spin its number. One line each naming the screen, the row and the
// widths; empty when all show whole.
inline std::string ChoicesCut(const std::string& screen)
{
    std::string faults;
    for (const auto& row : OpenPropertyWindow().GetPropertyEditors()) {
        faults += NumberCut(screen, *row);
        CJComboBox* combo = nullptr;
        if (auto* const list = dynamic_cast<CListPropertyEditor*>(row.get()))
            combo = list->GetComboBox();
        else if (auto* const owned = dynamic_cast<CPObjectPropertyEditor*>(row.get()))
            combo = owned->GetConvertMenu();
        CJListBox* const shown = combo ? combo->GetList() : nullptr;
        CFont* const font = shown ? shown->GetFont() : nullptr;
        if (!font)
            continue;
        CJString choice;
        combo->GetSelectedText(choice);
        // The text starts a pixel inside the list's border (a unit) and ends as far from its right edge, where the
        // drop button overlaps it by a pixel.
        const int32_t needed = font->GetStringWidth(choice) + 2 * shown->GetUnit() + 3;
        if (needed > shown->GetWidth())
            faults += screen + ": the row \"" + row->GetProperty().GetName() + "\" cuts \"" + choice.GetText() +
                      "\" (" + std::to_string(needed) + " wide) in a list " + std::to_string(shown->GetWidth()) +
                      " wide\n";
    }
    return faults;
}

// Presses "Edit" of the list row, which opens the row's choice in the property window.
inline void PressEditOfRow(const char* name)
{
    CJButton* const edit = FindPropertyRow<CListPropertyEditor>(name).GetEditButton();
    if (!edit || !edit->IsEnabled())
        Finish(std::string("the row \"") + name + "\" has no enabled \"Edit\"\n");
    PressEditorAt(CentreOf(*edit));
}
