#pragma once

// 4 x 4 float matrices as the drawing device takes them: row-vector order (a point is the row (x, y, z, 1) times
// the matrix), element [row * 4 + column], translation in elements 12 to 14. The same sixteen floats read as
// OpenGL's column-major, column-vector matrix, so they load into a shader unchanged.
namespace platform {

struct GpuMatrix {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};   // identity
};

GpuMatrix IdentityMatrix();
GpuMatrix TranslationMatrix(float x, float y, float z);
GpuMatrix ScalingMatrix(float x, float y, float z);
// Rotation about the z axis by an angle in radians; with y pointing down the screen it turns clockwise.
GpuMatrix RotationZMatrix(float radians);
// a then b: a point times the result equals the point times a, then times b.
GpuMatrix MultiplyMatrices(const GpuMatrix& a, const GpuMatrix& b);
// Left-handed perspective with a view of width x height at the near plane; depth maps near..far to 0..1.
GpuMatrix PerspectiveMatrixLH(float width, float height, float nearPlane, float farPlane);
// Left-handed orthographic projection of the box left..right, bottom..top, near..far; depth maps to 0..1.
GpuMatrix OrthographicMatrixLH(float left, float right, float bottom, float top, float nearPlane, float farPlane);

// The point (x, y, z, 1) times the matrix, all four components.
void TransformPoint(const GpuMatrix& matrix, float x, float y, float z, float out[4]);

} // namespace platform
