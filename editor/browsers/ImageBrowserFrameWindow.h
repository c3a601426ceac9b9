#pragma once

#include "core/files/FileListList.h"
#include "ui/JFrameWindow.h"

#include <cstdint>
#include <memory>

class CCommand;
class CImageBrowser;
class CJButton;
class CJCheckBox;
class CJListBox;
class CJPopUpMenu;
class CJStatic;
class CPrunedTree;
class CSplitBarVertical;
class CVirtualArray;
class CVirtualTree;

// The image browser's window: the folders of a resource library on the left, a split bar, and the thumbnails of the
// chosen folder. With an action text a name field and an action button ("Select") sit under the thumbnails; the
// action runs the command and closes the window. Mode ModeListPopUp adds a pop-up of every registered library.
// The thumbnail maker of the library `list` is, or null when it is no registered library or has none.
CBrowserItemFactory GetBrowserItemFactoryOf(CVirtualArray* list);

class CImageBrowserFrameWindow : public CJFrameWindow {
public:
    enum EMode : int32_t { ModePlain = 0, ModeListPopUp = 1 };

    // Without a list the first registered library is shown. The window owns the command.
    CImageBrowserFrameWindow(CJWindow* parent, const CJString& title, int32_t mode, const char* actionText,
                             CCommand* command, CVirtualArray* list);
    ~CImageBrowserFrameWindow() override;

    // Shows a tree of a library's entries; a null factory shows names alone.
    void SetTree(CVirtualTree* tree, CBrowserItemFactory factory);
    // The selected cell's node (for an entry, its index in the list), or -1.
    int32_t GetSelectedItem() const;
    // Opens the node's folder and selects its cell.
    void SelectItem(int32_t node);
    void SetDragAllowed(bool allowed);

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    bool OnKey(int32_t key) override;
    bool Update(float dt) override;
    void SetRect(const CRect& rect) override;

    CImageBrowser* GetBrowser() const { return m_Browser; }
    CJListBox* GetFolderList() const { return m_FolderList; }
    CJPopUpMenu* GetListPopUp() const { return m_ListPopUp; }
    CJStatic* GetNameField() const { return m_NameField; }
    CJButton* GetActionButton() const { return m_ActionButton; }
    CJButton* GetLoadNowButton() const { return m_LoadNowButton; }
    CJCheckBox* GetAutoLoadBox() const { return m_AutoLoadBox; }
    CSplitBarVertical* GetSplitBar() const { return m_SplitBar; }

private:
    void ShowRegisteredList(int32_t registryIndex);
    void ShowChosenFolder();
    // After the list grew by the entry: its rebuilt tree is shown and the entry selected.
    void ShowCreatedEntry(int32_t entry);
    void OpenSelection();
    void SelectionChanged();
    void Layout();

    CJListBox* m_FolderList = nullptr;
    CJPopUpMenu* m_ListPopUp = nullptr;
    CSplitBarVertical* m_SplitBar = nullptr;
    CImageBrowser* m_Browser = nullptr;
    CJStatic* m_NameField = nullptr;
    CJButton* m_ActionButton = nullptr;
    std::unique_ptr<CCommand> m_Command;
    CJButton* m_ToggleButton = nullptr;
    CJCheckBox* m_AutoLoadBox = nullptr;
    CJButton* m_LoadNowButton = nullptr;
    int32_t m_Mode;
    CVirtualTree* m_Tree = nullptr;
    CBrowserItemFactory m_Factory = nullptr;
    std::unique_ptr<CPrunedTree> m_FolderTree;
    bool m_PopupTree = false;
    bool m_LayoutReady = false;
};
