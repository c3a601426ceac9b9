/*
 * Builds and combines 4 x 4 matrices stored row by row and applied to row vectors, which puts
 * translation in elements 12 to 14. The builders start from the default GpuMatrix, the value
 * IdentityMatrix returns, and overwrite only the entries that differ from it.
 */
#include "platform/gpu/GpuMatrix.h"

#include <cmath>

namespace platform {

GpuMatrix IdentityMatrix()
{
    return GpuMatrix{};
}

GpuMatrix TranslationMatrix(float x, float y, float z)
{
    GpuMatrix result;
    result.m[12] = x;
    result.m[13] = y;
    result.m[14] = z;
    return result;
}

GpuMatrix ScalingMatrix(float x, float y, float z)
{
    GpuMatrix result;
    result.m[0] = x;
    result.m[5] = y;
    result.m[10] = z;
    return result;
}

// A quarter turn takes (1, 0) to (0, 1), which is counterclockwise where y points up.
GpuMatrix RotationZMatrix(float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    GpuMatrix result;
    result.m[0] = c;
    result.m[1] = s;
    result.m[4] = -s;
    result.m[5] = c;
    return result;
}

// With row vectors the product applies a first and b second, so swapping the arguments changes the
// result.
GpuMatrix MultiplyMatrices(const GpuMatrix& a, const GpuMatrix& b)
{
    GpuMatrix result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[row * 4 + k] * b.m[k * 4 + column];
            result.m[row * 4 + column] = sum;
        }
    }
    return result;
}

GpuMatrix PerspectiveMatrixLH(float width, float height, float nearPlane, float farPlane)
{
    GpuMatrix result;
    const float depth = farPlane / (farPlane - nearPlane);
    result.m[0] = 2.0f * nearPlane / width;
    result.m[5] = 2.0f * nearPlane / height;
    result.m[10] = depth;
    // Copies z into w, so the later division by w shrinks distant points. Depth then runs from 0
    // to 1: with planes at 1 and 101, z = 1 gives 0 / 1 and z = 101 gives 101 / 101. The planes
    // must differ.
    result.m[11] = 1.0f;
    result.m[14] = -nearPlane * depth;
    result.m[15] = 0.0f;
    return result;
}

GpuMatrix OrthographicMatrixLH(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    GpuMatrix result;
    result.m[0] = 2.0f / (right - left);
    result.m[5] = 2.0f / (top - bottom);
    result.m[10] = 1.0f / (farPlane - nearPlane);
    // Moves the middle of the range to 0: for left 0 and right 640 this is -1, so x = 0 maps to -1
    // and x = 640 to 1.
    result.m[12] = (left + right) / (left - right);
    result.m[13] = (top + bottom) / (bottom - top);
    result.m[14] = nearPlane / (nearPlane - farPlane);
    return result;
}

// Takes the point's own w as 1 and leaves the division by out[3] to the caller.
void TransformPoint(const GpuMatrix& matrix, float x, float y, float z, float out[4])
{
    for (int column = 0; column < 4; ++column) {
        out[column] = x * matrix.m[column] + y * matrix.m[4 + column] + z * matrix.m[8 + column] +
                      matrix.m[12 + column];
    }
}

} // namespace platform
