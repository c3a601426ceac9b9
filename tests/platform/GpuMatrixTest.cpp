/*
 * Checks the matrix builders by the points they move, not by their elements: each table row sends
 * one point through a matrix, Project divides by w, and ExpectNear compares the result with
 * coordinates worked out by hand. The camera test goes one step further and turns the projected
 * point back into pixels.
 */
#include "platform/gpu/GpuMatrix.h"

#include "ScreenCamera.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace platform;

namespace {

struct Point { float x, y, z; };

// Where the point lands after the matrix and the division by w.
Point Project(const GpuMatrix& matrix, const Point& point)
{
    float out[4];
    TransformPoint(matrix, point.x, point.y, point.z, out);
    // The perspective cases need this division: there w equals the depth, so x 100 at z 100 comes
    // out as 100 * 0.5 / 100 = 0.5.
    return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

void ExpectNear(const Point& actual, const Point& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

} // namespace

TEST(GpuMatrix, TransformsPointsInRowVectorOrder)
{
    // The two combined cases pin which factor acts first: x 1 gives 1 * 2 + 3 = 5 with the scaling
    // on the left, but (1 + 3) * 2 = 8 with the translation there.
    struct Case { const char* what; GpuMatrix matrix; Point in, out; } const cases[] = {
        {"identity", IdentityMatrix(), {1, 2, 3}, {1, 2, 3}},
        {"translation", TranslationMatrix(3, -4, 5), {1, 2, 3}, {4, -2, 8}},
        {"scaling", ScalingMatrix(2, -1, 0.5f), {1, 2, 3}, {2, -2, 1.5f}},
        {"quarter turn", RotationZMatrix(std::numbers::pi_v<float> / 2), {1, 0, 7}, {0, 1, 7}},
        {"scale, then move", MultiplyMatrices(ScalingMatrix(2, 2, 1), TranslationMatrix(3, 4, 0)), {1, 1, 0},
         {5, 6, 0}},
        {"move, then scale", MultiplyMatrices(TranslationMatrix(3, 4, 0), ScalingMatrix(2, 2, 1)), {1, 1, 0},
         {8, 10, 0}},
        {"orthographic, top left", OrthographicMatrixLH(0, 640, 480, 0, 0, 1), {0, 0, 0}, {-1, 1, 0}},
        {"orthographic, bottom right, far", OrthographicMatrixLH(0, 640, 480, 0, 0, 1), {640, 480, 1}, {1, -1, 1}},
        {"perspective, near corner", PerspectiveMatrixLH(4, 2, 1, 100), {2, 1, 1}, {1, 1, 0}},
        {"perspective, far", PerspectiveMatrixLH(4, 2, 1, 100), {100, 0, 100}, {0.5f, 0, 1}},
    };
    for (const Case& c : cases)
        ExpectNear(Project(c.matrix, c.in), c.out, c.what);
}

// The screen's camera puts each game pixel's top left half a pixel before the back buffer's pixel centre of the
// same place.
TEST(GpuMatrix, BuildsTheScreenCameraThatPutsGamePixelsOnBackBufferPixels)
{
    constexpr float kGameWidth = 1024, kGameHeight = 768;
    const GpuMatrix camera = ScreenCamera(kGameWidth, kGameHeight);
    struct Case { float x, y, pixelX, pixelY; } const cases[] = {
        {0, 0, -0.5f, -0.5f}, {1024, 768, 1023.5f, 767.5f}, {512, 384, 511.5f, 383.5f}, {100.5f, 0.5f, 100, 0},
    };
    for (const Case& c : cases) {
        const Point ndc = Project(camera, {c.x, c.y, 0});
        // Undoes the viewport mapping, in which -1 to 1 spans the width; y is flipped as well,
        // since pixel rows count downward.
        EXPECT_NEAR((ndc.x + 1) * 0.5f * kGameWidth, c.pixelX, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR((1 - ndc.y) * 0.5f * kGameHeight, c.pixelY, 1e-3f) << c.x << "," << c.y;
        EXPECT_GT(ndc.z, 0.0f);
        EXPECT_LT(ndc.z, 1.0f);
    }
}
