/*
 * Builds the tinker window in one pass over the registered options, grouped by category, and then
 * offers child commands to the options before the frame window gets them.
 */
#include "editor/tinker/TinkerOptionsWindow.h"

#include "ui/controls/JStatic.h"
#include "editor/tinker/TinkerOption.h"

#include <vector>

CTinkerOptionsWindow::CTinkerOptionsWindow(CJWindow* parent) : CJFrameWindow(parent, CJString("Tinker Options"))
{
    CreateCloseButton();
    // Categories in the order their first option was registered.
    std::vector<CJString> categories;
    for (const CTinkerOption* option : GetTinkerOptions()) {
        bool known = false;
        // Categories match without regard to case, and the spelling registered first becomes the
        // heading.
        for (const CJString& category : categories)
            known = known || category.CompareNoCase(option->GetCategory()) == 0;
        if (!known)
            categories.push_back(option->GetCategory());
    }
    for (const CJString& category : categories) {
        CJString heading = category;
        heading += ":";
        AddChild(new CJStatic(this, heading), HasChildren() ? PlaceBelowPrevious : PlaceTopLeft);
        for (CTinkerOption* option : GetTinkerOptions())
            if (option->GetCategory().CompareNoCase(category) == 0) {
                // Load comes first because a control takes its initial state from the option's
                // value.
                option->Load();
                option->CreateControl(this);
            }
    }
    LoadPlacement("TinkerOptionsWindow", false);
}

int32_t CTinkerOptionsWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    // The first option to claim the command ends the search; an unclaimed one goes on to the base
    // class.
    for (CTinkerOption* option : GetTinkerOptions())
        if (option->OnControlCommand(child, code))
            return code;
    return CJFrameWindow::OnChildCommand(child, code);
}
