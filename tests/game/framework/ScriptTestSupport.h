#pragma once

#include "object/libraries/GeneralObjectArray.h"
#include "text/fonts/FontList.h"
#include "text/fonts/TrueTypeFileList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "game/framework/display/PrintPlugIn.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"

#include "support/SourceTree.h"

#include "ExpressionTestSupport.h"
#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// An object read from content text as a playfield file holds it; null, failing the test, when the text does not
// give an object of the class.
template <class T>
std::unique_ptr<T> ReadScript(const std::string& text)
{
    std::string error;
    std::unique_ptr<CObject> object = ReadObjectText(text, &error);
    if (!object || !object->IsKindOf(T::SGetClassInfo())) {
        ADD_FAILURE() << "did not read: " << error << "\n" << text;
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

// A display that writes down what it is asked to print and how often it is stepped.
class CRecordingPrint : public CPrintPlugIn {
public:
    CClassInfo* GetClassInfo() const override { return CPrintPlugIn::SGetClassInfo(); }
    void Print(const CPrintRecord& record) override
    {
        m_Printed.push_back(record.m_Text.GetText());
        m_At = {record.m_X, record.m_Y};
        m_Frame = record.m_Frame;
        m_Context = record.m_Context;
    }
    void Advance(const CSpriteAIUpdateRecord& record) override
    {
        ++m_Advances;
        m_Sprite = record.m_Sprite;
    }

    std::vector<std::string> m_Printed;
    CFPoint m_At;
    CFrameInterface* m_Frame = nullptr;
    CSprite* m_Context = nullptr;
    int32_t m_Advances = 0;
    CSprite* m_Sprite = nullptr;
};

// What scripted sprites need around them, in a data root of the test's own: the sequence list (with its entry 0 for
// none), the font "Plain" over the game's default face, the general object "Power Up Text Display Options" at its
// defaults, the layout list, and a playfield served as the current one with the layers "Lot" and "Effects".
class ScriptTest : public SpriteTest {
protected:
    ScriptTest()
    {
        const std::filesystem::path fonts = m_Folder.Path() / "Resources/Fonts";
        std::filesystem::create_directories(fonts);
        std::filesystem::copy_file(SourcePath("data/Resources/Fonts/!default.ttf"), fonts / "!default.ttf");
        m_Folder.Write("Resources/Fonts/Plain.FONT.TXT", "CFont\r\n{\r\nFont Family=!default.ttf\r\nPoint Size=12\r\n}\r\n");
        m_Folder.Write("Resources/Power Up Text Display Options.Object.txt",
                       "CPowerUpTextDisplayOptions\r\n{\r\nFont To Print With=Plain\r\n}\r\n");
        EnumerateTrueTypeFiles();
        GetFontList().Open(nullptr, "Resources/Fonts", 0);
        GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
        GetFrameOverlayOptionsList().Open("Frame Overlay Options", "Resources", 0);
        m_Playfield.ResetToDefaults();
        m_Playfield.GetOrCreateLayer("Lot");
        m_Playfield.GetOrCreateLayer("Effects");
    }
    ~ScriptTest() override
    {
        GetFrameOverlayOptionsList().ClearEntries();
        GetGeneralObjectArray()->ClearEntries();
        GetFontList().ClearEntries();
    }

    // A sprite on the layer "Lot" at a point, holding the plug-in (which it starts on its first update).
    CSprite* AddSprite(float x, float y, CSpritePlugIn* plugIn = nullptr, const char* name = "")
    {
        auto* const sprite = new CSprite;
        sprite->SetPosition(x, y);
        sprite->SetScriptingName(CJString(name));
        if (plugIn)
            sprite->GetPlugIns().Append(plugIn);
        m_Playfield.AddSpriteToLayer(sprite, "Lot");
        return sprite;
    }

    // Steps of 1/60 s of the whole playfield, as the game runs them.
    void Run(int32_t steps)
    {
        for (int32_t i = 0; i < steps; ++i)
            m_Playfield.Update(kFixedStep);
    }

    // The plug-in, given the sprite and started, updated on its own in steps of 1/60 s: the number of the first
    // update in which it reported done, or 0 when it did not within `most` updates.
    static int32_t UpdatesUntilDone(CSpritePlugIn& plugIn, CSprite* sprite, int32_t most)
    {
        plugIn.SetSprite(sprite);
        plugIn.Start(CPlugInStartContext{});
        for (int32_t i = 1; i <= most; ++i) {
            CPlugInUpdateInfo info{kFixedStep, false};
            plugIn.Update(info);
            if (info.m_Done)
                return i;
        }
        return 0;
    }

    CSpriteList& Layer(const char* name) { return m_Playfield.GetOrCreateLayer(name)->GetSprites(); }

    CPlayfield m_Playfield;
    // The playfield the code under test reaches; the one before it comes back just before the playfield goes.
    const CPlayfieldOverrideScope m_Served{&m_Playfield};
};
