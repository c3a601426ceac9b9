#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// One live value of a layout's texts: every occurrence of the token becomes the text. The token form "%s[Name]" is
// only the content's habit; any text serves as a token.
class CTextSubstitution : public CObject {
    TATTERLY_DECLARE_CLASS(CTextSubstitution)

public:
    CTextSubstitution();
    ~CTextSubstitution() override;
    CTextSubstitution(const CTextSubstitution&) = delete;
    CTextSubstitution& operator=(const CTextSubstitution&) = delete;

    CJString m_Token;
    CJString m_Text;
    // Whatever the caller stored with the pair; substitution never reads it, and it is not saved.
    int32_t m_Tag = 0;
};
