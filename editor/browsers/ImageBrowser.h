#pragma once

#include "core/files/FileListList.h"
#include "ui/JWindow.h"
#include "ui/JWindowPointer.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFont;
class CImageBrowserCell;
class CNewFileOptions;
class CVirtualArray;
class CVirtualTree;

// The thumbnails of one folder of a resource library, with their names. Entries whose objects are not read yet show
// "Not Loaded" until they are loaded, one at a time in the background or all at once. It tells its parent code 1 when
// the selection changes and code 0 to open the selection; with dragging allowed a thumbnail can be dragged out of
// its frame window and dropped (a CBrowserItemDroppedMessage to the game's plug-ins).
class CImageBrowser : public CJWindow {
public:
    // Squared pixels a drag must pass to show and drop its thumbnail.
    static constexpr int32_t kDragThreshold = 15;
    // The first load after a folder is shown waits this long; a load waits twice its predecessor's time, at most
    // kLongestLoadWait.
    static constexpr uint32_t kFirstLoadWait = 1500;
    static constexpr uint32_t kLongestLoadWait = 10000;
    // The code the browser tells its parent when the new-file dialog made an entry (GetCreatedEntry).
    static constexpr int32_t kCreatedCode = 2;

    explicit CImageBrowser(CJWindow* parent);
    ~CImageBrowser() override;

    void Draw(CFrameInterface* frame) override;
    bool Update(float dt) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    bool OnMouseUp(int32_t button, const CPoint& point) override;
    void OnMouseRelease(const CPoint& point, uint32_t buttons) override;
    bool OnKey(int32_t key) override;
    void SetRect(const CRect& rect) override;

    // Takes the list (and its new-file options) and the factory of its items; the browser is emptied.
    void SetList(CVirtualArray* list, CVirtualTree* tree, CBrowserItemFactory factory);
    void Clear();
    // The list's tree was built again (an entry was added): the browser is emptied and shows the new one, keeping
    // the list and its new-file options.
    void ReplaceTree(CVirtualTree* tree);
    // Fills the browser with a folder of the tree: its parent (unless it is the root), its subfolders and its
    // entries; `flat` lists every entry below it instead, without folders; `append` keeps the cells shown.
    void ShowFolder(int32_t folder, bool append, bool flat);

    int32_t GetCellCount() const { return static_cast<int32_t>(m_Cells.size()); }
    const CImageBrowserCell& GetCell(int32_t cell) const { return *m_Cells[static_cast<size_t>(cell)]; }
    int32_t FindCellOfNode(int32_t node) const;
    // The cell under a screen point, or -1.
    int32_t CellAt(const CPoint& screenPoint) const;
    // The cell's rectangle on the screen.
    CRect GetCellScreenRect(int32_t cell) const;
    // Selects a cell (-1: none), scrolls it into view, loads it when it is not loaded and tells the parent code 1.
    void Select(int32_t cell);
    int32_t GetSelectedCell() const { return m_Selected; }
    // The selected cell's tree node, or -1.
    int32_t GetSelectedNode() const;
    bool IsFolderSelected() const;

    void SetAutoLoad(bool on);
    bool GetAutoLoad() const { return m_AutoLoad; }
    bool HasUnloadedCells() const;
    void LoadAll();
    void SetDragAllowed(bool allowed) { m_DragAllowed = allowed; }
    bool IsDraggingShown() const;
    const CJString& GetCurrentFolder() const { return m_CurrentFolder; }
    CVirtualArray* GetList() const { return m_List; }
    CJWindow* GetNewFileDialog() const { return m_Dialog.Get(); }
    int32_t GetCreatedEntry() const { return m_CreatedEntry; }

    // The selected cell's menu at the pointer: "Open", and "Brows Asset Dependencies" and "Create new ..." when the
    // game allows them.
    void OpenContextMenu();

private:
    std::unique_ptr<CImageBrowserItemBridge> MakeItem(int32_t node, bool& notLoaded);
    void AddFolderCell(int32_t node, const char* icon);
    void AddEntryCell(int32_t entry);
    void AddEntriesBelow(int32_t folder);
    void Layout();
    void LoadCell(int32_t cell);
    int32_t NextCellToLoad() const;
    void ScrollIntoView(int32_t cell);
    void EndDrag(const CPoint& point);
    void OpenSelection();
    void BrowseAssetDependencies();
    void CreateNewEntry();
    void CreateFromDialog();
    CFont* GetNameFont();

    std::unique_ptr<CNewFileOptions> m_NewFileOptions;
    std::vector<std::unique_ptr<CImageBrowserCell>> m_Cells;
    bool m_RelayoutNeeded = false;
    int32_t m_Selected = -1;
    CVirtualArray* m_List = nullptr;
    CVirtualTree* m_Tree = nullptr;
    uint32_t m_NextLoadTime = 0;
    CBrowserItemFactory m_Factory = nullptr;
    int32_t m_Hovered = -1;
    bool m_AutoLoad = true;
    CJString m_CurrentFolder;
    bool m_DragAllowed = false;
    bool m_Dragging = false;
    CPoint m_DragDistance;
    CPoint m_GrabOffset;
    CPoint m_Pointer;
    CJWindowPointer m_Dialog;
    int32_t m_CreatedEntry = -1;
};
