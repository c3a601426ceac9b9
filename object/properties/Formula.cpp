/*
 * Provides shared formulas that convert between stored and displayed values. Each getter builds
 * its formula on the first call and returns the same object afterwards, so callers may keep the
 * reference and must not delete it.
 */
#include "object/properties/Formula.h"

#include "core/math/MathTables.h"

template <>
float CSquareFormula<float>::FromDisplay(float shown) const
{
    // Zero is answered without calling FastSqrt; a shown 9 gives about 3.
    return shown == 0.0f ? 0.0f : FastSqrt(shown);
}

const CFormula<float>& GetDegreesFormula()
{
    // The factor is 180 divided by pi, rounded to a float.
    static const CMultipleFormula<float> formula(57.2957763671875f);
    return formula;
}

const CFormula<float>& GetPercentFormula()
{
    static const CMultipleFormula<float> formula(100.0f);
    return formula;
}

const CFormula<float>& GetThousandFormula()
{
    static const CMultipleFormula<float> formula(1000.0f);
    return formula;
}

const CFormula<unsigned int>& GetOneBasedFormula()
{
    static const CAddFormula<unsigned int> formula(1);
    return formula;
}

const CFormula<float>& GetReciprocalFormula()
{
    static const CReciprocalFormula<float> formula;
    return formula;
}

const CFormula<float>& GetSquareFormula()
{
    static const CSquareFormula<float> formula;
    return formula;
}

const CFormula<float>& GetSquareRootFormula()
{
    static const CSquareRootFormula<float> formula;
    return formula;
}
