#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/sprites/FPoint.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>

class CFrame;
class CFrameInterface;
class CStation;

// One path the tape can be run along, for the levels from "Min Level" to "Max Level" (0-based); its points are in
// the canvas's coordinates, relative to the canvas sprite.
class CMeasurementsPath : public CObject {
    TATTERLY_DECLARE_CLASS(CMeasurementsPath)

public:
    CMeasurementsPath() { ConstructMembers(); }
    ~CMeasurementsPath() override { DestroyMembers(); }

    int32_t GetCount() const { return m_Points.GetCount(); }
    const CFPoint& GetAt(int32_t index) const { return m_Points[index]; }

    uint32_t m_MinLevel = 0;
    uint32_t m_MaxLevel = 100;
    CPropertyArray<CFPoint> m_Points;
};

// The measuring canvas: it chooses a path for the level, takes the player's clicks (or hovers) on its points in
// order and draws the tape along what has been measured. A station upgrade may run the first edges by itself; after
// the game is won the tape retracts.
class CMeasurementsMicroGameCanvas : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CMeasurementsMicroGameCanvas)

public:
    CMeasurementsMicroGameCanvas() { ConstructMembers(); }
    ~CMeasurementsMicroGameCanvas() override;

    void Update(const CSpriteAIUpdateRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;
    void OnMessage(CMessage& message) override;

    // Steps the upgrade may draw by themselves; the game sets them from its station at start.
    void SetPreFinishedSteps(uint32_t steps) { m_PreFinishedSteps = steps; }
    bool IsComplete() const;
    // Points reached by the player.
    int32_t GetReachedCount() const { return m_Reached; }
    // The path drawn to be measured, in the canvas's coordinates; null until the first update chooses it.
    const CMeasurementsPath* GetPath() const { return m_Path; }
    // Reaches the expected point when the point (in canvas coordinates) is near enough to it.
    void TryAdvance(const CFPoint& point);

    float m_AllowedClickSlop = 20.0f;
    CPropertyArray<CMeasurementsPath*> m_Paths;
    int32_t m_StartPointImage = 0;
    int32_t m_CornerPointImage = 0;
    int32_t m_EndPointImage = 0;
    int32_t m_PathEmptyImage = 0;
    int32_t m_PathFilledImage = 0;
    float m_PathFilledTileSize = 12.0f;
    int32_t m_PathFilledEndSequence = 0;
    int32_t m_PickUpTapeAudio = 0;
    int32_t m_MeasureSegmentAudio = 0;
    int32_t m_RetractAudio = 0;
    float m_AutoCompleteSpeed = 0.2f;
    bool m_ClickFreeHovering = true;
    float m_RetractSeconds = 0.6f;

private:
    void ChoosePathForLevel(int32_t level);
    int32_t FindNearestPoint(const CFPoint& point, float slop) const;
    int32_t GetPointCount() const;
    // The measured progress in edges: what the player reached, or the upgrade's running count; less the retraction.
    float GetProgress() const;
    void DrawPoints(CFrameInterface& frame, const CMeasurementsPath& path, float progress, bool reached);
    // The empty path and the points not yet reached at the progress.
    void DrawUnmeasured(CFrameInterface& frame, const CMeasurementsPath& path, float progress = 0.0f);
    // The image from the later point `from` back to the earlier `to`, cut to the edge's length; the texture offset
    // keeps the filled pattern unbroken around corners.
    void DrawSegment(CFrameInterface& frame, int32_t image, const CFPoint& from, const CFPoint& to, float& textureOffset,
                     int32_t endSequence);

    const CMeasurementsPath* m_Path = nullptr;
    uint32_t m_PreFinishedSteps = 0;
    int32_t m_Reached = 0;
    float m_PrePlaced = 0.0f;
    float m_Retract = 0.0f;
    CFPoint m_TapeEnd;
};
