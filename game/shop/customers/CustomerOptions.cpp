/*
 * Describes the shop-wide customer tuning to the property system, so that content can set it, and
 * gives the game access to the resulting object. Small builders fix the arguments that properties
 * of one kind share, and the registration functions use them to tie a display name, a member and a
 * default together. RegisterCustomerOptions is the entry point, handed to the class macro, and it
 * calls the hearts and grunts functions in turn. Numeric and flag defaults also stand in the
 * class's member initialisers, so a changed default has to be changed in both places.
 * GetCustomerOptions then finds the object by name.
 */
#include "game/shop/customers/CustomerOptions.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/GeneralObject.h"
#include "game/framework/plugins/SpritePlugIn.h"

namespace {

// A choice from a content library; without a default name, entry 0, which stands for none.
CListProperty* NewChoice(const char* displayName, int32_t memberOffset, int32_t valueSize, CVirtualArray* list,
                         const char* defaultName = nullptr)
{
    return NewChoiceOfNone(displayName, memberOffset, valueSize, list, defaultName);
}

// Narrows NewChoice to the sequence library. With no default name the choice starts as none; with
// one, the default is the sequence of that name.
CListProperty* NewSequence(const char* displayName, int32_t memberOffset, int32_t valueSize,
                           const char* defaultName = nullptr)
{
    return NewChoice(displayName, memberOffset, valueSize, &GetSequenceList(), defaultName);
}

// The units may be null for a figure without a unit. The last three constructor arguments are the
// same for all floats built here, so a property that needs other values has to be constructed
// directly.
CFloatProperty* NewFloat(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize,
                         float defaultValue)
{
    return new CFloatProperty(displayName, units, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr,
                              0.0f, 0.0f, 1.0f);
}

// For members that are pairs of floats, starting at (0, 0). The size passed in covers the whole
// pair, so the member must be a float[2], not a single float or a pair of integers.
CFPointProperty* NewOffset(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CFPointProperty(displayName, memberOffset, valueSize, kPropertyListed, 0.0f, 0.0f, nullptr);
}

// Takes its default explicitly, because the flags differ: most grunts start on, a few start off.
CBoolProperty* NewFlag(const char* displayName, int32_t memberOffset, int32_t valueSize, bool defaultValue)
{
    return new CBoolProperty(displayName, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr);
}

// Registers the members under the "Hearts/" prefix. Much of the row exists twice, once for
// ordinary and once for rushed customers, with separate sequences and offsets. A new part of the
// row may therefore need an entry in both sets.
void RegisterHearts(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewSequence("Hearts/Background Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_HeartsBackgroundSequence)));
    classInfo->AddProperty(NewSequence("Hearts/Rushed Heart Background Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_RushedHeartBackgroundSequence)));
    classInfo->AddProperty(NewFloat("Hearts/Background Animation Speed Multiplier", "X",
                                    TATTERLY_MEMBER(CCustomerOptions, m_HeartsBackgroundAnimationSpeedMultiplier),
                                    2.5f));
    classInfo->AddProperty(
        NewOffset("Hearts/Background Offset", TATTERLY_MEMBER(CCustomerOptions, m_HeartsBackgroundOffset)));
    classInfo->AddProperty(
        NewOffset("Hearts/First Heart Offset", TATTERLY_MEMBER(CCustomerOptions, m_FirstHeartOffset)));
    classInfo->AddProperty(
        NewOffset("Hearts/Offset Between Hearts", TATTERLY_MEMBER(CCustomerOptions, m_OffsetBetweenHearts)));
    // Built directly because the builders above make no integer properties. This and the next one
    // move the row in Y only, in whole numbers, unlike the float pairs around them.
    classInfo->AddProperty(new CIntProperty("Hearts/Sitting Y Offset",
                                            TATTERLY_MEMBER(CCustomerOptions, m_HeartsSittingYOffset),
                                            kPropertyListed, 0, nullptr, 0, 0));
    classInfo->AddProperty(new CIntProperty("Hearts/Behind Counter Y Offset",
                                            TATTERLY_MEMBER(CCustomerOptions, m_HeartsBehindCounterYOffset),
                                            kPropertyListed, 0, nullptr, 0, 0));
    // The three ordinary heart sequences name a default entry, so content that leaves them out
    // still asks for hearts by name. Renaming those entries in the sequence library would break
    // that default.
    classInfo->AddProperty(NewSequence("Hearts/Full Heart Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_FullHeartSequence), "Heart Full"));
    classInfo->AddProperty(NewSequence("Hearts/Empty Heart Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_EmptyHeartSequence), "Heart Empty"));
    classInfo->AddProperty(NewSequence("Hearts/Empty Heart Warning Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_EmptyHeartWarningSequence),
                                       "Heart Empty Warning"));
    classInfo->AddProperty(NewOffset("Hearts/Rushed First Heart Offset",
                                     TATTERLY_MEMBER(CCustomerOptions, m_RushedFirstHeartOffset)));
    classInfo->AddProperty(NewOffset("Hearts/Rushed Offset Between Hearts",
                                     TATTERLY_MEMBER(CCustomerOptions, m_RushedOffsetBetweenHearts)));
    // The rushed sequences have no default name, so they stay at none until content chooses them,
    // unlike their ordinary counterparts.
    classInfo->AddProperty(NewSequence("Hearts/Rushed Full Heart Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_RushedFullHeartSequence)));
    classInfo->AddProperty(NewSequence("Hearts/Rushed Empty Heart Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_RushedEmptyHeartSequence)));
    classInfo->AddProperty(NewSequence("Hearts/Rushed Empty Heart Warning Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_RushedEmptyHeartWarningSequence)));
    classInfo->AddProperty(
        NewFloat("Hearts/Rushed Multiplier", "X", TATTERLY_MEMBER(CCustomerOptions, m_RushedMultiplier), 1.2f));
    // A time for each heart, not a rate: a larger value means slower hearts. The display name says
    // "Hearts" where the member says "Heart", and content has to use the display name.
    classInfo->AddProperty(NewFloat("Hearts/Seconds Per Hearts", "seconds",
                                    TATTERLY_MEMBER(CCustomerOptions, m_SecondsPerHeart), 10.0f));
    // The misspelling is the content's key.
    classInfo->AddProperty(NewSequence("Hearts/Recieved Full Heart Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_ReceivedFullHeartSequence)));
    classInfo->AddProperty(NewSequence("Hearts/Recieved Half Heart Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_ReceivedHalfHeartSequence)));
    classInfo->AddProperty(NewSequence("Hearts/Recieved Quarter Heart Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_ReceivedQuarterHeartSequence)));
    classInfo->AddProperty(NewSequence("Hearts/Group Pacifier On Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_GroupPacifierOnSequence)));
    classInfo->AddProperty(
        NewOffset("Hearts/Group Pacifier On Offset", TATTERLY_MEMBER(CCustomerOptions, m_GroupPacifierOnOffset)));
}

// Registers the grunt switches from a table, so a new switch needs one row here and a bool member
// with the same default in the class.
void RegisterGrunts(CClassInfo* classInfo)
{
    // The field order matters. TATTERLY_MEMBER expands to two values, the offset and the size,
    // which must land in the two middle fields. The "Grunts/Hair OK" row thus fills all four:
    // name, offset, size and false.
    struct Grunt {
        const char* displayName;
        int32_t offset;
        int32_t size;
        bool defaultValue;
    } const grunts[] = {
        {"Grunts/Torso Click Costume", TATTERLY_MEMBER(CCustomerOptions, m_GruntTorsoClickCostume), true},
        {"Grunts/Measuring Finished", TATTERLY_MEMBER(CCustomerOptions, m_GruntMeasuringFinished), true},
        {"Grunts/Alterations Finished", TATTERLY_MEMBER(CCustomerOptions, m_GruntAlterationsFinished), true},
        {"Grunts/Face Finished", TATTERLY_MEMBER(CCustomerOptions, m_GruntFaceFinished), true},
        {"Grunts/Hair Good Choice", TATTERLY_MEMBER(CCustomerOptions, m_GruntHairGoodChoice), true},
        {"Grunts/Hair First Good Choice Only", TATTERLY_MEMBER(CCustomerOptions, m_GruntHairFirstGoodChoiceOnly),
         false},
        {"Grunts/Hair Bad Choice", TATTERLY_MEMBER(CCustomerOptions, m_GruntHairBadChoice), false},
        {"Grunts/Hair OK", TATTERLY_MEMBER(CCustomerOptions, m_GruntHairOK), false},
        {"Grunts/For Pacifier", TATTERLY_MEMBER(CCustomerOptions, m_GruntForPacifier), true},
        {"Grunts/For Waiting Too Long", TATTERLY_MEMBER(CCustomerOptions, m_GruntForWaitingTooLong), true},
        {"Grunts/For Hearts Too Low", TATTERLY_MEMBER(CCustomerOptions, m_GruntForHeartsTooLow), true},
    };
    // Properties are added in table order, so moving a row moves its place among the class's
    // properties. Each row becomes one NewFlag call; the first gives "Grunts/Torso Click Costume"
    // a default of true.
    for (const Grunt& grunt : grunts)
        classInfo->AddProperty(NewFlag(grunt.displayName, grunt.offset, grunt.size, grunt.defaultValue));
}

// Called with the class info of CCustomerOptions, it adds the properties in the order written.
// Prefixes such as "Pacifier/" are part of the display names, so a property without one stands
// outside those groups.
void RegisterCustomerOptions(CClassInfo* classInfo)
{
    // The choice comes from the font library and not the sequences, so NewChoice is used with that
    // list. No default is named, which leaves the font at none.
    classInfo->AddProperty(
        NewChoice("Level Time Font", TATTERLY_MEMBER(CCustomerOptions, m_LevelTimeFont), &GetFontList()));
    classInfo->AddProperty(NewFloat("Get Mad When Hearts Reaches", "hearts",
                                    TATTERLY_MEMBER(CCustomerOptions, m_GetMadWhenHeartsReaches), 2.0f));
    RegisterHearts(classInfo);
    // The member is unsigned, so it gets an unsigned property, constructed directly with a default
    // of 6.
    classInfo->AddProperty(new CUintProperty("Pacifier/Max Number Of Customer Hearts",
                                             TATTERLY_MEMBER(CCustomerOptions, m_MaxNumberOfCustomerHearts),
                                             kPropertyListed, 6, nullptr, 0, 0));
    classInfo->AddProperty(NewFloat("Pacifier/Max Heart Percent To Fill", nullptr,
                                    TATTERLY_MEMBER(CCustomerOptions, m_MaxHeartPercentToFill), 0.5f));
    // Holds a pointer to an object, with CSpritePlugIn as the class it is declared for and null as
    // its default. The class info comes from the full plug-in header, since the options header
    // only forward-declares that class. The property is kept in a local so that its flag can be
    // set before it is added.
    auto* const script =
        new CPObjectProperty("Scripting/Customer", TATTERLY_MEMBER(CCustomerOptions, m_CustomerScript),
                             CSpritePlugIn::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    // Written only when the content gives a script.
    script->SetSkipWhenDefault(true);
    classInfo->AddProperty(script);
    classInfo->AddProperty(NewSequence("Customer/Customer Highlight Sequence",
                                       TATTERLY_MEMBER(CCustomerOptions, m_CustomerHighlightSequence)));
    // The highlight offset is a pair of integers, so it needs CPointProperty. NewOffset would
    // treat the same bytes as floats and leave meaningless integers in the member.
    classInfo->AddProperty(new CPointProperty("Customer/Customer Highlight Offset",
                                              TATTERLY_MEMBER(CCustomerOptions, m_CustomerHighlightOffset),
                                              kPropertyListed, 0, 0, nullptr));
    // The trailing blank is part of the content's key: a line without it does not set the delay.
    classInfo->AddProperty(NewFloat("First Customer Delay ", "seconds",
                                    TATTERLY_MEMBER(CCustomerOptions, m_FirstCustomerDelay), 1.5f));
    classInfo->AddProperty(
        NewChoice("Want To Go To Font", TATTERLY_MEMBER(CCustomerOptions, m_WantToGoToFont), &GetFontList()));
    classInfo->AddProperty(NewOffset("Want To Go To Offset", TATTERLY_MEMBER(CCustomerOptions, m_WantToGoToOffset)));
    // The delay and the sequence after it are independent settings: with the defaults the delay is
    // 5 seconds and the sequence is none.
    classInfo->AddProperty(NewFloat("Waiting Too Long Delay", "seconds",
                                    TATTERLY_MEMBER(CCustomerOptions, m_WaitingTooLongDelay), 5.0f));
    classInfo->AddProperty(
        NewSequence("Waiting Too Long Sequence", TATTERLY_MEMBER(CCustomerOptions, m_WaitingTooLongSequence)));
    // This choice is made from the frame overlay options, not from the sequences. The default is
    // found by its exact name, so "Baloon" must stay spelled as the library entry is.
    classInfo->AddProperty(NewChoice("Score Balloon Foo", TATTERLY_MEMBER(CCustomerOptions, m_ScoreBalloonFoo),
                                     &GetFrameOverlayOptionsList(), "Move In Baloon"));
    classInfo->AddProperty(NewFloat("Score Balloon Duration", "Seconds",
                                    TATTERLY_MEMBER(CCustomerOptions, m_ScoreBalloonDuration), 2.0f));
    classInfo->AddProperty(
        NewOffset("Score Balloon Position", TATTERLY_MEMBER(CCustomerOptions, m_ScoreBalloonPosition)));
    // A rate, not a duration: at the default of 0.8 hearts per second, one heart takes 1 / 0.8 =
    // 1.25 seconds.
    classInfo->AddProperty(NewFloat("Animate HeartsPerSecond", nullptr,
                                    TATTERLY_MEMBER(CCustomerOptions, m_AnimateHeartsPerSecond), 0.8f));
    // One easing value stands beside four slide durations. Moving up in the register line defaults
    // to 0.15 seconds, while the other three slides default to 0.4.
    classInfo->AddProperty(
        NewFloat("Slide Ease InOut", nullptr, TATTERLY_MEMBER(CCustomerOptions, m_SlideEaseInOut), 0.1f));
    classInfo->AddProperty(NewFloat("Slide To Waiting Chair", "seconds",
                                    TATTERLY_MEMBER(CCustomerOptions, m_SlideToWaitingChair), 0.4f));
    classInfo->AddProperty(
        NewFloat("Slide To Register", "seconds", TATTERLY_MEMBER(CCustomerOptions, m_SlideToRegister), 0.4f));
    classInfo->AddProperty(NewFloat("Slide In Cash Register Line", "seconds",
                                    TATTERLY_MEMBER(CCustomerOptions, m_SlideInCashRegisterLine), 0.15f));
    classInfo->AddProperty(
        NewFloat("Slide Off Screen", "seconds", TATTERLY_MEMBER(CCustomerOptions, m_SlideOffScreen), 0.4f));
    classInfo->AddProperty(NewFloat("Checkout Audio Repeat Delay", nullptr,
                                    TATTERLY_MEMBER(CCustomerOptions, m_CheckoutAudioRepeatDelay), 2.0f));
    // The grunt flags come last in the order of properties, after all the timings.
    RegisterGrunts(classInfo);
}

} // namespace

// Ties the class to its base CObject and to the function above, which supplies its properties. A
// member that is not registered there keeps its initialiser, whatever the content says.
TATTERLY_IMPLEMENT_CLASS(CCustomerOptions, CObject, 1.0f, &RegisterCustomerOptions)

CCustomerOptions* GetCustomerOptions()
{
    // Looked up by name on every call; general objects may be of any class, so the entry's class is checked before
    // the game tunes by it.
    int32_t index = -1;
    // The index starts at -1 on each call, so no earlier search result is reused. The finder
    // returns a reference, so the pointer is never null and callers need no check. Fetch it again
    // when needed instead of keeping it, or a reload may be missed.
    return &FindGeneralObject<CCustomerOptions>("Customer Options", index);
}
