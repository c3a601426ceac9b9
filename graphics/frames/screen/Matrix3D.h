#pragma once

#include <cstdint>

namespace platform {
struct GpuMatrix;
}

// A 4 x 4 float matrix in row-vector order: a point is the row (x, y, z, 1) multiplied on the left, element
// [row * 4 + column], translation in elements 12 to 14. The screen's camera and every transformed quad are built
// from these; the same sixteen floats read column-major are the column-vector form.
struct C3DMatrix {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static C3DMatrix Identity() { return C3DMatrix{}; }
    static C3DMatrix Translation(float x, float y, float z);
    static C3DMatrix Scaling(float x, float y, float z);
    // About z, angle in radians, counter-clockwise with y up (clockwise on a y-down screen).
    static C3DMatrix RotationZ(float radians);
    // Left-handed perspective projection of a view of the given size at the near plane.
    static C3DMatrix PerspectiveLH(float width, float height, float nearPlane, float farPlane);

    // this x other: this transform first, then the other.
    C3DMatrix operator*(const C3DMatrix& other) const;

    // The same sixteen floats as the drawing device takes them.
    static C3DMatrix FromDevice(const platform::GpuMatrix& matrix);
    platform::GpuMatrix ToDevice() const;
};

struct C3DVector {
    float m_X = 0.0f;
    float m_Y = 0.0f;
    float m_Z = 0.0f;

    // Divides by the length (table square root); a zero vector is left alone.
    void Normalize();
};

// The inverse by cofactors. A singular matrix is not detected: its inverse holds infinities or NaNs.
void InvertMatrix(const C3DMatrix& source, C3DMatrix& destination);
// Rotation about axis 0 (x), 1 (y) or 2 (z), angle in radians; any other axis gives the identity.
void MakeAxisRotation(C3DMatrix& matrix, int32_t axis, float radians);
// out = a x b; out may be either of them.
void MultiplyMatrix(C3DMatrix& out, const C3DMatrix& a, const C3DMatrix& b);
// Scale, then rotation about x, y and z, then translation; each step only when it changes something.
void PrepareMatrix(C3DMatrix& matrix, float translateX, float translateY, float translateZ, float rotateX,
                   float rotateY, float rotateZ, float scaleX, float scaleY, float scaleZ);
// The same steps in reverse order: with negated translations and angles and reciprocal scales, the inverse of
// PrepareMatrix.
void PrepareInverseMatrix(C3DMatrix& matrix, float translateX, float translateY, float translateZ, float rotateX,
                          float rotateY, float rotateZ, float scaleX, float scaleY, float scaleZ);
// out = (x, y, z, 1) x matrix, without the division by w; out may be in.
void TransformPoint(const C3DMatrix& matrix, C3DVector& out, const C3DVector& in);
