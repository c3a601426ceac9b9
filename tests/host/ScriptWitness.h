#pragma once

// What a player of the whole game passes through, noted while she plays: every class of script the days, the
// screens and the customers run (a plug-in once it has started, with the expressions, printers, frame selectors and
// actions it holds, and the AI of every sprite on the floor), the shopkeeper's walks round the furniture by the
// floor's path grid, and the day's result written in the sequin font in its timeline. Each first sighting goes to
// standard error as "the campaign runs <class> first on <place>", which the whole-game test reads back.
#include "object/classes/ClassInfo.h"
#include "object/classes/ObjectVisitor.h"
#include "text/fonts/FontBitmap.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/paths/MapGrid.h"
#include "game/framework/paths/MapGridTile.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/plugins/SpritePlugInProxy.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/workers/PlayerCharacter.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/rules/Rules.h"

#include "GameScenario.h"
#include "PlaySteps.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

class CScriptWitness {
public:
    // One look at the game: where the player is (a day's name, its end or the menus) and what runs there.
    void Look()
    {
        CLevelOptions* const level = CLevelOptions::GetCurrent();
        m_Place = level ? level->m_DisplayName.GetText() : "the menus";
        if (CEndOfLevelWindow* const result = GetEndOfLevelWindow()) {
            m_Place = "the end of " + m_Place;
            WitnessSprite(result->GetScriptSprite());
            WitnessTheResult(*result);
        }
        if (CPlayfield* const playfield = GetCurrentPlayfield()) {
            for (int32_t i = 0; i < playfield->GetLayerCount(); ++i)
                if (CPlayfieldLayer* const layer = playfield->GetLayer(i))
                    for (int32_t j = 0; j < layer->GetSprites().GetCount(); ++j)
                        WitnessSprite(*layer->GetSprites().At(j));
            WitnessTheShopkeepersWalk(*playfield);
        }
    }

private:
    // The classes of what a started plug-in holds: its expressions, printers, frame selectors and actions, but not
    // the plug-ins nested in it, which run or not on their own.
    class CHeldObjects final : public CObjectVisitor {
    public:
        CHeldObjects(CScriptWitness& witness, const CObject& root) : m_Witness(witness), m_Root(root) {}
        bool Enter(CObject* object) override
        {
            if (object != &m_Root && object->IsKindOf(CSpritePlugIn::SGetClassInfo()))
                ++m_Nested;
            else if (m_Nested == 0 && object != &m_Root)
                m_Witness.Note(object->GetClassInfo()->GetName());
            return true;
        }
        bool Leave(CObject* object) override
        {
            if (object != &m_Root && object->IsKindOf(CSpritePlugIn::SGetClassInfo()))
                --m_Nested;
            return true;
        }

    private:
        CScriptWitness& m_Witness;
        const CObject& m_Root;
        int m_Nested = 0;
    };

    void WitnessSprite(CSprite& sprite)
    {
        if (sprite.GetFlags() & SpriteDeleted)
            return;
        if (CSpriteAI* const ai = sprite.GetAI())
            Note(ai->GetClassInfo()->GetName());
        WitnessPlugIn(sprite.GetPlugIns());
    }

    // A started plug-in, and the children it has started: every child of a set, the steps of a sequence up to the
    // current one, the branch or state an If or a state machine is in.
    void WitnessPlugIn(CSpritePlugIn& plugIn)
    {
        Note(plugIn.GetClassInfo()->GetName());
        CHeldObjects held(*this, plugIn);
        plugIn.Visit(held);
        if (auto* const sequence = dynamic_cast<CSpritePlugInSequence*>(&plugIn)) {
            const uint32_t current = sequence->m_CurrentStepIndex;
            for (int32_t i = 0; i < sequence->GetChildCount() && static_cast<uint32_t>(i) <= current; ++i)
                if (CSpritePlugIn* const step = sequence->GetChild(i))
                    WitnessPlugIn(*step);
        } else if (auto* const container = dynamic_cast<CSpritePlugInProxy*>(&plugIn)) {
            for (int32_t i = 0; i < container->GetActiveCount(); ++i)
                if (CSpritePlugIn* const child = container->GetActiveChild(i))
                    WitnessPlugIn(*child);
        }
    }

    // The shopkeeper's planned walk turns more than once only where the path grid sends her round something: on an
    // open floor the turn costs of the search give at most one corner. Every corner lies on a walkable tile.
    void WitnessTheShopkeepersWalk(CPlayfield& playfield)
    {
        const CPlayerCharacter* const shopkeeper = FindPlayerCharacter();
        if (!shopkeeper)
            return;
        const std::vector<CFPoint>& corners = shopkeeper->GetPath();
        for (const CFPoint& corner : corners) {
            const CMapGridTile* const tile = playfield.GetMapGrid().GetTileAtPixel(static_cast<int32_t>(corner.m_X),
                                                                                   static_cast<int32_t>(corner.m_Y));
            if (!tile || !tile->m_Passable)
                FailGame("the shopkeeper's path turns on a tile she cannot walk, at " + std::to_string(corner.m_X) +
                         "," + std::to_string(corner.m_Y));
        }
        if (corners.size() >= 2)
            Note("CMapGrid");
    }

    // A won day's result: the title in the sequin capitals has been drawn, springing up in its timeline with the
    // shopkeeper beside it.
    void WitnessTheResult(const CEndOfLevelWindow& result)
    {
        CTextSubstitutionList substitutions;
        result.AddSubstitutions(substitutions);
        if (substitutions.Apply(CJString("%s[WonLevel]")).Compare("1") != 0)
            return;
        CRect::CPoint offset{0, 0};
        CFrameOverlayOptions& layout = CMenuScreen::GetLayoutAt(GetRules().m_EndOfLevelOverlay);
        const auto* const title =
            dynamic_cast<const CFrameOverlayTextOverlay*>(layout.FindOverlay("Result", &substitutions, &offset));
        const auto* const sequins =
            dynamic_cast<const CFontBitmap*>(GetFontList().GetAt(GetFontList().Find("Sequin Capitals", -1)));
        if (title && title->m_Text.GetSource().Compare("GOAL REACHED!") == 0 && sequins && sequins->IsCut()) {
            Note("CFrameOverlayTimeline");
            Note("CSpriteFrameOverlay");
            Note(sequins->GetClassInfo()->GetName());
        }
    }

    void Note(const char* name)
    {
        if (m_Seen.insert(name).second)
            std::fprintf(stderr, "the campaign runs %s first on %s\n", name, m_Place.c_str());
    }

    std::set<std::string> m_Seen;
    std::string m_Place;
};
