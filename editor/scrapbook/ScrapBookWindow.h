#pragma once

#include "core/lists/DynamicList.h"
#include "ui/JFrameWindow.h"

#include <cstdint>
#include <memory>

class CClipboardLine;
class CJHeader;
class CJListBox;
class CScrapBookData;

// The level editor's scrap book: any number of clipboard contents kept from run to run, each put back on the
// clipboard by "Copy" or a double click. At most one is open; it reads its scraps on opening and writes them back
// on closing.
class CScrapBookWindow : public CJFrameWindow {
public:
    // Does nothing while one is open.
    static void Open(CJWindow& over);
    static bool IsOpen();
    static CScrapBookWindow* Get();

    ~CScrapBookWindow() override;

    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override;

    void OnAdd();
    void OnDelete();
    void OnCopy();

    const CScrapBookData& GetData() const { return *m_Data; }
    CJListBox* GetList() const { return m_List; }
    CClipboardLine* GetLine() const { return m_Line; }

private:
    explicit CScrapBookWindow(CJWindow& over);
    void RebuildRows();

    std::unique_ptr<CScrapBookData> m_Data;
    CTypedDynamicList<uint32_t> m_Rows;
    CJHeader* m_Header = nullptr;
    CJListBox* m_List = nullptr;
    CClipboardLine* m_Line = nullptr;
};
