/*
 * Registers the settings of a skin's look, with their defaults, and resolves its font entries to
 * fonts. Settings live in plain fields found by offset and size; the font getters turn an index
 * into a font when asked, falling back step by step to the toolkit's default. One extra property
 * name is read by hand and fills two spacing fields.
 */
#include "ui/themes/AlphaSkinData.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "text/fonts/FontList.h"
#include "sound/SoundList.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/OptionalListProperty.h"
#include "ui/themes/SkinBorder.h"

namespace {

// The default is opaque; red, green and blue come from the caller and must match what the
// constructor sets.
void AddColor(CClassInfo* classInfo, const char* name, int32_t offset, int32_t size, int32_t red, int32_t green,
              int32_t blue)
{
    auto* const color = new CColorProperty(name, offset, size, kPropertyListed, red, green, blue, 255);
    color->SetHasAlpha(1);
    classInfo->AddProperty(color);
}

void AddBorder(CClassInfo* classInfo, const char* name, int32_t offset, int32_t size)
{
    classInfo->AddProperty(new CPObjectProperty(name, offset, size, CSkinBorder::SGetClassInfo(), kPropertyListed,
                                                nullptr, nullptr));
}

void AddInt(CClassInfo* classInfo, const char* name, const char* units, int32_t offset, int32_t size,
            int32_t defaultValue)
{
    classInfo->AddProperty(new CIntProperty(name, units, offset, size, kPropertyListed, defaultValue, nullptr, 0, 0));
}

void AddFont(CClassInfo* classInfo, const char* name, int32_t offset, int32_t size)
{
    classInfo->AddProperty(new COptionalListProperty(name, offset, size, &GetFontList(), kPropertyListed));
}

// The font of the entry, or null for none.
CFont* FontAt(int32_t index)
{
    CFontList& fonts = GetFontList();
    // The sign test stops negative indices before the cast to unsigned. With 5 fonts, index 4 is
    // the last that resolves and 5 gives null, so an index left over from a longer list does not
    // reach GetAt.
    return index >= 0 && static_cast<uint32_t>(index) < fonts.GetCount() ? fonts.GetAt(index) : nullptr;
}

void RegisterAlphaSkinDataProperties(CClassInfo* classInfo)
{
    using C = CAlphaSkinData;
    AddFont(classInfo, "General Font", TATTERLY_MEMBER(C, m_GeneralFont));
    AddColor(classInfo, "Shortcut Key Highlight Color", TATTERLY_MEMBER(C, m_ShortcutKeyHighlightColor), 63, 154,
             255);
    AddColor(classInfo, "Background Color", TATTERLY_MEMBER(C, m_BackgroundColor), 0, 0, 0);
    AddColor(classInfo, "Select Color", TATTERLY_MEMBER(C, m_SelectColor), 101, 91, 85);
    AddFont(classInfo, "Static Text Control", TATTERLY_MEMBER(C, m_StaticTextFont));
    AddFont(classInfo, "Window/Window Heading Font", TATTERLY_MEMBER(C, m_WindowHeadingFont));
    AddInt(classInfo, "Window/Window Heading Offset", nullptr, TATTERLY_MEMBER(C, m_WindowHeadingOffset), 0);
    // The default is -1, not 0, so an unset offset can be told from one set to 0.
    AddInt(classInfo, "Window/Window Contents Offset When Title Present", "Pixels",
           TATTERLY_MEMBER(C, m_WindowContentsOffsetWhenTitlePresent), -1);
    classInfo->AddProperty(new CPointProperty("Window/Frame Window Icon Offset",
                                              TATTERLY_MEMBER(C, m_FrameWindowIconOffset), kPropertyListed, 0, 0,
                                              nullptr));
    // ReadCustomProperties can fill these two spacings together; registered apart, they can also
    // differ.
    AddInt(classInfo, "Window/Vertical Space Between Controls", "Pixels",
           TATTERLY_MEMBER(C, m_VerticalSpaceBetweenControls), 8);
    AddInt(classInfo, "Window/Horizontal Space Between Controls", "Pixels",
           TATTERLY_MEMBER(C, m_HorizontalSpaceBetweenControls), 8);
    AddInt(classInfo, "Window/Margin", "Pixels", TATTERLY_MEMBER(C, m_Margin), 8);
    AddBorder(classInfo, "Window/Window Border", TATTERLY_MEMBER(C, m_WindowBorder));
    AddBorder(classInfo, "ListBox/ListBox Border", TATTERLY_MEMBER(C, m_ListBoxBorder));
    AddBorder(classInfo, "Button/Button Border", TATTERLY_MEMBER(C, m_ButtonBorder));
    AddBorder(classInfo, "Button/Pressed Button Border", TATTERLY_MEMBER(C, m_PressedButtonBorder));
    AddBorder(classInfo, "Button/Hover Button Border", TATTERLY_MEMBER(C, m_HoverButtonBorder));
    AddInt(classInfo, "Button/Space Around Text", "Dialog Pixels", TATTERLY_MEMBER(C, m_SpaceAroundText), 2);
    classInfo->AddProperty(new CBoolProperty("Button/Apply Button Text Offset When Pressed",
                                             TATTERLY_MEMBER(C, m_ApplyButtonTextOffsetWhenPressed), kPropertyListed,
                                             true, nullptr));
    classInfo->AddProperty(new COptionalListProperty("Button/Enter Hover Sound", TATTERLY_MEMBER(C, m_EnterHoverSound),
                                                     &GetSoundList(), kPropertyListed));
    classInfo->AddProperty(new COptionalListProperty("Button/Exit Hover Sound", TATTERLY_MEMBER(C, m_ExitHoverSound),
                                                     &GetSoundList(), kPropertyListed));
    AddInt(classInfo, "Button/Minimum Button Width", "Pixels", TATTERLY_MEMBER(C, m_MinimumButtonWidth), 0);
    AddInt(classInfo, "Button/Minimum Button Height", "Pixels", TATTERLY_MEMBER(C, m_MinimumButtonHeight), 0);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAlphaSkinData, CObject, 1.0f, &RegisterAlphaSkinDataProperties)

CAlphaSkinData::CAlphaSkinData()
{
    ConstructMembers();
    // These repeat the defaults registered above for the three colours; a change in one place
    // needs the same in the other, or a new object would differ from its stated defaults. They
    // follow ConstructMembers, so its work on the members cannot undo them.
    m_ShortcutKeyHighlightColor.SetRGBA(63, 154, 255, 255);
    m_BackgroundColor.SetRGBA(0, 0, 0, 255);
    m_SelectColor.SetRGBA(101, 91, 85, 255);
}

CAlphaSkinData::~CAlphaSkinData()
{
    DestroyMembers();
}

void CAlphaSkinData::ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream)
{
    // Names are compared without regard to case, and others go to the base class untouched.
    if (name.CompareNoCase("Space Between Controls") != 0) {
        CObject::ReadCustomProperties(name, value, stream);
        return;
    }
    // One value feeds both directions: a text of "12" sets the vertical and the horizontal space
    // to 12, replacing what either held.
    m_VerticalSpaceBetweenControls = value.ToInt();
    m_HorizontalSpaceBetweenControls = value.ToInt();
}

CFont* CAlphaSkinData::GetGeneralFont() const
{
    CFont* const font = FontAt(m_GeneralFont);
    // Last step of the chain, reached when the index is outside the list or its entry is null.
    return font ? font : GetJWindowDefaults().m_DefaultFont;
}

CFont* CAlphaSkinData::GetStaticTextFont() const
{
    // With this index at -1 and the general font at 2, the result is entry 2; with both at -1 it
    // is the toolkit's default font.
    CFont* const font = FontAt(m_StaticTextFont);
    return font ? font : GetGeneralFont();
}

CFont* CAlphaSkinData::GetHeadingFont() const
{
    // Headings fall back to the general font, not to the static text font, so setting the latter
    // leaves them as they are.
    CFont* const font = FontAt(m_WindowHeadingFont);
    return font ? font : GetGeneralFont();
}
