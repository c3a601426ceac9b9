#include "ui/JWindow.h"

#include "core/services/DataProblemReports.h"
#include "core/settings/IniSection.h"
#include "ui/JWindowDefaults.h"
#include "ui/services/ScreenWindowService.h"

#include <algorithm>

// A window's placement kept in the editor settings file, under a section named after the window.

namespace {

// The settings file is outside input: a damaged one may hold any number, which saturates at the 32-bit limits.
// Placements are kept far inside that range, so that the edges and sums worked out from them cannot overflow.
constexpr int32_t kFarthestPlacement = 1 << 24;

int32_t ReadPlacementValue(const char* file, const char* section, const char* key, int32_t current)
{
    return std::clamp(GetIniInt(file, section, key, current), -kFarthestPlacement, kFarthestPlacement);
}

} // namespace

// A restored window must stay where the user can reach it: at least partly inside its parent's visible area, or
// on the screen.
void CJWindow::KeepPlacementReachable(int32_t& x, int32_t& y) const
{
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    if (m_Parent) {
        const CRect& clip = m_Parent->m_ScreenClipRect;
        const int32_t originX = m_Parent->m_ScreenRect.m_Left;
        const int32_t originY = m_Parent->m_ScreenRect.m_Top;
        if (originX + x >= clip.m_Right)
            x = clip.m_Right - originX - w;
        else if (originX + x + w <= clip.m_Left)
            x = clip.m_Left - originX;
        if (originY + y >= clip.m_Bottom)
            y = clip.m_Bottom - originY - h;
        else if (originY + y + h <= clip.m_Top)
            y = clip.m_Top - originY;
        return;
    }
    if (x + w <= 0)
        x = 0;
    if (y + h <= 0)
        y = 0;
    CJWindow* const screen = GetScreenWindowService().Get().GetScreenWindow();
    if (!screen || screen == this)
        return;
    if (x > screen->GetWidth() - 1)
        x = screen->GetWidth() - w;
    if (y > screen->GetHeight() - 1)
        y = screen->GetHeight() - h;
}

void CJWindow::LoadPlacement(const char* section, bool withSize)
{
    m_PlacementSection = section ? CJString(section) : m_Text;
    m_PlacementLoaded = true;
    m_PlacementWithSize = withSize;
    const char* const file = GetJWindowDefaults().m_EditorSettingsFile.GetText();
    const char* const name = m_PlacementSection.GetText();
    if (withSize) {
        const int32_t w = ReadPlacementValue(file, name, "Width", GetWidth());
        const int32_t h = ReadPlacementValue(file, name, "Height", GetHeight());
        if (w > 0 && h > 0)
            SetSize(w, h);
    }
    int32_t x = ReadPlacementValue(file, name, "Position X", m_Rect.m_Left);
    int32_t y = ReadPlacementValue(file, name, "Position Y", m_Rect.m_Top);
    const bool show = GetIniInt(file, name, "Show Window", m_Visible) != 0;
    SetTransparentRecursive(GetIniInt(file, name, "Transparent Window", m_Transparent) != 0);
    KeepPlacementReachable(x, y);
    if (x != m_Rect.m_Left || y != m_Rect.m_Top)
        SetPosition(x, y);
    if (show != m_Visible)
        Show(show, true);
    while (m_Parent && m_Parent->IsPlaceTaken(m_ScreenRect, this))
        SetPosition(m_Rect.m_Left + 10, m_Rect.m_Top + 10);
}

void CJWindow::SavePlacement(const char* section, bool withSize)
{
    const CJString name = section ? CJString(section) : m_Text;
    const char* const file = GetJWindowDefaults().m_EditorSettingsFile.GetText();
    bool kept = true;
    if (withSize) {
        kept &= WriteIniInt(file, name.GetText(), "Width", GetWidth());
        kept &= WriteIniInt(file, name.GetText(), "Height", GetHeight());
    }
    kept &= WriteIniInt(file, name.GetText(), "Position X", m_Rect.m_Left);
    kept &= WriteIniInt(file, name.GetText(), "Position Y", m_Rect.m_Top);
    kept &= WriteIniInt(file, name.GetText(), "Show Window", m_Visible ? 1 : 0);
    kept &= WriteIniInt(file, name.GetText(), "Transparent Window", m_Transparent ? 1 : 0);
    if (!kept)
        ReportSaveFailureOf("the place of the window", name.GetText());
}
