#pragma once

namespace Corvane {
class CShape2D;
}

// What a shape editor edits: the holder lends the shape to start from and stores each result.
class CShape2DHolder {
public:
    virtual ~CShape2DHolder() = default;
    virtual const Corvane::CShape2D& GetShape() = 0;
    // `firstStep` is false for the later moves of one drag.
    virtual void SetShape(const Corvane::CShape2D& shape, bool firstStep) = 0;
};
