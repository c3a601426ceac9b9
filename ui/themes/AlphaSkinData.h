#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/colours/Color.h"

#include <cstdint>

class CFont;
class CSkinBorder;

// Every setting of an alpha theme: its fonts, colours, spacings, the borders of windows, list boxes and buttons, and
// the buttons' hover sounds.
class CAlphaSkinData : public CObject {
    TATTERLY_DECLARE_CLASS(CAlphaSkinData)

public:
    CAlphaSkinData();
    ~CAlphaSkinData() override;

    // Themes written before the two spacings were split have one "Space Between Controls", which sets both.
    void ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream) override;

    // The fonts, each falling back to the general font and that to the toolkit's default font.
    CFont* GetGeneralFont() const;
    CFont* GetStaticTextFont() const;
    CFont* GetHeadingFont() const;

    // Entries of the font list, -1 for none.
    int32_t m_GeneralFont = -1;
    CColor m_ShortcutKeyHighlightColor;
    CColor m_BackgroundColor;
    CColor m_SelectColor;
    int32_t m_StaticTextFont = -1;
    int32_t m_WindowHeadingFont = -1;
    int32_t m_WindowHeadingOffset = 0;
    int32_t m_WindowContentsOffsetWhenTitlePresent = -1;
    int32_t m_FrameWindowIconOffset[2] = {0, 0};
    int32_t m_VerticalSpaceBetweenControls = 8;
    int32_t m_HorizontalSpaceBetweenControls = 8;
    int32_t m_Margin = 8;
    // Owned; each may be null.
    CSkinBorder* m_WindowBorder = nullptr;
    CSkinBorder* m_ListBoxBorder = nullptr;
    CSkinBorder* m_ButtonBorder = nullptr;
    CSkinBorder* m_PressedButtonBorder = nullptr;
    CSkinBorder* m_HoverButtonBorder = nullptr;
    int32_t m_SpaceAroundText = 2;
    // A button fitted to its caption is still this large: a theme of large buttons keeps "OK" as easy to hit as
    // "Keep Playing". (The space around the text cannot make them large: it also sets the toolkit's default bevel,
    // which every window made later takes.)
    int32_t m_MinimumButtonWidth = 0;
    int32_t m_MinimumButtonHeight = 0;
    bool m_ApplyButtonTextOffsetWhenPressed = true;
    // Entries of the sound list, -1 for none.
    int32_t m_EnterHoverSound = -1;
    int32_t m_ExitHoverSound = -1;
};
