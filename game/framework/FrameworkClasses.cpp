/*
 * Registers the framework's classes in one straight pass and then sets up the dynamic properties
 * and the object editor's translators. Each class is handed over as the address of its static
 * SGetClassInfo, not as the result of calling it, so these lines do not themselves ask for a class
 * record. The blocks follow the header directories, and within a block the names run
 * alphabetically without regard to case. No result is checked and nothing branches, so control
 * reaches the closing calls after all the class registrations have returned.
 */
#include "game/framework/FrameworkClasses.h"

#include "object/classes/ClassInfoList.h"
#include "game/framework/display/OverlaySpriteAI.h"
#include "game/framework/display/PowerUpTextDisplayOptions.h"
#include "game/framework/display/PrintPlugIn.h"
#include "game/framework/display/PrintPlugInDrawDots.h"
#include "game/framework/display/PrintPlugInNone.h"
#include "game/framework/display/PrintPlugInPrintFont.h"
#include "game/framework/display/PrintPowerUpTextAI.h"
#include "game/framework/display/ScoreBalloonAI.h"
#include "game/framework/display/SpriteFrameOverlay.h"
#include "game/framework/display/WorkInProgress.h"
#include "game/framework/frameselectors/FrameFrameSelector.h"
#include "game/framework/frameselectors/FrameSelector.h"
#include "game/framework/frameselectors/FrameSelectorFromSequence.h"
#include "game/framework/frameselectors/LoopFrameSelector.h"
#include "game/framework/frameselectors/NonAnimatedFrameSelector.h"
#include "game/framework/frameselectors/PingPongFrameSelector.h"
#include "game/framework/frameselectors/StillFrameSelector.h"
#include "game/framework/paths/MapGrid.h"
#include "game/framework/paths/MapGridTile.h"
#include "game/framework/playfield/LotPlayfieldLayer.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/plugins/ActionBroadcastMessage.h"
#include "game/framework/plugins/ActionSendMessage.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/plugins/SpritePlugInFastForward.h"
#include "game/framework/plugins/SpritePlugInProxy.h"
#include "game/framework/plugins/SpritePlugInRandomOrderSequence.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/SpritePlugInSimultaneous.h"
#include "game/framework/plugins/SpritePlugInTranslators.h"
#include "game/framework/plugins/effects/BroadcastMessageSpritePlugIn.h"
#include "game/framework/plugins/effects/SpritePlugInDisplayValue.h"
#include "game/framework/plugins/effects/SpritePlugInDrawDefferedImagesOnTop.h"
#include "game/framework/plugins/effects/SpritePlugInPlayAudio.h"
#include "game/framework/plugins/effects/SpritePlugInSpawnAnimation.h"
#include "game/framework/plugins/effects/SpritePlugInSpawnFloatingText.h"
#include "game/framework/plugins/effects/SpritePlugInSpawnSprite.h"
#include "game/framework/plugins/flow/SpritePlugInDeleteSelf.h"
#include "game/framework/plugins/flow/SpritePlugInExpressionTester.h"
#include "game/framework/plugins/flow/SpritePlugInIf.h"
#include "game/framework/plugins/flow/SpritePlugInStateMachine.h"
#include "game/framework/plugins/flow/SpritePlugInWaitForExpression.h"
#include "game/framework/plugins/flow/SpritePlugInWaitForMessage.h"
#include "game/framework/plugins/flow/SpritePlugInWaitXSeconds.h"
#include "game/framework/plugins/flow/State.h"
#include "game/framework/plugins/hide/HideAndRevealAfterDelaySpritePlugIn.h"
#include "game/framework/plugins/hide/HideSpritePlugIn.h"
#include "game/framework/plugins/hide/RevealSpritePlugIn.h"
#include "game/framework/plugins/motion/AnimateSourceClippingSpritePlugIn.h"
#include "game/framework/plugins/motion/SpritePlugInAdvanceAnimation.h"
#include "game/framework/plugins/motion/SpritePlugInMoveToPoint.h"
#include "game/framework/plugins/motion/SpritePlugInOpacityOverTime.h"
#include "game/framework/plugins/motion/SpritePlugInPlaySequence.h"
#include "game/framework/plugins/triggers/SpritePlugInTriggerActionEveryXSeconds.h"
#include "game/framework/plugins/triggers/SpritePlugInTriggerActionWhenDestroyed.h"
#include "game/framework/script/Action.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionArithmetic.h"
#include "game/framework/script/ExpressionBinaryOperator.h"
#include "game/framework/script/ExpressionBoolean.h"
#include "game/framework/script/ExpressionComparisons.h"
#include "game/framework/script/ExpressionConditional.h"
#include "game/framework/script/ExpressionMath.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/script/ExpressionScriptingText.h"
#include "game/framework/script/ExpressionText.h"
#include "game/framework/script/gamestate/ClassOnCursorExpression.h"
#include "game/framework/script/gamestate/HasUpgradeExpression.h"
#include "game/framework/script/gamestate/LevelExpression.h"
#include "game/framework/script/variables/ExpressionForeignVariable.h"
#include "game/framework/script/variables/ExpressionLocalVariable.h"
#include "game/framework/script/variables/LocalVariable.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/script/variables/SetForeignVariable.h"
#include "game/framework/script/variables/SetForeignVariableAction.h"
#include "game/framework/script/variables/SetLocalVariable.h"
#include "game/framework/script/variables/SpritePlugInLocalVariableOverTime.h"
#include "game/framework/sprites/ButtonSpriteAI.h"
#include "game/framework/sprites/PlayAnimationOnceSpriteAI.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/framework/sprites/SpriteAIPlayAnimationOnce.h"
#include "game/framework/sprites/SpriteSequenceProperties.h"
#include "game/framework/targets/ScriptPosition.h"
#include "game/framework/targets/ScriptPositionAbsolutePoint.h"
#include "game/framework/targets/ScriptPositionCalculatedPoint.h"
#include "game/framework/targets/ScriptPositionNamedObject.h"
#include "game/framework/targets/ScriptPositionThisSprite.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

