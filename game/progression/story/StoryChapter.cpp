/*
 * Describes a story chapter to the property system and decides which of its two page lists is
 * read. GetPages makes that choice from the current player's progress, and GetPage and the
 * header's page count both go through it, so they follow the same rule. The chapters themselves
 * live in one shared library, built when first asked for.
 */
#include "game/progression/story/StoryChapter.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/story/StoryPage.h"

namespace {

CPropertyArrayProperty* NewPageList(const char* displayName, int32_t recordOffset, int32_t recordSize,
                                    const char* memberName)
{
    // This describes a single entry of the list, hence offset 0 and the size of one pointer; the
    // chapter's own offset and size go to the array property below.
    auto* const page =
        new CPObjectProperty("Pages", 0, static_cast<int32_t>(sizeof(CStoryPage*)), CStoryPage::SGetClassInfo(),
                             kPropertyListed, CStoryPage::SGetClassInfo(), nullptr);
    return new CPropertyArrayProperty(displayName, recordOffset, recordSize, memberName, true, page, kPropertyListed);
}

void RegisterStoryChapter(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        NewPageList("Pages List", TATTERLY_MEMBER(CStoryChapter, m_StandardPages), "m_StandardPages"));
    classInfo->AddProperty(
        NewPageList("Alternate Pages List", TATTERLY_MEMBER(CStoryChapter, m_AlternatePages), "m_AlternatePages"));
}

// The test behind "Start Over?": whether the current player has perfected the standard levels.
bool HasPerfectedStandardLevels()
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    return player && player->HasPerfectedStandardLevels();
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStoryChapter, CObject, 1.0f, &RegisterStoryChapter)

const CPropertyArray<CStoryPage*>& CStoryChapter::GetPages() const
{
    // The choice is made afresh on each call and never stored, so a change of player or progress
    // can switch lists between two calls, and a page index kept from before may no longer fit.
    if (m_AlternatePages.GetCount() > 0 && HasPerfectedStandardLevels())
        return m_AlternatePages;
    return m_StandardPages;
}

CStoryPage* CStoryChapter::GetPage(int32_t index) const
{
    // The list is fetched once so that the bound and the page come from the same one. With 3
    // pages, index 2 gives the last page and 3 gives null.
    const CPropertyArray<CStoryPage*>& pages = GetPages();
    return index >= 0 && index < pages.GetCount() ? pages[index] : nullptr;
}

CObjectArrayTemplate<CStoryChapter>* GetStoryChapterArray()
{
    static CObjectArrayTemplate<CStoryChapter> library("Story Chapters", "Resources");
    return &library;
}
