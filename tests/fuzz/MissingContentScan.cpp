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

// The names of the dynamic properties whose defaults are missing now, each as the text form may write it. Asked
// at every input, since a target may open content of its own for a while.
std::vector<std::string> DynamicNamesWithMissingDefaults()
{
    std::vector<std::string> found;
    const CDynamicPropertyRegistry& registry = GetGlobalDynamicPropertyRegistry();
    for (uint32_t i = 0; i < registry.GetCount(); ++i) {
        const CProperty* const property = registry.GetProperty(static_cast<int32_t>(i));
        if (!DefaultIsMissing(property))
            continue;
        for (const CJString* name : {&property->GetNameString(), &property->GetAlternateName()})
            if (name->IsNotEmpty())
                found.emplace_back(name->GetEightBitForm().GetText());
    }
    return found;
}

bool IsWordByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool NamesAClassWithMissingDefaults(const std::string& text)
{
    const CClassInfoList& classes = GetClassInfoList();
    size_t at = 0;
    while (at < text.size()) {
        if (!IsWordByte(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && IsWordByte(text[end]))
            ++end;
        const CClassInfo* const found = classes.Find(text.substr(at, end - at).c_str());
        if (found && ClassDefaultIsMissing(*found))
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

bool MayReachMissingContentIn(const std::string& text)
{
    if (NamesAClassWithMissingDefaults(text))
        return true;
    for (const std::string& name : DynamicNamesWithMissingDefaults())
        if (ContainsNoCase(text, name))
            return true;
    return false;
}

} // namespace

bool MayReachMissingContent(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // UTF-16 text holds its ASCII names with a zero byte after each character.
    std::string narrow;
    std::copy_if(text.begin(), text.end(), std::back_inserter(narrow), [](char c) { return c != 0; });
    if (MayReachMissingContentIn(text) || MayReachMissingContentIn(narrow))
        return true;
    // Files that begin with a compressed block hold their text behind it.
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size)), kOpenRead);
    uint32_t expandedSize = 0;
    const std::unique_ptr<uint8_t[]> expanded = ReadZlibBlock(file, expandedSize);
    return expanded && MayReachMissingContent(expanded.get(), expandedSize);
}
