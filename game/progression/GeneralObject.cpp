/*
 * Finds a general object by name, checks its class and returns a reference, ending in a fatal
 * error when the entry is null or of another class.
 */
#include "game/progression/GeneralObject.h"

#include "core/JString.h"
#include "object/ClassInfo.h"
#include "object/FatalReport.h"
#include "object/GeneralObjectArray.h"
#include "object/Object.h"

CObject& FindGeneralObject(const char* name, const CClassInfo& classInfo, int32_t& index)
{
    CObjectArrayTemplate<CObject>& objects = *GetGeneralObjectArray();
    // A caller that keeps the index it gets back skips the name search on later calls.
    if (index < 0)
        index = objects.FindOrReportMissing(name, -1);
    CObject* const object = objects.GetAt(index);
    if (!object || !object->IsKindOf(&classInfo)) {
        CJString text("The general object \"");
        text.Append(name);
        text.Append("\" is not of the class ");
        text.Append(classInfo.GetName());
        ExitWithFatalError("Fatal Error", text);
    }
    return *object;
}
