/*
 * Builds, multiplies and inverts 4 x 4 matrices and applies them to points. Points are row
 * vectors: the translation sits in elements 12 to 14, and in a * b the step a acts first. Most
 * building and the product are left to the platform's matrix functions, with ToDevice and
 * FromDevice copying on the way in and out. Axis rotations, the inverse and point transforms are
 * worked out here on the elements.
 */
#include "graphics/frames/screen/Matrix3D.h"

#include "core/math/MathTables.h"
#include "core/timing/PerformanceMonitor.h"

#include "platform/gpu/GpuMatrix.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

CPerformanceMonitor& GetPrepareMatrixMonitor()
{
    static CPerformanceMonitor monitor("PrepareMatrix", 0, 0.0f);
    return monitor;
}

C3DMatrix AxisRotation(int32_t axis, float radians)
{
    C3DMatrix rotation;
    MakeAxisRotation(rotation, axis, radians);
    return rotation;
}

// The steps both preparations share; `inverseOrder` runs them backwards.
void Prepare(C3DMatrix& matrix, bool inverseOrder, float tx, float ty, float tz, float rx, float ry, float rz,
             float sx, float sy, float sz)
{
    // Steps that would change nothing are skipped to save multiplications; if all are skipped the
    // result is the identity.
    const bool scales = sx != 1.0f || sy != 1.0f || sz != 1.0f;
    const bool translates = tx != 0.0f || ty != 0.0f || tz != 0.0f;
    matrix = C3DMatrix::Identity();
    if (!inverseOrder && scales)
        matrix = matrix * C3DMatrix::Scaling(sx, sy, sz);
    if (inverseOrder && translates)
        matrix = matrix * C3DMatrix::Translation(tx, ty, tz);
    const float angles[3] = {rx, ry, rz};
    for (int32_t step = 0; step < 3; ++step) {
        // Forwards the order is scale, X, Y, Z, translate. Backwards it is translate, Z, Y, X,
        // scale, with steps 0, 1, 2 giving axes 2, 1, 0.
        const int32_t axis = inverseOrder ? 2 - step : step;
        if (angles[axis] != 0.0f)
            matrix = matrix * AxisRotation(axis, angles[axis]);
    }
    if (!inverseOrder && translates)
        matrix = matrix * C3DMatrix::Translation(tx, ty, tz);
    if (inverseOrder && scales)
        matrix = matrix * C3DMatrix::Scaling(sx, sy, sz);
}

// The determinant of the 3 x 3 minor that leaves out the row and the column.
float Minor(const C3DMatrix& a, int32_t row, int32_t column)
{
    // The nine kept elements are gathered row by row, so the formula below can expand along the
    // first of them.
    float minor[9];
    int32_t n = 0;
    for (int32_t r = 0; r < 4; ++r) {
        if (r == row)
            continue;
        for (int32_t c = 0; c < 4; ++c)
            if (c != column)
                minor[n++] = a.m[r * 4 + c];
    }
    return minor[0] * (minor[4] * minor[8] - minor[5] * minor[7]) -
           minor[1] * (minor[3] * minor[8] - minor[5] * minor[6]) +
           minor[2] * (minor[3] * minor[7] - minor[4] * minor[6]);
}

} // namespace

C3DMatrix C3DMatrix::FromDevice(const platform::GpuMatrix& matrix)
{
    C3DMatrix out;
    // Both sides keep the elements in the same order, so nothing is transposed.
    std::copy(std::begin(matrix.m), std::end(matrix.m), out.m);
    return out;
}

platform::GpuMatrix C3DMatrix::ToDevice() const
{
    platform::GpuMatrix out;
    std::copy(std::begin(m), std::end(m), out.m);
    return out;
}

C3DMatrix C3DMatrix::Translation(float x, float y, float z)
{
    return FromDevice(platform::TranslationMatrix(x, y, z));
}

C3DMatrix C3DMatrix::Scaling(float x, float y, float z)
{
    return FromDevice(platform::ScalingMatrix(x, y, z));
}

C3DMatrix C3DMatrix::RotationZ(float radians)
{
    return AxisRotation(2, radians);
}

C3DMatrix C3DMatrix::PerspectiveLH(float width, float height, float nearPlane, float farPlane)
{
    return FromDevice(platform::PerspectiveMatrixLH(width, height, nearPlane, farPlane));
}

C3DMatrix C3DMatrix::operator*(const C3DMatrix& other) const
{
    return FromDevice(platform::MultiplyMatrices(ToDevice(), other.ToDevice()));
}

