#include "core/input/TextClipboard.h"

#include "core/strings/JString.h"
#include "core/system/SystemServices.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

const char* const kWideFormat = "UnicodeText";
const char* const kTextFormat = "Text";

} // namespace

void CTextClipboard::SetText(const CJString& text)
{
    // With the terminator, as the clipboard's text formats hold text.
    if (text.IsWide())
        CopyToClipboard(kWideFormat, text.GetWideText(), text.GetByteSize());
    else
        CopyToClipboard(kTextFormat, text.GetText(), text.GetByteSize());
}

bool CTextClipboard::GetText(CJString& out) const
{
    int size = 0;
    if (const std::unique_ptr<char[]> units = PasteFromClipboard(kWideFormat, &size)) {
        // Up to the first zero unit; the units always end, whatever was put there.
        std::vector<unsigned short> wide(static_cast<size_t>(size / 2) + 1, 0);
        std::memcpy(wide.data(), units.get(), static_cast<size_t>(size / 2) * sizeof(unsigned short));
        out.AssignWide(wide.data());
        return true;
    }
    if (const std::unique_ptr<char[]> text = PasteFromClipboard(kTextFormat, &size)) {
        out = text.get();
        return true;
    }
    return false;
}

CTextClipboard& GetTextClipboard()
{
    static CTextClipboard clipboard;
    return clipboard;
}
