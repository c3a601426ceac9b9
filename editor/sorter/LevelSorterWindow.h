#pragma once

#include "core/lists/DynamicList.h"
#include "ui/JFrameWindow.h"

#include <cstdint>

class CJButton;
class CJHeader;
class CJListBox;

// The level editor's modal table of the level set "Levels": a row per level with its playfield, background, name,
// comment and economy figures, and commands that reorder, insert, delete, copy and paste levels, jump the editor to
// a level and open the set's properties. Every rebuild of the rows also writes them to "LevelData.csv".
class CLevelSorterWindow : public CJFrameWindow {
public:
    static constexpr const char* kCsvFile = "LevelData.csv";

    // Adds the sorter modal over the level editor that the window belongs to.
    static void Open(CJWindow& parent);

    ~CLevelSorterWindow() override;

    // Saves the level set first: a save that fails says so and keeps the sorter open.
    void RequestClose() override;
    bool OnKey(int32_t key) override;
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override;

    // The rows from the level set, and "LevelData.csv" with them.
    void RebuildRows();

    CJListBox* GetList() const { return m_List; }
    bool MayEdit() const { return m_MayEdit; }
    int32_t GetSelectedRow() const;
    void SelectRow(int32_t row);

    void OnEdit();
    void OnMoveUp();
    void OnMoveDown();
    void OnInsert();
    void OnDelete();
    void OnCopy();
    void OnCopyAll();
    void OnPaste();
    void OnProperties();

private:
    explicit CLevelSorterWindow(CJWindow& parent);
    void AddButton(const CJString& caption, void (CLevelSorterWindow::*command)(), int32_t hotKey, bool firstInRow);
    void Move(int32_t from, int32_t to);

    bool m_MayEdit = false;
    CTypedDynamicList<uint32_t> m_Rows;
    CJHeader* m_Header = nullptr;
    CJListBox* m_List = nullptr;
    CJWindow* m_LastButton = nullptr;
};
