#pragma once

#include "core/lists/DynamicList.h"
#include "object/properties/Formula.h"
#include "object/properties/PlainValueProperty.h"

#include <cstdint>
#include <memory>
#include <type_traits>

// The text forms of the numeric kinds. ToText writes a value as the text form stores it and Parse reads it so;
// ToDisplayText writes it as the editor's spin field shows it and ParseDisplay reads what is typed there.
struct CStringIntConverter {
    static constexpr bool kHasNamedValues = false;
    static void ToText(int32_t value, CJString& out);
    static void ToDisplayText(int32_t value, CJString& out) { ToText(value, out); }
    static int32_t Parse(const char* text, const char** end = nullptr);
    static int32_t ParseDisplay(const char* text) { return Parse(text); }
};

struct CStringUintConverter {
    static constexpr bool kHasNamedValues = true;
    static void ToText(uint32_t value, CJString& out);
    static void ToDisplayText(uint32_t value, CJString& out) { ToText(value, out); }
    static uint32_t Parse(const char* text, const char** end = nullptr);
    static uint32_t ParseDisplay(const char* text);
};

struct CStringFloatConverter {
    static constexpr bool kHasNamedValues = true;
    static void ToText(float value, CJString& out);
    // The shortest text that reads back as the value ("1.05", where the stored form has 1.04999995232).
    static void ToDisplayText(float value, CJString& out);
    static float Parse(const char* text, const char** end = nullptr);
    static float ParseDisplay(const char* text) { return Parse(text); }
};

// A numeric member (int32, uint32 or float) with a range, a spin step, a display formula, a default, an optional
// change callback and, for the unsigned and float kinds, named special values ("Unlimited" for 0). A range whose
// minimum equals its maximum means no limit; values read from text are clamped into the range, except named values.
// A stream that reads past unknown names takes a text that is no number of the kind (nor a named value) as the
// default, and notes it, as it notes a number it had to bring into the range.
template <class T, class Converter>
class CTemplateValueProperty : public CPlainValueProperty {
    // Kinds without named values keep a list type that is never made.
    using NamedList = CTypedDynamicList<std::conditional_t<Converter::kHasNamedValues, T, unsigned int>>;

public:
    using ChangeCallback = void (CObject::*)(T value);

    // `units` may be null; the step is the spin editor's.
    CTemplateValueProperty(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize,
                           int32_t kind, T defaultValue, ChangeCallback callback, T minimum, T maximum, float step);
    CTemplateValueProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                           T defaultValue, ChangeCallback callback, T minimum, T maximum, float step);
    CTemplateValueProperty(const CTemplateValueProperty& other);

    T GetMinimum() const { return m_Minimum; }
    T GetMaximum() const { return m_Maximum; }
    T GetDefault() const { return m_Default; }
    float GetStep() const { return m_Step; }
    bool HasRange() const { return m_Minimum != m_Maximum; }
    const CFormula<T>& GetFormula() const { return *m_Formula; }
    void SetFormula(const CFormula<T>& formula) { m_Formula = &formula; }

    // Answers the index of the new pair.
    int32_t AddNamedValue(T value, const char* label)
        requires Converter::kHasNamedValues;
    // Null until the first named value is added.
    const NamedList* GetNamedValues() const
        requires Converter::kHasNamedValues
    {
        return m_NamedValues.get();
    }

    T GetValue(const void* object) const { return MemberAs<T>(object); }
    // Through the change callback when there is one.
    void SetValue(void* object, T value) const;
    // What the editor's spin field typed, through the formula, without clamping.
    void SetFromDisplayText(void* object, const CJString& text) const;
    // The object's dynamic value of this property, or the default when it holds none.
    T GetFloatValue(const CObject* object) const
        requires std::is_same_v<T, float>;

    CProperty* Clone() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool IsDefault(const void* object) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    // Floats travel as their 32 bits; integers in the ranged code when they have a range the code can carry.
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;

private:
    bool SendsRanged() const;

    // The value for a text that holds no number but names one; -1 when the text is no label.
    int32_t FindLabel(const CJString& text) const;

    T m_Minimum;
    T m_Maximum;
    float m_Step;
    T m_Default;
    ChangeCallback m_Callback;
    const CFormula<T>* m_Formula;
    std::unique_ptr<NamedList> m_NamedValues;
};

extern template class CTemplateValueProperty<int32_t, CStringIntConverter>;
extern template class CTemplateValueProperty<uint32_t, CStringUintConverter>;
extern template class CTemplateValueProperty<float, CStringFloatConverter>;

// The float property as registrars name it.
using CFloatProperty = CTemplateValueProperty<float, CStringFloatConverter>;
