#include "core/files/CurrentObjectFile.h"

#include "core/strings/JString.h"

#include <cstddef>
#include <vector>

namespace {

class CObjectFileName {
public:
    CObjectFileName() { m_Parts.push_back({CJString("Program.EXE"), nullptr, true}); }

    const CJString& GetText()
    {
        if (m_Stale) {
            std::size_t first = m_Parts.size() - 1;
            while (first > 0 && !m_Parts[first].m_Whole)
                --first;
            m_Text = m_Parts[first].m_Text;
            for (std::size_t i = first + 1; i < m_Parts.size(); ++i) {
                m_Text.AppendChar(':');
                m_Text.Append(*m_Parts[i].m_Extension);
            }
            m_Stale = false;
        }
        return m_Text;
    }

    void Replace(const CJString& name)
    {
        m_Parts.back() = {name, nullptr, true};
        m_Stale = true;
    }

    void Push(const CJString& name)
    {
        m_Parts.push_back({name, nullptr, true});
        m_Stale = true;
    }

    void PushExtension(const CJString& part)
    {
        SPart& pushed = m_Parts.emplace_back();
        pushed.m_Extension = &part;
        pushed.m_Whole = false;
        m_Stale = true;
    }

    void Pop()
    {
        // The first part is the name outside every read; it is only ever replaced.
        if (m_Parts.size() > 1)
            m_Parts.pop_back();
        m_Stale = true;
    }

private:
    // A whole name is kept as a copy; an extension (pushed for every object read inside another) only by its
    // address, which its pusher keeps alive.
    struct SPart {
        CJString m_Text;
        const CJString* m_Extension = nullptr;
        bool m_Whole = true;
    };
    std::vector<SPart> m_Parts;
    CJString m_Text;
    bool m_Stale = true;
};

// Built into its callers, which push and pop a part for every object read inside another.
[[gnu::always_inline]] inline CObjectFileName& CurrentObjectFileName()
{
    static CObjectFileName name;
    return name;
}

} // namespace

const CJString& GetCurrentObjectFileName()
{
    return CurrentObjectFileName().GetText();
}

void SetCurrentObjectFileName(const CJString& name)
{
    CurrentObjectFileName().Replace(name);
}

void PushCurrentObjectFileName(const CJString& name)
{
    CurrentObjectFileName().Push(name);
}

void PushCurrentObjectFileNameExtension(const CJString& part)
{
    CurrentObjectFileName().PushExtension(part);
}

void PopCurrentObjectFileName()
{
    CurrentObjectFileName().Pop();
}
