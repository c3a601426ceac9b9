#pragma once

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/FixedStep.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"

#include "support/BitDepthScope.h"
#include "support/DataRootScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A colour of four channels.
inline CColor MakeColor(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CColor color;
    color.Set(red, green, blue, alpha);
    return color;
}

// A 32-bit square frame of one colour, `size` pixels wide, with its hot spot at its centre (size / 2).
inline CFrame* MakeSquareFrame(int32_t size, const CColor& color)
{
    auto* const frame = new CFrame;
    EXPECT_TRUE(frame->Create(size, size, 32));
    frame->SetCornerOffset(-size / 2, -size / 2);
    for (int32_t y = -size / 2; y < size - size / 2; ++y)
        for (int32_t x = -size / 2; x < size - size / 2; ++x)
            frame->SetPixel(x, y, color);
    return frame;
}

// A sequence of `count` squares of one colour at a rate.
inline CSequence* MakeSquareSequence(int32_t count, float framesPerSecond, int32_t size, const CColor& color)
{
    auto* const sequence = new CSequence;
    sequence->ResetToDefaults();
    sequence->SetRawFramesPerSecond(framesPerSecond);
    for (int32_t i = 0; i < count; ++i)
        sequence->AddFrame(MakeSquareFrame(size, color));
    return sequence;
}

// A data root of the test's own with an empty "Resources" folder, the sequence list opened on it, and frames at 32
// bits. Entry 0 of the sequence list is an empty sequence, as id 0 means none; tests add theirs after it.
class SpriteTest : public testing::Test {
protected:
    SpriteTest()
    {
        m_Folder.Write("Resources/Readme.md", "test data\n");
        GetSequenceList().Open(nullptr, "Resources", 0);
        GetSequenceList().GetCount();
        GetSequenceList().AddEntry(MakeSquareSequence(0, 0.0f, 1, MakeColor(0, 0, 0, 0)), "None");
    }
    ~SpriteTest() override { GetSequenceList().ClearEntries(); }

    // Adds the sequence to the list and answers its id.
    int32_t AddSequence(CSequence* sequence, const char* name)
    {
        return GetSequenceList().AddEntry(sequence, name);
    }
    int32_t AddSquares(int32_t count, float framesPerSecond, int32_t size, const CColor& color, const char* name)
    {
        return AddSequence(MakeSquareSequence(count, framesPerSecond, size, color), name);
    }

    TempFolder m_Folder;

private:
    const DataRootScope m_DataRoot{m_Folder.Path()};
    const BitDepthScope m_Depth{32};
};

// A 32-bit canvas of that size, cleared to transparent black.
inline void MakeCanvas(CFrame& frame, int32_t width, int32_t height)
{
    ASSERT_TRUE(frame.Create(width, height, 32));
    frame.Clear();
}

inline uint32_t PixelWord(const CFrame& frame, int32_t x, int32_t y)
{
    return frame.GetPixel(x, y);
}

// An AI that writes what it is asked into a shared log, so tests can see the order of calls along a chain.
class CLoggingAI : public CSpriteAI {
public:
    CLoggingAI(std::vector<std::string>& log, std::string name, bool forward)
        : m_Log(log), m_Name(std::move(name)), m_Forward(forward)
    {
    }
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }

    void Start() override { m_Log.push_back(m_Name + " start"); }
    void Update(const CSpriteAIUpdateRecord& record) override
    {
        m_Log.push_back(m_Name + " update");
        if (m_Forward)
            ForwardUpdate(record);
    }
    void DrawHook(CSprite*, CFrameInterface&) override { m_Log.push_back(m_Name + " draw"); }
    void OnMessage(CMessage& message) override
    {
        m_Log.push_back(m_Name + " message");
        CSpriteAI::OnMessage(message);
    }
    void Notify(CSprite*, int32_t value) override { m_Log.push_back(m_Name + " notify " + std::to_string(value)); }
    bool Query(CSprite* sprite, int32_t question, int32_t argument) override
    {
        m_Log.push_back(m_Name + " query");
        return CSpriteAI::Query(sprite, question, argument) || question == argument;
    }

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
    bool m_Forward;
};

// The level editor, open and drawing each sprite as the sprite would; bound for a scope with CServiceBinding.
class COpenLevelEditor final : public CNoLevelEditor {
public:
    bool IsOpen() const override { return true; }
};
