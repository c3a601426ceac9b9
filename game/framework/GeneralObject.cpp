/*
 * Turns a general object's name into a checked reference, using the caller's index as a cache that
 * is verified on each call and searched for again when it no longer fits.
 */
#include "game/framework/GeneralObject.h"

#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/GeneralObjectArray.h"

CObject& FindGeneralObject(const char* name, const CClassInfo& classInfo, int32_t& index)
{
    CObjectArrayTemplate<CObject>& objects = *GetGeneralObjectArray();
    CJString found;
    // The range tests come first so that the name is fetched only for an index inside the library.
    // The comparison ignores case.
    if (index < 0 || static_cast<uint32_t>(index) >= objects.GetCount() ||
        objects.GetItemNameString(found, index).CompareNoCase(name) != 0)
        index = objects.FindOrReportMissing(name, -1);
    CObject* const object = objects.GetAt(index);
    // An empty entry gets the same report as a wrong class, with "(none)" for its class.
    if (!object || !object->IsKindOf(&classInfo)) {
        CJString report("File contains invalid class type of ");
        report.Append(object ? object->GetClassInfo()->GetName() : "(none)");
        report.Append(": the general object \"");
        report.Append(name);
        report.Append("\" is not a ");
        report.Append(classInfo.GetName());
        ExitWithFatalError("Fatal Error", report);
    }
    return *object;
}