// A class added to the framework needs its header included above and a line in the block of its
// directory. The function keeps no mark of having run, so a second call would go through the whole
// list again.
void RegisterFrameworkClasses()
{
    // display/
    RegisterClass(&COverlaySpriteAI::SGetClassInfo);
    RegisterClass(&CPowerUpTextDisplayOptions::SGetClassInfo);
    // CPrintPlugIn has its own entry beside the three classes whose names extend it; the same
    // holds for other such families below.
    RegisterClass(&CPrintPlugIn::SGetClassInfo);
    RegisterClass(&CPrintPlugInDrawDots::SGetClassInfo);
    RegisterClass(&CPrintPlugInNone::SGetClassInfo);
    RegisterClass(&CPrintPlugInPrintFont::SGetClassInfo);
    RegisterClass(&CPrintPowerUpTextAI::SGetClassInfo);
    RegisterClass(&CScoreBalloonAI::SGetClassInfo);
    RegisterClass(&CSpriteFrameOverlay::SGetClassInfo);
    RegisterClass(&CWorkInProgress::SGetClassInfo);
    // frameselectors/
    RegisterClass(&CFrameFrameSelector::SGetClassInfo);
    // The place in the list comes from spelling alone, which is why CFrameFrameSelector precedes
    // CFrameSelector. Do not read an order of inheritance into it.
    RegisterClass(&CFrameSelector::SGetClassInfo);
    RegisterClass(&CFrameSelectorFromSequence::SGetClassInfo);
    RegisterClass(&CLoopFrameSelector::SGetClassInfo);
    RegisterClass(&CNonAnimatedFrameSelector::SGetClassInfo);
    RegisterClass(&CPingPongFrameSelector::SGetClassInfo);
    RegisterClass(&CStillFrameSelector::SGetClassInfo);
    // paths/
    RegisterClass(&CMapGrid::SGetClassInfo);
    RegisterClass(&CMapGridTile::SGetClassInfo);
    // playfield/
    RegisterClass(&CLotPlayfieldLayer::SGetClassInfo);
    RegisterClass(&CPlayfield::SGetClassInfo);
    RegisterClass(&CPlayfieldLayer::SGetClassInfo);
    // plugins/
    RegisterClass(&CActionBroadcastMessage::SGetClassInfo);
    RegisterClass(&CActionSendMessage::SGetClassInfo);
    // Stands after the two CAction classes for the sake of the alphabet. The directory's remaining
    // header, SpritePlugInTranslators.h, adds no class to this block; the translators are
    // registered at the end of the function.
    RegisterClass(&CSpritePlugIn::SGetClassInfo);
    RegisterClass(&CSpritePlugInFastForward::SGetClassInfo);
    RegisterClass(&CSpritePlugInProxy::SGetClassInfo);
    RegisterClass(&CSpritePlugInRandomOrderSequence::SGetClassInfo);
    RegisterClass(&CSpritePlugInSequence::SGetClassInfo);
    RegisterClass(&CSpritePlugInSimultaneous::SGetClassInfo);
    // plugins/effects/
    RegisterClass(&CBroadcastMessageSpritePlugIn::SGetClassInfo);
    RegisterClass(&CSpritePlugInDisplayValue::SGetClassInfo);
    RegisterClass(&CSpritePlugInDrawDefferedImagesOnTop::SGetClassInfo);
    RegisterClass(&CSpritePlugInPlayAudio::SGetClassInfo);
    RegisterClass(&CSpritePlugInSpawnAnimation::SGetClassInfo);
    RegisterClass(&CSpritePlugInSpawnFloatingText::SGetClassInfo);
    RegisterClass(&CSpritePlugInSpawnSprite::SGetClassInfo);
    // plugins/flow/
    RegisterClass(&CSpritePlugInDeleteSelf::SGetClassInfo);
    RegisterClass(&CSpritePlugInExpressionTester::SGetClassInfo);
    RegisterClass(&CSpritePlugInIf::SGetClassInfo);
    RegisterClass(&CSpritePlugInStateMachine::SGetClassInfo);
    RegisterClass(&CSpritePlugInWaitForExpression::SGetClassInfo);
    RegisterClass(&CSpritePlugInWaitForMessage::SGetClassInfo);
    RegisterClass(&CSpritePlugInWaitXSeconds::SGetClassInfo);
    // Last in its block because the sort takes the whole class name, and "CSp" comes before "CSt".
    RegisterClass(&CState::SGetClassInfo);
    // plugins/hide/
    RegisterClass(&CHideAndRevealAfterDelaySpritePlugIn::SGetClassInfo);
    // The names in this block end in SpritePlugIn instead of beginning with it, so they sort by
    // their first word.
    RegisterClass(&CHideSpritePlugIn::SGetClassInfo);
    RegisterClass(&CRevealSpritePlugIn::SGetClassInfo);
    // plugins/motion/
    RegisterClass(&CAnimateSourceClippingSpritePlugIn::SGetClassInfo);
    // The two ways of naming meet in this block: CAnimateSourceClippingSpritePlugIn comes first by
    // its opening word, and the names beginning with CSpritePlugIn follow.
    RegisterClass(&CSpritePlugInAdvanceAnimation::SGetClassInfo);
    RegisterClass(&CSpritePlugInMoveToPoint::SGetClassInfo);
    RegisterClass(&CSpritePlugInOpacityOverTime::SGetClassInfo);
    RegisterClass(&CSpritePlugInPlaySequence::SGetClassInfo);
    // plugins/triggers/
    RegisterClass(&CSpritePlugInTriggerActionEveryXSeconds::SGetClassInfo);
    RegisterClass(&CSpritePlugInTriggerActionWhenDestroyed::SGetClassInfo);
    // script/
    RegisterClass(&CAction::SGetClassInfo);
    RegisterClass(&CExpression::SGetClassInfo);
    // From here the entries no longer pair off with the includes: the script directory supplies 35
    // classes through eleven headers, since headers such as ExpressionArithmetic.h are named for a
    // group and not for one class. To find a class of this block, search the group headers when
    // none bears its name.
    RegisterClass(&CExpressionAdd::SGetClassInfo);
    RegisterClass(&CExpressionAnd::SGetClassInfo);
    RegisterClass(&CExpressionAppendText::SGetClassInfo);
    RegisterClass(&CExpressionAsciiValue::SGetClassInfo);
    // Follows CExpressionAsciiValue because the sort ignores case. Comparing by character codes
    // would put the capital O before the small c and reverse the two.
    RegisterClass(&CExpressionAsOffsetAngle0to360::SGetClassInfo);
    RegisterClass(&CExpressionAsRomanNumerals::SGetClassInfo);
    // This class, like CExpressionNumber and CExpressionScriptingText below, does have a header of
    // its own name.
    RegisterClass(&CExpressionBinaryOperator::SGetClassInfo);
    RegisterClass(&CExpressionConcatenate::SGetClassInfo);
    RegisterClass(&CExpressionCountTextCharacters::SGetClassInfo);
    RegisterClass(&CExpressionDisplayableText::SGetClassInfo);
    RegisterClass(&CExpressionDivide::SGetClassInfo);
    RegisterClass(&CExpressionGetInteger::SGetClassInfo);
    RegisterClass(&CExpressionIfBetweenInclusive::SGetClassInfo);
    RegisterClass(&CExpressionIfEqualTo::SGetClassInfo);
    RegisterClass(&CExpressionIfGreaterThan::SGetClassInfo);
    RegisterClass(&CExpressionIfGreaterThanOrEqualTo::SGetClassInfo);
    RegisterClass(&CExpressionIfLessThan::SGetClassInfo);
    RegisterClass(&CExpressionIfLessThanOrEqualTo::SGetClassInfo);
    RegisterClass(&CExpressionIfNotEqualTo::SGetClassInfo);
    RegisterClass(&CExpressionIfThen::SGetClassInfo);
    RegisterClass(&CExpressionMax::SGetClassInfo);
    RegisterClass(&CExpressionMin::SGetClassInfo);
    RegisterClass(&CExpressionModulo::SGetClassInfo);
    RegisterClass(&CExpressionMultiply::SGetClassInfo);
    RegisterClass(&CExpressionNot::SGetClassInfo);
    RegisterClass(&CExpressionNumber::SGetClassInfo);
    RegisterClass(&CExpressionOr::SGetClassInfo);
    RegisterClass(&CExpressionPartOfText::SGetClassInfo);
    RegisterClass(&CExpressionRandomFloat::SGetClassInfo);
    RegisterClass(&CExpressionRandomInteger::SGetClassInfo);
    RegisterClass(&CExpressionScale::SGetClassInfo);
    RegisterClass(&CExpressionScriptingText::SGetClassInfo);
    RegisterClass(&CExpressionSubtract::SGetClassInfo);
    // script/gamestate/
    RegisterClass(&CClassOnCursorExpression::SGetClassInfo);
    RegisterClass(&CHasUpgradeExpression::SGetClassInfo);
    RegisterClass(&CLevelExpression::SGetClassInfo);
    // script/variables/
    RegisterClass(&CExpressionForeignVariable::SGetClassInfo);
    RegisterClass(&CExpressionLocalVariable::SGetClassInfo);
    RegisterClass(&CLocalVariable::SGetClassInfo);
    // CLocalVariables and CLocalVariable differ by one letter but are two classes with a header
    // each, so neither line is a repeat of the other.
    RegisterClass(&CLocalVariables::SGetClassInfo);
    RegisterClass(&CSetForeignVariable::SGetClassInfo);
    // Likewise a class apart from CSetForeignVariable. The local side has no such pair here:
    // CSetLocalVariable is its single entry.
    RegisterClass(&CSetForeignVariableAction::SGetClassInfo);
    RegisterClass(&CSetLocalVariable::SGetClassInfo);
    RegisterClass(&CSpritePlugInLocalVariableOverTime::SGetClassInfo);
    // sprites/
    RegisterClass(&CButtonSpriteAI::SGetClassInfo);
    // Not the same class as CSpriteAIPlayAnimationOnce at the end of this block, although the
    // names are built from the same words. Both have their own header and both must stay
    // registered.
    RegisterClass(&CPlayAnimationOnceSpriteAI::SGetClassInfo);
    RegisterClass(&CSprite::SGetClassInfo);
    RegisterClass(&CSpriteAI::SGetClassInfo);
    RegisterClass(&CSpriteAIPlayAnimationOnce::SGetClassInfo);
    // targets/
    RegisterClass(&CScriptPosition::SGetClassInfo);
    RegisterClass(&CScriptPositionAbsolutePoint::SGetClassInfo);
    RegisterClass(&CScriptPositionCalculatedPoint::SGetClassInfo);
    RegisterClass(&CScriptPositionNamedObject::SGetClassInfo);
    RegisterClass(&CScriptPositionThisSprite::SGetClassInfo);
    RegisterClass(&CScriptReferenceToTarget::SGetClassInfo);

    // Dynamic properties
    RegisterSpriteSequenceProperties();
    // The returned property is dropped; the call is made for what it does inside. Like the line
    // before, it deals with properties and not with a class, so it has no place in the blocks
    // above.
    GetLocalVariablesProperty();

    // The object editor's translators
    RegisterComparisonTranslators();
    // Translators are registered by plain functions that take no class accessor, one for the
    // comparisons and one for the sprite plug-ins. They run last, with the classes and the dynamic
    // properties already dealt with.
    RegisterSpritePlugInTranslators();
}
