#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/blit/shapes/Shape2D.h"

// One shape as a whole object, so that a shape travels wherever objects travel: the editor copies shapes to the
// object clipboard and pastes them back through it.
class CShape2DContainer : public CObject {
    TATTERLY_DECLARE_CLASS(CShape2DContainer)

public:
    CShape2DContainer();
    ~CShape2DContainer() override;

    Corvane::CShape2D m_Shape;
};
