#pragma once

#include "ui/JFrameWindow.h"

#include <cstdint>

class CFooEditControl;
class CJButton;
class CJCheckBox;
class CJComboBox;

// The "Foo Edit" window of the level editor: a pop-up of the layout library's files, "Properties" to open the chosen
// layout in the object editor, "Show Background" and "Preview" switches, and the editing area below them. The chosen
// layout's name is kept in the editor settings under "Selected Foo" and chosen again when the window next opens.
class CFooEditFrame : public CJFrameWindow {
public:
    explicit CFooEditFrame(CJWindow* parent);
    ~CFooEditFrame() override;

    // Brings the open window forward, or opens one over the parent.
    static CFooEditFrame* Open(CJWindow* parent);
    // The open window, or null.
    static CFooEditFrame* GetOpen();

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    bool OnKey(int32_t key) override;
    void SetRect(const CRect& rect) override;

    // Shows the layout at the library's index and remembers its name; an index beyond the library changes nothing.
    void ChooseLayout(int32_t index);

    CJComboBox* GetLayoutPopUp() const { return m_LayoutPopUp; }
    CJButton* GetPropertiesButton() const { return m_PropertiesButton; }
    CJCheckBox* GetShowBackgroundBox() const { return m_ShowBackgroundBox; }
    CJCheckBox* GetPreviewBox() const { return m_PreviewBox; }
    CFooEditControl* GetControl() const { return m_Control; }

private:
    CJComboBox* m_LayoutPopUp = nullptr;
    CJButton* m_PropertiesButton = nullptr;
    CJCheckBox* m_ShowBackgroundBox = nullptr;
    CJCheckBox* m_PreviewBox = nullptr;
    CFooEditControl* m_Control = nullptr;
    uint8_t m_LayoutReady = 0;
};
