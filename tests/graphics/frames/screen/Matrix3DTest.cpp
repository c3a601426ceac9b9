/*
 * Tests the matrices that scale, turn, move and project points, and the normalizing of vectors.
 * Matrices are checked by sending points through them, or by multiplying them with their inverse
 * and comparing the product with the identity.
 */
#include "graphics/frames/screen/Matrix3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

// A tolerance of 0 asks for exact equality, which the identity checks use.
void ExpectNear(const C3DMatrix& actual, const C3DMatrix& expected, float tolerance, const char* what)
{
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << what << " element " << i;
}

C3DVector Transformed(const C3DMatrix& matrix, float x, float y, float z)
{
    C3DVector point{x, y, z};
    // The same vector is input and output, so these tests rely on TransformPoint reading the
    // coordinates before it overwrites them.
    TransformPoint(matrix, point, point);
    return point;
}

TEST(Matrix3D, PreparedStepsComeInTheirOrder)
{
    // Scale first, then a quarter turn about z (x onto y), then the move.
    C3DMatrix matrix;
    // The point (1, 1, 1) is scaled to (2, 3, 1), turned to (-3, 2, 1) and moved to (7, 22, 31).
    // Another order of steps would give other numbers.
    PrepareMatrix(matrix, 10.0f, 20.0f, 30.0f, 0.0f, 0.0f, 1.5707964f, 2.0f, 3.0f, 1.0f);
    const C3DVector point = Transformed(matrix, 1.0f, 1.0f, 1.0f);
    EXPECT_NEAR(point.m_X, 10.0f - 3.0f, 1e-5f);
    EXPECT_NEAR(point.m_Y, 20.0f + 2.0f, 1e-5f);
    EXPECT_NEAR(point.m_Z, 31.0f, 1e-5f);

    C3DMatrix nothing;
    PrepareMatrix(nothing, 0, 0, 0, 0, 0, 0, 1, 1, 1);
    ExpectNear(nothing, C3DMatrix::Identity(), 0.0f, "no steps");
}

TEST(Matrix3D, InversesUndoTheirMatrices)
{
    struct Case {
        float tx, ty, tz, rx, ry, rz, sx, sy, sz;
    } const cases[] = {
        {5.0f, -7.0f, 2.0f, 0.3f, -1.1f, 2.5f, 2.0f, 0.5f, 4.0f},
        {0.0f, 0.0f, 500.0f, 0.0f, 0.0f, -0.7f, 1.0f, 1.0f, 1.0f},
        {-100.0f, 3.0f, 0.0f, 1.0f, 0.0f, 0.0f, -1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        C3DMatrix forward, backward, inverted;
        PrepareMatrix(forward, c.tx, c.ty, c.tz, c.rx, c.ry, c.rz, c.sx, c.sy, c.sz);
        // The caller passes moves and angles negated and scales as reciprocals, so no scale may be
        // 0. The function must apply the steps in reverse order, or the product would not be the
        // identity.
        PrepareInverseMatrix(backward, -c.tx, -c.ty, -c.tz, -c.rx, -c.ry, -c.rz, 1.0f / c.sx, 1.0f / c.sy,
                             1.0f / c.sz);
        ExpectNear(forward * backward, C3DMatrix::Identity(), 1e-4f, "prepared inverse");
        InvertMatrix(forward, inverted);
        ExpectNear(forward * inverted, C3DMatrix::Identity(), 1e-4f, "cofactor inverse");
    }
}

TEST(Matrix3D, AxisRotationsTurnTheNextAxisOntoTheOneAfter)
{
    const float quarter = 1.5707964f;
    // The axes 0, 1 and 2 are x, y and z, and the turns run in a cycle: about x, y goes onto z;
    // about y, z onto x; about z, x onto y.
    struct Case {
        int32_t axis;
        C3DVector from, to;
    } const cases[] = {
        {0, {0, 1, 0}, {0, 0, 1}},
        {1, {0, 0, 1}, {1, 0, 0}},
        {2, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        C3DMatrix rotation;
        MakeAxisRotation(rotation, c.axis, quarter);
        const C3DVector turned = Transformed(rotation, c.from.m_X, c.from.m_Y, c.from.m_Z);
        EXPECT_NEAR(turned.m_X, c.to.m_X, 1e-6f) << "axis " << c.axis;
        EXPECT_NEAR(turned.m_Y, c.to.m_Y, 1e-6f) << "axis " << c.axis;
        EXPECT_NEAR(turned.m_Z, c.to.m_Z, 1e-6f) << "axis " << c.axis;
        MakeAxisRotation(rotation, c.axis, 0.0f);
        ExpectNear(rotation, C3DMatrix::Identity(), 0.0f, "angle 0");
    }
}

TEST(Matrix3D, PerspectiveMapsTheViewOntoClipSpace)
{
    // A view 200 x 100 at distance 500 seen through a near plane of 1: its corners reach the clip box's edges.
    const C3DMatrix projection = C3DMatrix::PerspectiveLH(200.0f / 500.0f, 100.0f / 500.0f, 1.0f, 100000.0f);
    // The view is 0.4 wide at the near plane, so x is scaled by 2 / 0.4 = 5: 100 becomes 500, and
    // dividing by w gives 1. For y, -50 x 10 / 500 = -1.
    C3DVector corner = Transformed(projection, 100.0f, -50.0f, 500.0f);
    const float w = 500.0f; // z is copied into w
    EXPECT_NEAR(corner.m_X / w, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.m_Y / w, -1.0f, 1e-5f);
    EXPECT_GT(corner.m_Z / w, 0.0f);
    EXPECT_LT(corner.m_Z / w, 1.0f);
}

TEST(C3DVector, NormalizesToUnitLengthAndLeavesZeroAlone)
{
    C3DVector vector{3.0f, 0.0f, 4.0f};
    vector.Normalize();
    // The table square root is good to about two decimal places.
    EXPECT_NEAR(std::sqrt(vector.m_X * vector.m_X + vector.m_Z * vector.m_Z), 1.0f, 0.01f);
    // Held to a much tighter tolerance than the length, because an error in the square root scales
    // both parts alike and cancels in the ratio 3 / 4.
    EXPECT_NEAR(vector.m_X / vector.m_Z, 0.75f, 1e-6f);
    C3DVector zero;
    // Dividing by a length of 0 would give NaN, which compares unequal to 0 and would fail the
    // checks below.
    zero.Normalize();
    EXPECT_EQ(zero.m_X, 0.0f);
    EXPECT_EQ(zero.m_Y, 0.0f);
    EXPECT_EQ(zero.m_Z, 0.0f);
}

} // namespace
