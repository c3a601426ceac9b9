#pragma once

#include "core/strings/JString.h"
#include "object/classes/PropertyName.h"

#include <string_view>

// The value of a Name=Value line as a property reads it. Read from text it is a view of the line's bytes, made a
// string (in the reader's own string, reused from line to line) only for a property that asks for one: a property
// that only looks at the value, such as one that names the class of the object it holds, makes none.
class CLineValue {
public:
    // A value read from a line: 8-bit text holding no zero byte. `storage` outlives this value. `opensBlock` says that
    // the line also opened the block that follows the value (a formatter's "Player=CPlayerStats {", whose brace a
    // reader of edited text took off the value), so that no line of its own opens it.
    CLineValue(std::string_view text, CJString& storage, bool opensBlock = false)
        : m_View(text), m_Storage(&storage), m_OpensBlock(opensBlock)
    {
    }
    // A value already held as a string (the editor's, the clipboard's, or one handed on).
    explicit CLineValue(const CJString& text, bool opensBlock = false) : m_Text(&text), m_OpensBlock(opensBlock) {}
    CLineValue(const CLineValue&) = delete;
    CLineValue& operator=(const CLineValue&) = delete;

    const CJString& GetString() const
    {
        if (!m_Text) {
            m_Storage->AssignN(m_View.data(), static_cast<int>(m_View.size()));
            m_Text = m_Storage;
        }
        return *m_Text;
    }
    // The value's text up to its first zero, as a string's text compares; false for UTF-16 text.
    bool GetView(std::string_view& view) const
    {
        if (m_Text) {
            if (m_Text->IsWide())
                return false;
            view = m_Text->GetText();
            return true;
        }
        view = m_View;
        return true;
    }
    bool IsEmpty() const { return m_Text ? m_Text->IsEmpty() : m_View.empty(); }
    bool OpensBlock() const { return m_OpensBlock; }
    // Whether the value reads as the text without regard to case, as strings compare; a view makes no string.
    bool IsSameNoCase(const char* text) const
    {
        std::string_view view;
        if (GetView(view))
            return IsSamePropertyName(view, text);
        return GetString().CompareNoCase(text) == 0;
    }

private:
    std::string_view m_View;
    CJString* m_Storage = nullptr;
    mutable const CJString* m_Text = nullptr;
    bool m_OpensBlock = false;
};
