/*
 * Builds the edit's context menu on demand and hands it to the window tree. Each entry pairs a
 * caption with a command bound to the edit, separators split the groups, and the finished menu
 * goes on top of the edit's top parent at the mouse. One stateless object serves all callers.
 */
#include "ui/menus/ToolkitMenus.h"

#include "core/localisation/LocalizableText.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "ui/controls/JEdit.h"
#include "ui/menus/JPullDownMenu.h"
#include "ui/menus/JTextMenuItem.h"
#include "ui/services/MenusService.h"
#include "ui/themes/SkinThemeList.h"
#include "ui/ThemeSpecifier.h"

#include <memory>

namespace {

CLocalizableText g_Undo("Undo");
CLocalizableText g_Cut("Cut");
CLocalizableText g_Copy("Copy");
CLocalizableText g_Paste("Paste");
CLocalizableText g_Delete("Delete");
CLocalizableText g_SelectAll("Select All");
CLocalizableText g_Zoom("Zoom Into Text Editor (&F2&)");

class CToolkitMenus final : public CMenusService {
public:
    CJWindow* OpenEditContextMenu(CJEdit& edit, const CJWindow::CPoint&) override
    {
        // A theme of its own for the menu comes from a specifier that lends it while the menu is built.
        std::unique_ptr<CThemeSpecifier> specifier;
        const int32_t theme = edit.m_ContextMenuTheme;
        // An index outside the theme list, such as -1, leaves the specifier null, and the menu
        // takes the edit itself as parent.
        if (theme >= 0 && static_cast<uint32_t>(theme) < GetSkinThemeList()->GetCount())
            specifier = std::make_unique<CThemeSpecifier>(&edit, theme);
        auto* const menu = new CJPullDownMenu(specifier ? static_cast<CJWindow*>(specifier.get()) : &edit);

        // Each clipboard entry is enabled by asking the edit, and runs the edit's operation for real.
        using CAsk = CObjectFunctionCanExecuteLParamCommand<CJEdit, bool>;
        // Key code 0 keeps key names out of the captions.
        const auto add = [menu](const CJString& caption, CCommand* command) {
            menu->AddItem(new CJTextMenuItem(menu, caption, command, 0));
        };
        add(g_Undo, new CAsk(&edit, true, false, &CJEdit::Undo));
        menu->AddSeparator();
        add(g_Cut, new CAsk(&edit, true, false, &CJEdit::Cut));
        add(g_Copy, new CAsk(&edit, true, false, &CJEdit::Copy));
        add(g_Paste, new CAsk(&edit, true, false, &CJEdit::Paste));
        add(g_Delete, new CAsk(&edit, true, false, &CJEdit::Delete));
        menu->AddSeparator();
        add(g_SelectAll, new CObjectFunctionCommand<CJEdit>(&edit, &CJEdit::SelectAll));
        // The separator is added inside the test, so a menu without zoom does not end in a line.
        if (edit.IsZoomAllowed()) {
            menu->AddSeparator();
            add(g_Zoom, new CObjectFunctionCommand<CJEdit>(&edit, &CJEdit::OpenZoomWindow));
        }
        // The menu hangs from the top parent, not from the edit it was built with.
        edit.GetTopParent()->AddChildOnTop(menu, CJWindow::PlaceAtMouse);
        return menu;
    }
};

} // namespace

CMenusService& GetToolkitMenus()
{
    static CToolkitMenus menus;
    return menus;
}
