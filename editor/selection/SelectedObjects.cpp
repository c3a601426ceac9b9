/*
 * Registers the two classes that carry a selection as an object, and builds and describes such a
 * selection. Add wraps each object in a CSelectedObjectInfo with its layer's name and appends it
 * to m_Objects; GetDescription sums the list up from its first entry, with the help of
 * GetObjectComment, which reads the comment from the object's dynamic values.
 */
#include "editor/selection/SelectedObjects.h"

#include "core/memory/OwnedPointer.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"

#include <string>

namespace {

void RegisterSelectedObjectInfo(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPObjectProperty("Selected Object", TATTERLY_MEMBER(CSelectedObjectInfo, m_Object),
                                                CObject::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CJStringProperty("Layer Object Is On",
                                                TATTERLY_MEMBER(CSelectedObjectInfo, m_LayerName), kPropertyListed,
                                                nullptr, nullptr, 1));
}

void RegisterSelectedObjects(CClassInfo* classInfo)
{
    // Offset 0, because the property describes a single array slot rather than a member of the
    // class.
    auto* const entry = new CPObjectProperty("Object", 0, static_cast<int32_t>(sizeof(CSelectedObjectInfo*)),
                                             CSelectedObjectInfo::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Objects", TATTERLY_MEMBER(CSelectedObjects, m_Objects),
                                                      "m_pSelectedObjectsArray", true, entry, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSelectedObjectInfo, CObject, 1.0f, &RegisterSelectedObjectInfo)
TATTERLY_IMPLEMENT_CLASS(CSelectedObjects, CObject, 1.0f, &RegisterSelectedObjects)

CJString GetObjectComment(const CObject& object)
{
    // The call yields a pointer to the value itself, or null when the object has none.
    const auto* const comment = static_cast<const CJString*>(object.GetDynamicValueOffset(&GetCommentProperty()));
    return comment ? *comment : CJString();
}

void CSelectedObjects::Add(CObject* object, const CJString& layerName)
{
    auto* const entry = new CSelectedObjectInfo();
    entry->m_Object = object;
    entry->m_LayerName = layerName;
    // Read before the array grows: the old count is the new slot's index.
    const int32_t at = m_Objects.GetCount();
    static_cast<const CPropertyArrayProperty*>(SGetClassInfo()->FindProperty("Objects"))->SetCount(this, at + 1);
    // The array built an empty slot there; the entry takes it.
    ReplaceOwned(m_Objects[at], entry);
}

void CSelectedObjects::GetDescription(CJString& out, const char* remove)
{
    const int32_t count = m_Objects.GetCount();
    // A first entry without an object has nothing to describe, so it is treated like an empty
    // selection.
    if (count == 0 || !m_Objects[0] || !m_Objects[0]->m_Object) {
        CObject::GetDescription(out, remove);
        return;
    }
    // Three objects whose first has the comment Boss and the description Sprite give: 3 Objects:
    // "Boss" Sprite...
    out = CJString();
    if (count > 1) {
        out.Append(std::to_string(count).c_str());
        out.Append(" Objects: ");
    }
    CObject& first = *m_Objects[0]->m_Object;
    const CJString comment = GetObjectComment(first);
    if (comment.IsNotEmpty()) {
        out.AppendChar('"');
        out.Append(comment);
        out.Append("\" ");
    }
    CJString own;
    first.GetDescription(own, remove);
    out.Append(own);
    if (count > 1)
        out.Append("...");
}
