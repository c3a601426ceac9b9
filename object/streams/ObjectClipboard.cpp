/*
 * Moves objects through the system clipboard as text, with the live-editing flag deciding which
 * copies are seen. Both pasting and asking for the class start from FetchObjectText, which tries
 * the mode's named block, then plain text, then the old format, and works on a fresh fetch each
 * time.
 */
#include "object/streams/ObjectClipboard.h"

#include "core/input/TextClipboard.h"
#include "core/strings/JString.h"
#include "core/system/SystemServices.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/classes/StringWrappedInAnObject.h"
#include "object/forms/ObjectFile.h"
#include "object/streams/CurrentObjectFileNameScope.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

const char* const kDirtyFormat = "Dirty CObject";
const char* const kObjectFormat = "CObject 2.0";
const char* const kOldObjectFormat = "CObject";
// What a live-editing copy's text begins with.
const char* const kDirtyLine = "Dirty CObject\r\n";

// The object text of the clipboard for the mode, or empty when it holds none.
std::string FetchObjectText(bool liveEditing)
{
    int size = 0;
    // The text ends at the first zero byte, or at the block's size when it holds none. A block
    // found here ends the search, even if its text is empty.
    if (std::unique_ptr<char[]> block = PasteFromClipboard(liveEditing ? kDirtyFormat : kObjectFormat, &size))
        return std::string(block.get(), strnlen(block.get(), static_cast<size_t>(size)));

    if (std::unique_ptr<char[]> block = PasteFromClipboard("Text", &size)) {
        std::string text(block.get(), strnlen(block.get(), static_cast<size_t>(size)));
        const size_t dirtyLength = std::strlen(kDirtyLine);
        const bool dirty = text.compare(0, dirtyLength, kDirtyLine) == 0;
        if (dirty)
            text.erase(0, dirtyLength);
        // The mode must match both ways: a live copy is refused outside live editing and an
        // outside copy during it. The class test keeps ordinary text from being taken for an
        // object, and it needs the marker line removed first.
        if (dirty == liveEditing &&
            GetClassInfoOfMemoryObject(text.data(), static_cast<uint32_t>(text.size())) != nullptr)
            return text;
    }

    // This format carries no mode, so it is accepted in both.
    if (std::unique_ptr<char[]> block = PasteFromClipboard(kOldObjectFormat, &size))
        return std::string(block.get(), strnlen(block.get(), static_cast<size_t>(size)));
    return std::string();
}

} // namespace

void CObjectClipboard::CopyObject(CObject* object)
{
    if (!object)
        return;
    if (object->IsKindOf(CStringWrappedInAnObject::SGetClassInfo())) {
        GetTextClipboard().SetText(static_cast<CStringWrappedInAnObject*>(object)->m_String);
        return;
    }
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = object->WriteToMemory(size);
    if (!bytes)
        return;
    std::string text = m_LiveEditing ? kDirtyLine : "";
    text.append(reinterpret_cast<const char*>(bytes.get()), size);
    // The count includes the closing zero: 20 characters go out as 21 bytes.
    CopyToClipboard("Text", text.c_str(), static_cast<int>(text.size() + 1));
}

CObject* CObjectClipboard::Paste(bool allowText)
{
    const std::string text = FetchObjectText(m_LiveEditing);
    if (!text.empty()) {
        // Stays in place until the read returns, so an error met on the way names the clipboard as
        // its source.
        const CCurrentObjectFileNameScope source(CJString("Your Clipboard!!!!!!"));
        return ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size()));
    }
    CJString plain;
    if (allowText && GetTextClipboard().GetText(plain))
        return new CStringWrappedInAnObject(plain);
    return nullptr;
}

CClassInfo* CObjectClipboard::GetClassOnClipboard() const
{
    const std::string text = FetchObjectText(m_LiveEditing);
    // FetchObjectText does not check the class of a named block, so null can also mean text that
    // names no known class.
    return text.empty() ? nullptr : GetClassInfoOfMemoryObject(text.data(), static_cast<uint32_t>(text.size()));
}

bool CObjectClipboard::HasObjectOfClassOnClipboard(const CClassInfo* classInfo) const
{
    const CClassInfo* const onClipboard = GetClassOnClipboard();
    return onClipboard && onClipboard->IsDerivedFrom(classInfo);
}

CObjectClipboard& GetObjectClipboard()
{
    // One instance for the whole program, so the live-editing flag set through it holds for every
    // caller.
    static CObjectClipboard clipboard;
    return clipboard;
}
