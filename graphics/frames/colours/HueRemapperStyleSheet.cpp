/*
 * Registers the style sheet's properties and provides the library that holds the style sheets. The
 * rules are exposed as an array of object pointers, which GetHueRemappedFrame later hands to the
 * frame cache.
 */
#include "graphics/frames/colours/HueRemapperStyleSheet.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/colours/HueRemapData.h"

namespace {

void RegisterHueRemapperStyleSheet(CClassInfo* classInfo)
{
    classInfo->SetCategory("Hue Remapper");
    // Describes a single array element, not a member of the sheet: its offset is 0 because the
    // value block is the element's pointer itself. The array property below takes it as its
    // element description.
    auto* const rule =
        new CPObjectProperty("Hue Remapper Data", 0, static_cast<int32_t>(sizeof(CHueRemapData*)),
                             CHueRemapData::SGetClassInfo(), kPropertyListed, CHueRemapData::SGetClassInfo(), nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Hue Remapper Datas",
                                                      TATTERLY_MEMBER(CHueRemapperStyleSheet, m_HueRemapperDataArray),
                                                      "m_HueRemapperDataArray", true, rule, kPropertyListed));
    // The default of true repeats the member initialiser in the class.
    classInfo->AddProperty(new CBoolProperty("Can Be Used For Player Colors",
                                             TATTERLY_MEMBER(CHueRemapperStyleSheet, m_CanBeUsedForPlayerColors),
                                             kPropertyListed, true, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHueRemapperStyleSheet, CObject, 1.0f, &RegisterHueRemapperStyleSheet)

CObjectArrayTemplate<CHueRemapperStyleSheet>* GetHueRemapperStyleSheetArray()
{
    // Constructed on the first call and shared by all callers, who must not delete it.
    static CObjectArrayTemplate<CHueRemapperStyleSheet> library("Hue Remapper Style Sheets", "Resources");
    return &library;
}
