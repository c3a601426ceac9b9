#pragma once

#include "object/properties/PObjectProperty.h"

#include <cstdint>

// The property through which an operand of kind expression is declared: an owned pointer to a CExpression (the
// member is a CExpression*). Object files may hold a bare number in place of a full object block (read as a
// CExpressionNumber and written back as "%g") or a bare word that names no class (read as a
// CExpressionScriptingText, written back as a full block); the binary and tagged forms are those of any object
// pointer.
class CExpressionProperty : public CPObjectProperty {
public:
    // Without a default the member starts null. `units` (may be null, as "Seconds") is shown beside the value.
    CExpressionProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                        int32_t kind = kPropertyListed, const char* units = nullptr);
    // The member starts as a CExpressionNumber of `defaultNumber`.
    CExpressionProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                        float defaultNumber, const char* units = nullptr);
    CExpressionProperty(const CExpressionProperty& other);

    bool HasDefaultNumber() const { return m_HasDefaultNumber; }
    float GetDefaultNumber() const { return m_DefaultNumber; }

    CProperty* Clone() const override;
    void Reset(void* object) const override;
    bool IsDefault(const void* object) const override;
    // A number is its "%g" text, so the editor's clipboard carries the short form too.
    void ToText(const void* object, CJString& out) const override;
    void ReadLine(void* object, const std::string_view* lineName, const CLineValue& value, CObjectStream* stream,
                  int32_t position) const override;
    void WriteText(const void* object, CFile& file) const override;

private:
    bool m_HasDefaultNumber;
    float m_DefaultNumber;
};
