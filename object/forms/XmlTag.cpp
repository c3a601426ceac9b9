/*
 * Builds the opening and closing tags of an element, both through MakeTagName so that the two
 * always carry the same cleaned name.
 */
#include "object/forms/XmlTag.h"

CJString MakeTagName(const CJString& name)
{
    CJString tag = name;
    const int length = tag.GetLength();
    for (int i = 0; i < length; ++i) {
        const int character = tag.GetAt(i);
        // The name "Is it?" becomes "Is_it_", keeping its length.
        if (character == ' ' || character == '?' || character == '&' || character == '\'')
            tag.SetAt(i, '_');
    }
    return tag;
}

CJString MakeOpenTag(const CJString& name)
{
    CJString tag("<");
    tag.Append(MakeTagName(name));
    tag.AppendChar('>');
    return tag;
}

CJString MakeCloseTag(const CJString& name)
{
    CJString tag("</");
    tag.Append(MakeTagName(name));
    tag.AppendChar('>');
    return tag;
}
