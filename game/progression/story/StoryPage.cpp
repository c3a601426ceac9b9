/*
 * Registers a page's text, picture and layout as properties and gives a new page its starting
 * text. The picture and layout are stored as indexes into their lists, not as pointers, so their
 * meaning depends on the order of those lists. The constructor and the text property share one
 * default constant.
 */
#include "game/progression/story/StoryPage.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayOptionsList.h"

namespace {

constexpr char kDefaultText[] = "default";

void RegisterStoryPage(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Text", TATTERLY_MEMBER(CStoryPage, m_Text), kPropertyListed,
                                                kDefaultText, nullptr, 1, true));
    classInfo->AddProperty(new CListProperty("Image", TATTERLY_MEMBER(CStoryPage, m_Image), &GetSequenceList(),
                                             kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CListProperty("Overlay Foo", TATTERLY_MEMBER(CStoryPage, m_OverlayFoo),
                                             &GetFrameOverlayOptionsList(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStoryPage, CObject, 1.0f, &RegisterStoryPage)

CStoryPage::CStoryPage()
{
    ConstructMembers();
    // The source is set before Register is called, so the string already holds its text when it is
    // registered.
    m_Text.SetSource(CJString(kDefaultText));
    m_Text.Register();
}
