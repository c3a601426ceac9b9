#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/colours/Color.h"

#include <cstdint>

class CFrameInterface;
class CJWindow;
class CProperty;
class CSkinTheme;
struct CRect;

// What an alpha theme draws a rectangle's background and frame with: windows, list boxes and the three states of
// a button. Borders are stored inside a theme's options, so each is an ordinary reflected object. The window and the
// theme passed to a drawing may be null: a border then draws the rectangle alone.
class CSkinBorder : public CObject {
    TATTERLY_DECLARE_CLASS(CSkinBorder)

public:
    CSkinBorder();
    ~CSkinBorder() override;

    // The background, drawn before the window's children.
    virtual void DrawBack(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme* theme) = 0;
    // The frame around the rectangle, drawn after the children.
    virtual void DrawFront(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme* theme,
                           bool hasCloseButton) = 0;

    // An entry of the default frame list, -1 for none.
    int32_t m_BackgroundTexture = -1;
    CColor m_BackgroundColor;
};

// "Remove Button Border": a flag any border may carry; a button skin whose border gets it drops the border.
// Registered on first call.
const CProperty& GetRemoveButtonBorderProperty();
