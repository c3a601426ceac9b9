#pragma once

#include "object/classes/ClassInfo.h"
#include "object/properties/IntProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/shop/microgames/ChoiceVerdict.h"

// The properties the choice games (hair, torso) share, by the member names both give them. Included only by their
// sources.

// "Number Of Options" and the hearts of a pleasing and of another choice: the first properties of both games.
template <class Game>
void RegisterChoiceCounts(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CIntProperty("Number Of Options", TATTERLY_MEMBER(Game, m_NumberOfOptions),
                                            kPropertyListed, 0, nullptr, 0, 0));
    classInfo->AddProperty(new CFloatProperty("Hearts To Add When Happy", "hearts",
                                              TATTERLY_MEMBER(Game, m_HeartsToAddWhenHappy), kPropertyListed, 1.0f,
                                              nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Hearts To Add When Sad", "hearts",
                                              TATTERLY_MEMBER(Game, m_HeartsToAddWhenSad), kPropertyListed, -1.0f,
                                              nullptr, 0.0f, 0.0f, 1.0f));
}

// The sounds of the verdict and the wrong-choice tutorial, in the order both games list them.
template <class Game>
void RegisterChoiceVerdict(CClassInfo* classInfo)
{
    classInfo->AddProperty(CAudioList::NewAudioChoice("OK Happy Audio", TATTERLY_MEMBER(Game, m_OKHappyAudio)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("OK Sad Audio", TATTERLY_MEMBER(Game, m_OKSadAudio)));
    classInfo->AddProperty(NewChoiceOfNone("Wrong Choice Tutorial", TATTERLY_MEMBER(Game, m_WrongChoiceTutorial),
                                           GetTutorialArray()));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Wrong Choice Tutorial Audio",
                                                      TATTERLY_MEMBER(Game, m_WrongChoiceTutorialAudio)));
}

template <class Game>
CChoiceTuning ChoiceTuningOf(const Game& game)
{
    return {game.m_HeartsToAddWhenHappy, game.m_HeartsToAddWhenSad, game.m_OKHappyAudio,
            game.m_OKSadAudio,           game.m_WrongChoiceTutorial, game.m_WrongChoiceTutorialAudio};
}
