#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/script/Expression.h"

#include <cstdint>

// Random whole numbers from the timing generator, both limits included.
class CExpressionRandomInteger : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionRandomInteger)

public:
    CExpressionRandomInteger() { ConstructMembers(); }
    ~CExpressionRandomInteger() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
    // "Random %d to %d inclusive".
    void GetDescription(CJString& out, const char* remove) override;

    int32_t m_Minimum = 1;
    int32_t m_Maximum = 100;
};

// Random Floats from the timing generator, from the minimum up to but excluding the maximum.
class CExpressionRandomFloat : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionRandomFloat)

public:
    CExpressionRandomFloat() { ConstructMembers(); }
    ~CExpressionRandomFloat() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
    // "Random %f to %f inclusive".
    void GetDescription(CJString& out, const char* remove) override;

    float m_Minimum = 0.0f;
    float m_Maximum = 1.0f;
};

// An angle clamped into 0..360 degrees and turned back by the offset, wrapping below 0.
class CExpressionAsOffsetAngle0to360 : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionAsOffsetAngle0to360)

public:
    CExpressionAsOffsetAngle0to360() { ConstructMembers(); }
    ~CExpressionAsOffsetAngle0to360() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpression* m_pInputAngle = nullptr;
    float m_Offset = 0.0f;
};

// Maps the input from the input range onto the output range (a Float), optionally clamped to the input range. An
// empty output range gives 0, and an empty input range the output minimum. With any operand absent the value is
// left as it was.
class CExpressionScale : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionScale)

public:
    CExpressionScale() { ConstructMembers(); }
    ~CExpressionScale() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpression* m_pInputValue = nullptr;
    CExpression* m_pMinimumInput = nullptr;
    CExpression* m_pMaximumInput = nullptr;
    CExpression* m_pMinimumOutput = nullptr;
    CExpression* m_pMaximumOutput = nullptr;
    bool m_ClampOutput = true;
};

// The operand's integer value (a Float truncated toward zero, a text's leading integer) as an Integer.
class CExpressionGetInteger : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionGetInteger)

public:
    CExpressionGetInteger() { ConstructMembers(); }
    ~CExpressionGetInteger() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpression* m_pExpression = nullptr;
};

// The smallest of a list of values by CExpressionValue::Compare, with its own type; of equal values the first
// wins. An empty list leaves the value as it was.
class CExpressionMin : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionMin)

public:
    CExpressionMin() { ConstructMembers(); }
    ~CExpressionMin() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    // Owned; entries may be null.
    CPropertyArray<CExpression*> m_pValues;
};

// The largest of a list of values, as CExpressionMin.
class CExpressionMax : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionMax)

public:
    CExpressionMax() { ConstructMembers(); }
    ~CExpressionMax() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CPropertyArray<CExpression*> m_pValues;
};

// The operand's integer in Roman numerals ("MCMXCIX"; "(V)" stands for 5000), "0" for 0, the plain number from
// 10000 in magnitude on, and "?" without an operand.
class CExpressionAsRomanNumerals : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionAsRomanNumerals)

public:
    CExpressionAsRomanNumerals() { ConstructMembers(); }
    ~CExpressionAsRomanNumerals() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    // The text the expression gives for a number.
    static CJString ToRoman(int32_t number);

    CExpression* m_pValueToConvert = nullptr;
};
