#pragma once

#include "editor/objects/CustomEditor.h"

#include <cstdint>
#include <memory>

class CFont;
class CFrame;
class CJPictureWindow;

// The font's character map on its "Load" page: the 256 narrow codes in a 16 x 16 grid, each cell holding the font's
// glyph over the same glyph in the editor's own font, with guide lines at the top of each row, the top of the
// capitals, the base line and the font's size below the capitals' top.
class CFontEditor : public CCustomEditor {
public:
    CFontEditor();
    ~CFontEditor() override;

    void CreateControls(CJWindow* pane, CJWindow* lastLabel, CObject* object, CObject* owner) override;
    bool OnCommand(CJWindow*, int32_t) override { return false; }
    void Update(float) override {}

    // The cell size the map was drawn with, pixels.
    int32_t GetCellWidth() const { return m_CellWidth; }
    int32_t GetCellHeight() const { return m_CellHeight; }
    CFrame* GetPreview() const { return m_Preview.get(); }
    CJPictureWindow* GetPictureWindow() const { return m_PictureWindow; }

    // Draws the map of the font over the reference font into a new frame of the default depth.
    static std::unique_ptr<CFrame> DrawCharacterMap(CFont& font, CFont* reference, int32_t& cellWidth,
                                                    int32_t& cellHeight);

private:
    CFont* m_Font = nullptr;
    CFont* m_ReferenceFont = nullptr;
    CJPictureWindow* m_PictureWindow = nullptr;
    std::unique_ptr<CFrame> m_Preview;
    int32_t m_CellWidth = 0;
    int32_t m_CellHeight = 0;
};
