#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CStoryPage;

// A chapter of the story: pages shown one after another in the story window. A player who has perfected the
// standard levels reads the alternate pages, when the chapter has any.
class CStoryChapter : public CObject {
    TATTERLY_DECLARE_CLASS(CStoryChapter)

public:
    CStoryChapter() { ConstructMembers(); }
    ~CStoryChapter() override { DestroyMembers(); }

    // The pages the current player reads.
    const CPropertyArray<CStoryPage*>& GetPages() const;
    int32_t GetPageCount() const { return GetPages().GetCount(); }
    // Null for an index outside the pages, and for an empty entry of a damaged file.
    CStoryPage* GetPage(int32_t index) const;

    // Owned pages; an entry may be null in a damaged file.
    CPropertyArray<CStoryPage*> m_StandardPages;
    CPropertyArray<CStoryPage*> m_AlternatePages;
};

template <>
struct CObjectFileTraits<CStoryChapter> {
    static constexpr CObjectFileKind kKind{"Chapter.txt"};
};

// "Story Chapters": every "Chapter.txt" file under "Resources", listed on first use. Chapters are known by their
// index; the last one is the last chapter.
CObjectArrayTemplate<CStoryChapter>* GetStoryChapterArray();
