// The tagged form of CObject: an element named after the class holding one element per written property.
#include "object/Object.h"

#include "core/File.h"
#include "object/ClassInfo.h"
#include "object/Property.h"
#include "object/XmlTag.h"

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
