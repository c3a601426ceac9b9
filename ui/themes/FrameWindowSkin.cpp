/*
 * Supplies the default title font, which a derived skin may replace.
 */
#include "ui/themes/FrameWindowSkin.h"

#include "ui/JWindow.h"

CFont* CFrameWindowSkin::GetTitleFont()
{
    return GetWindow().GetFont();
}
