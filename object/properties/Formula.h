#pragma once

#include <cstdint>

// How the object editor shows a numeric value: ToDisplay turns the stored value into the shown one, FromDisplay turns
// what was typed back. The member always holds the stored value. Formulas are shared instances, never owned by the
// properties that use them.
template <class T>
class CFormula {
public:
    CFormula() = default;
    virtual ~CFormula() = default;
    CFormula(const CFormula&) = delete;
    CFormula& operator=(const CFormula&) = delete;

    virtual T ToDisplay(T stored) const = 0;
    virtual T FromDisplay(T shown) const = 0;
};

template <class T>
class CNullFormula final : public CFormula<T> {
public:
    T ToDisplay(T stored) const override { return stored; }
    T FromDisplay(T shown) const override { return shown; }
};

template <class T>
class CReciprocalFormula final : public CFormula<T> {
public:
    T ToDisplay(T stored) const override { return 1 / stored; }
    T FromDisplay(T shown) const override { return 1 / shown; }
};

// Shows the square; what is typed goes back through the table square root (0 gives 0).
template <class T>
class CSquareFormula final : public CFormula<T> {
public:
    T ToDisplay(T stored) const override { return stored * stored; }
    T FromDisplay(T shown) const override;
};

template <class T>
class CSquareRootFormula final : public CFormula<T> {
public:
    T ToDisplay(T stored) const override { return m_Square.FromDisplay(stored); }
    T FromDisplay(T shown) const override { return m_Square.ToDisplay(shown); }

private:
    CSquareFormula<T> m_Square;
};

template <class T>
class CMultipleFormula final : public CFormula<T> {
public:
    explicit CMultipleFormula(T factor) : m_Factor(factor) {}
    T ToDisplay(T stored) const override { return stored * m_Factor; }
    T FromDisplay(T shown) const override { return shown / m_Factor; }

private:
    T m_Factor;
};

template <class T>
class CAddFormula final : public CFormula<T> {
public:
    explicit CAddFormula(T addend) : m_Addend(addend) {}
    T ToDisplay(T stored) const override { return stored + m_Addend; }
    T FromDisplay(T shown) const override { return shown - m_Addend; }

private:
    T m_Addend;
};

template <>
float CSquareFormula<float>::FromDisplay(float shown) const;

// The shared instances.
template <class T>
const CFormula<T>& GetNullFormula()
{
    static const CNullFormula<T> formula;
    return formula;
}
// Radians shown as degrees (57.2957763671875, the float nearest 180 / pi).
const CFormula<float>& GetDegreesFormula();
// Fractions shown as percent, registered with the units "%".
const CFormula<float>& GetPercentFormula();
const CFormula<float>& GetThousandFormula();
// 0-based indexes shown 1-based, registered with the units "0 based" or none.
const CFormula<unsigned int>& GetOneBasedFormula();
const CFormula<float>& GetReciprocalFormula();
const CFormula<float>& GetSquareFormula();
const CFormula<float>& GetSquareRootFormula();
