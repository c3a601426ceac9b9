/*
 * Holds the one shared set of window defaults and fills in its textures and bevel colours on the
 * first PrepareTextures call. The frame list has to be set before that call, because later calls
 * return at once and look nothing up again. Theme requests fall back to the classic theme while
 * none is set.
 */
#include "ui/JWindowDefaults.h"

#include "object/libraries/ObjectFileArray.h"
#include "graphics/frames/frame/Frame.h"
#include "ui/themes/JWindowClassicTheme.h"

namespace {

CFrame* FindFrame(CObjectFileArray& list, const char* name)
{
    const int32_t index = list.Find(name, -1);
    return index >= 0 ? static_cast<CFrame*>(list.GetObjectAt(index)) : nullptr;
}

} // namespace

CSkinTheme* CJWindowDefaults::GetDefaultTheme()
{
    // The fallback is not stored, so a theme set later takes effect at the next call.
    if (!m_DefaultTheme)
        return GetClassicTheme();
    return m_DefaultTheme;
}

void CJWindowDefaults::PrepareTextures()
{
    if (m_TexturesPrepared)
        return;
    m_TexturesPrepared = true;
    if (m_FrameList) {
        m_WindowTexture = FindFrame(*m_FrameList, "Window Texture");
        m_WindowTitleTile = FindFrame(*m_FrameList, "Window Title Tile");
        m_InactiveWindowTexture = FindFrame(*m_FrameList, "Inactive Window Texture");
        m_InactiveWindowTitleTile = FindFrame(*m_FrameList, "Inactive Window Title Tile");
    }
    // Runs after all the lookups, since it copies the active frame, which may itself be null.
    if (!m_InactiveWindowTexture)
        m_InactiveWindowTexture = m_WindowTexture;
    if (!m_InactiveWindowTitleTile)
        m_InactiveWindowTitleTile = m_WindowTitleTile;
    m_BevelLight.Set(255, 255, 255, 24);
    m_BevelLighter.Set(255, 255, 255, 48);
    m_BevelShadow.Set(0, 0, 0, 128);
    m_BevelDarkShadow.Set(0, 0, 0, 160);
}

CJWindowDefaults& GetJWindowDefaults()
{
    static CJWindowDefaults defaults;
    return defaults;
}
