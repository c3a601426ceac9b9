#pragma once

// While it lives, glyphs and images drawn with the transparent-mask blit type show at 0.4 opacity and those drawn
// with the colour-multiplying blit type at 0.6: how the toolkit dims disabled captions and controls. Both blit
// types are shared by the process, so their opacities are put back as they were when the scope ends.
class CDimmedDrawingScope {
public:
    // Dims nothing when `dimmed` is false.
    explicit CDimmedDrawingScope(bool dimmed);
    ~CDimmedDrawingScope();
    CDimmedDrawingScope(const CDimmedDrawingScope&) = delete;
    CDimmedDrawingScope& operator=(const CDimmedDrawingScope&) = delete;

private:
    bool m_Dimmed;
    float m_TransOpacity = 1.0f;
    float m_MultOpacity = 1.0f;
};