void C3DVector::Normalize()
{
    const float lengthSquared = m_X * m_X + m_Y * m_Y + m_Z * m_Z;
    // A zero vector has no direction and stays zero, which also avoids dividing by zero.
    if (lengthSquared == 0.0f)
        return;
    const float length = FastSqrt(lengthSquared);
    m_X /= length;
    m_Y /= length;
    m_Z /= length;
}

void InvertMatrix(const C3DMatrix& source, C3DMatrix& destination)
{
    // Expanded along the first column, with signs +, -, +, - down the rows.
    float determinant = 0.0f;
    for (int32_t row = 0; row < 4; ++row) {
        const float sign = (row % 2 == 0) ? 1.0f : -1.0f;
        determinant += sign * source.m[row * 4] * Minor(source, row, 0);
    }
    // The source has to be invertible: a determinant of 0 leaves no finite reciprocal.
    const float reciprocal = 1.0f / determinant;
    // Built in a local because every minor reads the source, so source and destination may be the
    // same matrix.
    C3DMatrix inverse;
    // The adjugate is the transposed matrix of cofactors.
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t column = 0; column < 4; ++column) {
            const float sign = ((row + column) % 2 == 0) ? 1.0f : -1.0f;
            // Row and column swap places on writing: the cofactor of row 0, column 1 goes to
            // element 4, with a minus sign.
            inverse.m[column * 4 + row] = sign * Minor(source, row, column) * reciprocal;
        }
    destination = inverse;
}

void MakeAxisRotation(C3DMatrix& matrix, int32_t axis, float radians)
{
    // An angle of zero skips the trigonometry and gives the exact identity.
    const float cosine = radians == 0.0f ? 1.0f : std::cos(radians);
    const float sine = radians == 0.0f ? 0.0f : std::sin(radians);
    matrix = C3DMatrix::Identity();
    // Positive angles turn Y towards Z, Z towards X and X towards Y for axes 0, 1 and 2. A quarter
    // turn about axis 2 takes (1, 0, 0) to (0, 1, 0), up to rounding. This cycle is why the minus
    // sign sits on the other side for axis 1.
    switch (axis) {
    case 0:
        matrix.m[5] = cosine;
        matrix.m[6] = sine;
        matrix.m[9] = -sine;
        matrix.m[10] = cosine;
        break;
    case 1:
        matrix.m[0] = cosine;
        matrix.m[2] = -sine;
        matrix.m[8] = sine;
        matrix.m[10] = cosine;
        break;
    case 2:
        matrix.m[0] = cosine;
        matrix.m[1] = sine;
        matrix.m[4] = -sine;
        matrix.m[5] = cosine;
        break;
    // Any other axis leaves the identity.
    default:
        break;
    }
}

void MultiplyMatrix(C3DMatrix& out, const C3DMatrix& a, const C3DMatrix& b)
{
    // The product is complete before it is assigned, so out may be a or b.
    out = a * b;
}

void PrepareMatrix(C3DMatrix& matrix, float translateX, float translateY, float translateZ, float rotateX,
                   float rotateY, float rotateZ, float scaleX, float scaleY, float scaleZ)
{
    // The scope lives until the method returns, so the whole preparation is measured.
    CPerformanceMonitorScope scope(GetPrepareMatrixMonitor());
    Prepare(matrix, false, translateX, translateY, translateZ, rotateX, rotateY, rotateZ, scaleX, scaleY, scaleZ);
}

void PrepareInverseMatrix(C3DMatrix& matrix, float translateX, float translateY, float translateZ, float rotateX,
                          float rotateY, float rotateZ, float scaleX, float scaleY, float scaleZ)
{
    // Only the order is reversed; the values are used as given. To undo a transform, pass negated
    // translations and angles and reciprocal scales: scale 2 and translation 10 take 3 to 16, and
    // -10 with 0.5 take 16 back to 3.
    Prepare(matrix, true, translateX, translateY, translateZ, rotateX, rotateY, rotateZ, scaleX, scaleY, scaleZ);
}

void TransformPoint(const C3DMatrix& matrix, C3DVector& out, const C3DVector& in)
{
    // Read out first so that in and out may be the same vector.
    const float x = in.m_X, y = in.m_Y, z = in.m_Z;
    // The fourth column is not used and nothing is divided by w, so a perspective matrix is not
    // fully applied here.
    out.m_X = x * matrix.m[0] + y * matrix.m[4] + z * matrix.m[8] + matrix.m[12];
    out.m_Y = x * matrix.m[1] + y * matrix.m[5] + z * matrix.m[9] + matrix.m[13];
    out.m_Z = x * matrix.m[2] + y * matrix.m[6] + z * matrix.m[10] + matrix.m[14];
}
