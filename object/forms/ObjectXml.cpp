// The tagged form of CObject: an element named after the class holding one element per written property.
#include "object/classes/Object.h"

#include "core/files/File.h"
#include "object/classes/ClassInfo.h"
#include "object/forms/XmlTag.h"
#include "object/properties/Property.h"

void CObject::WriteXml(CFile& file)
{
    const CClassInfo* const classInfo = GetClassInfo();
    const CJString className(classInfo->GetName());
    file.WriteLine(MakeOpenTag(className));
    file.Indent();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        if (property->GetNameString().IsNotEmpty() && property->ShouldWrite(this))
            property->WriteXml(this, file);
    }
    WriteCustomXml(file);
    file.Unindent();
    file.WriteLine(MakeCloseTag(className));
}

void CObject::WriteCustomXml(CFile&) {}
