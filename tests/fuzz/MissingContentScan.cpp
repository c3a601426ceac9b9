#include "MissingContentScan.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/lists/VirtualArray.h"
#include "core/memory/CompressedBlock.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/ListPropertyABC.h"
#include "object/properties/PropertyArrayProperty.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A property whose reset looks up a default entry that its list lacks, itself or as the element of an array.
bool DefaultIsMissing(const CProperty* property)
{
    if (const auto* const array = dynamic_cast<const CPropertyArrayProperty*>(property))
        return DefaultIsMissing(array->GetElementProperty());
    const auto* const choice = dynamic_cast<const CListPropertyABC*>(property);
    if (!choice || !choice->GetDefaultName() || choice->GetUseDefaultWhenMissing())
        return false;
    const CVirtualArray* const list = choice->GetList(nullptr);
    return list && list->Find(choice->GetDefaultName(), -1) < 0;
}

bool ClassDefaultIsMissing(const CClassInfo& classInfo)
{
    for (int32_t i = 0; i < classInfo.GetPropertyCount(); ++i)
        if (DefaultIsMissing(classInfo.GetProperty(i)))
            return true;
    return false;
}

// The classes and dynamic properties whose defaults are missing now. Asked at every input, since a target may open
// content of its own for a while.
struct MissingDefaults {
    MissingDefaults()
    {
        const CClassInfoList& list = GetClassInfoList();
        for (uint32_t i = 0; i < list.GetCount(); ++i) {
            const CClassInfo* const classInfo = list.GetAt(static_cast<int32_t>(i));
            if (ClassDefaultIsMissing(*classInfo))
                classes.push_back(classInfo);
        }
        const CDynamicPropertyRegistry& registry = GetGlobalDynamicPropertyRegistry();
        for (uint32_t i = 0; i < registry.GetCount(); ++i) {
            const CProperty* const property = registry.GetProperty(static_cast<int32_t>(i));
            if (!DefaultIsMissing(property))
                continue;
            // Each as the text form may write it.
            for (const CJString* name : {&property->GetNameString(), &property->GetAlternateName()})
                if (name->IsNotEmpty())
                    dynamicNames.emplace_back(name->GetEightBitForm().GetText());
        }
    }

    std::vector<const CClassInfo*> classes;
    std::vector<std::string> dynamicNames;
};

bool IsNameOf(const CJString& name, const CClassInfo& classInfo)
{
    return name.CompareNoCase(classInfo.GetName()) == 0 || classInfo.HasAlias(name);
}

// As the class list finds a class: by its name without case or an alias, or so with a "C" put before.
bool WordNamesOneOf(const std::string& word, const std::vector<const CClassInfo*>& classes)
{
    const CJString name(word.c_str());
    const CJString prefixed = word[0] != 'C' ? CJString("C", word.c_str()) : CJString();
    for (const CClassInfo* const classInfo : classes)
        if (IsNameOf(name, *classInfo) || (prefixed.IsNotEmpty() && IsNameOf(prefixed, *classInfo)))
            return true;
    return false;
}

bool IsWordByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool NamesAClassOf(const std::string& text, const std::vector<const CClassInfo*>& classes)
{
    size_t at = 0;
    while (at < text.size() && !classes.empty()) {
        if (!IsWordByte(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && IsWordByte(text[end]))
            ++end;
        if (WordNamesOneOf(text.substr(at, end - at), classes))
            return true;
        at = end;
    }
    return false;
}

bool ContainsNoCase(const std::string& haystack, const std::string& needle)
{
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), same) != haystack.end();
}

bool MayReachMissingContentIn(const std::string& text, const MissingDefaults& missing)
{
    if (NamesAClassOf(text, missing.classes))
        return true;
    for (const std::string& name : missing.dynamicNames)
        if (ContainsNoCase(text, name))
            return true;
    return false;
}

bool MayReachMissingContentOf(const uint8_t* data, size_t size, const MissingDefaults& missing)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // UTF-16 text holds its ASCII names with a zero byte after each character.
    std::string narrow;
    std::copy_if(text.begin(), text.end(), std::back_inserter(narrow), [](char c) { return c != 0; });
    if (MayReachMissingContentIn(text, missing) || MayReachMissingContentIn(narrow, missing))
        return true;
    // Files that begin with a compressed block hold their text behind it.
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size)), kOpenRead);
    uint32_t expandedSize = 0;
    const std::unique_ptr<uint8_t[]> expanded = ReadZlibBlock(file, expandedSize);
    return expanded && MayReachMissingContentOf(expanded.get(), expandedSize, missing);
}

} // namespace

bool MayReachMissingContent(const uint8_t* data, size_t size)
{
    return MayReachMissingContentOf(data, size, MissingDefaults());
}
