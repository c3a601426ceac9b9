/*
 * Describes the frame records and their list to the property system, which is how a sequence cache
 * writes them as text and reads them back. Each registration function ties a text name to a
 * member, and the class macros hand these functions to the class information. The list is filled
 * through AddInfo while a cache is written, one element for each frame in order, and the reader
 * walks it by the same index.
 */
#include "graphics/frames/sequences/SequenceFrameInfoList.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/forms/NumberText.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/LongProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/blit/BlitTypeList.h"

namespace {

void RegisterFrameInfo(CClassInfo* classInfo)
{
    // These names are what stands in the cache text, so a renamed property would no longer match
    // the caches already written.
    classInfo->AddProperty(
        new CLongProperty("Left", TATTERLY_MEMBER(CFrameInfo, m_Left), kPropertyHidden, 0, nullptr, 0, 0));
    classInfo->AddProperty(
        new CLongProperty("Top", TATTERLY_MEMBER(CFrameInfo, m_Top), kPropertyHidden, 0, nullptr, 0, 0));
    classInfo->AddProperty(
        new CLongProperty("Right", TATTERLY_MEMBER(CFrameInfo, m_Right), kPropertyHidden, 0, nullptr, 0, 0));
    classInfo->AddProperty(
        new CLongProperty("Bottom", TATTERLY_MEMBER(CFrameInfo, m_Bottom), kPropertyHidden, 0, nullptr, 0, 0));
    classInfo->AddProperty(new CIntProperty("UpperLeftXOffset", TATTERLY_MEMBER(CFrameInfo, m_UpperLeftXOffset),
                                            kPropertyHidden, 0, nullptr, 0, 0));
    classInfo->AddProperty(new CIntProperty("UpperLeftYOffset", TATTERLY_MEMBER(CFrameInfo, m_UpperLeftYOffset),
                                            kPropertyHidden, 0, nullptr, 0, 0));
}

void RegisterSequenceFrameInfoList(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CBoolProperty("WasRLE", TATTERLY_MEMBER(CSequenceFrameInfoList, m_WasRLE),
                                             kPropertyHidden, false, nullptr));
    classInfo->AddProperty(new CUintProperty("Flags", TATTERLY_MEMBER(CSequenceFrameInfoList, m_Flags),
                                             kPropertyHidden, 0, nullptr, 0, 0));
    // This name has a space, unlike the older "BlitType" that ReadCustomProperties takes, so the
    // two forms stay apart.
    classInfo->AddProperty(new CListProperty("Blit Type", TATTERLY_MEMBER(CSequenceFrameInfoList, m_BlitTypeIndex),
                                             &GetBlitTypeList(), kPropertyHidden, "Transparent Mask", nullptr));
    classInfo->AddProperty(new CFloatProperty("FPS", TATTERLY_MEMBER(CSequenceFrameInfoList, m_FramesPerSecond),
                                              kPropertyHidden, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Frame Infos", TATTERLY_MEMBER(CSequenceFrameInfoList, m_ChildList), "m_ChildList", true,
        new CPObjectProperty("Frame Info", 0, sizeof(CObject*), CFrameInfo::SGetClassInfo(), kPropertyHidden,
                             nullptr, nullptr),
        kPropertyHidden));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS_WITHOUT_PARENT(CFrameInfo, 3.0f, &RegisterFrameInfo)
TATTERLY_IMPLEMENT_CLASS_WITHOUT_PARENT(CSequenceFrameInfoList, 2.0f, &RegisterSequenceFrameInfoList)

void CSequenceFrameInfoList::ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream)
{
    // Only the older name is handled here; other names go on to the base class.
    if (name.Compare("BlitType") == 0)
        m_BlitTypeIndex = ParseInt32(value.GetText(), nullptr, 0);
    else
        CObject::ReadCustomProperties(name, value, stream);
}

void CSequenceFrameInfoList::AddInfo(CFrameInfo* info)
{
    // The name must match the one given at registration, and that property must stay a
    // CPropertyArrayProperty, because the result is cast and used without a check.
    const auto* const property =
        static_cast<const CPropertyArrayProperty*>(GetClassInfo()->FindProperty("Frame Infos"));
    const int32_t index = m_ChildList.GetCount();
    // The old count is the new element's index: with 2 records the count becomes 3 and the info
    // goes to index 2. A null info takes a place too, which keeps record i in step with frame i
    // when the cache is read.
    property->SetCount(this, index + 1);
    m_ChildList[index] = info;
}
