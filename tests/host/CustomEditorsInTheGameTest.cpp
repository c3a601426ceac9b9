// The custom editors in the running game's property windows: the editor font's "Edit" shows the font's character
// map; a twinkle's "Image Sequence" shows the sequence's player, whose play button shows its triangle, whose step
// buttons pause it, whose File menu writes its frames as pictures and whose coordinates come with the inserted
// property; a window texture shows its picture and is built again from its image when an option changes while the
// level editor is open.
#include "core/input/TypedKey.h"
#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/FrameList.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceBrowserItem.h"
#include "graphics/frames/sequences/SequenceOfCoordinates.h"
#include "text/fonts/Font.h"
#include "ui/JPictureWindow.h"
#include "ui/ScreenWindow.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JImageCheckBox.h"
#include "ui/controls/JRadioButton.h"
#include "ui/controls/JStatic.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/Sprite.h"
#include "editor/browsers/WindowedBrowsableImage.h"
#include "editor/custom/FontEditor.h"
#include "editor/custom/FrameEditor.h"
#include "editor/custom/SequenceEditor.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/properties/CheckBoxPropertyEditor.h"
#include "editor/properties/ListPropertyEditor.h"

#include "GameScenario.h"
#include "EditorMenuSteps.h"
#include "PropertyWindowSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

int32_t WidestGlyphOf(CFont& font)
{
    int32_t widest = 0;
    for (uint32_t code = 0; code < 256; ++code)
        if (const CFrame* const glyph = font.GetGlyphFrame(code))
            widest = std::max(widest, glyph->GetWidth());
    return widest;
}

CSequenceEditor& Player()
{
    return CustomEditor<CSequenceEditor>("sequence player");
}

// The tab of the page that holds the row.
CJWindow::CPoint TabOfRow(const CPropertyEditor& row)
{
    const CJString category(row.GetRootProperty().GetCategory());
    return TabOfPage(category.IsEmpty() ? "General" : category.GetText());
}

CSequence& EditedSequence()
{
    auto* const sequence = dynamic_cast<CSequence*>(OpenPropertyWindow().GetEditedObject());
    if (!sequence)
        Finish("the property window shows no sequence\n");
    return *sequence;
}

// Whether the player stands paused on a whole frame, with Pause chosen.
void ExpectPausedOnAWholeFrame(const char* after)
{
    CSequenceBrowserItem& item = *Player().GetItem();
    if (item.IsPlaying() || !Player().GetPauseButton()->IsChecked() || Player().GetPlayButton()->IsChecked())
        Finish(std::string(after) + " left the player playing\n");
    if (item.GetPosition() != static_cast<float>(static_cast<int32_t>(item.GetPosition())))
        Finish(std::string(after) + " left the player between frames\n");
}

// Steps that press "|<" until the player shows its first frame, a click a pair of steps, enough for the twinkle.
std::vector<CScenario::CStep> StepBackToTheFirstFrame()
{
    static bool pressed = false;
    std::vector<CScenario::CStep> steps;
    for (int32_t i = 0; i < 8; ++i) {
        steps.push_back([] {
            pressed = Player().GetItem()->GetPosition() != 0.0f;
            if (pressed)
                PressEditorAt(CentreOf(*Player().GetPreviousButton()));
        });
        steps.push_back([] {
            if (pressed)
                ReleaseEditorPress();
        });
    }
    return steps;
}

// Opens a menu of the property window's menu bar, pressing the part of its title that Back leaves in sight.
void OpenPropertyWindowMenu(const char* title)
{
    CJWindow* const menu = FindByText(OpenPropertyWindow().GetMenuBar(), title);
    if (!menu)
        Finish(std::string("the property window has no menu \"") + title + "\"\n");
    const CRect& rect = menu->GetScreenRect();
    const CJWindow::CPoint point{rect.m_Right - 3, (rect.m_Top + rect.m_Bottom) / 2};
    if (CJButton* const back = OpenPropertyWindow().GetBackButton(); back && back->GetScreenRect().Contains(point))
        Finish(std::string("Back covers the menu \"") + title + "\"\n");
    PressEditorAt(point);
}

CJWindow::CPoint g_CoordinatePress;

} // namespace

using CustomEditorsInTheGame = GameScenarioTest;

TEST_F(CustomEditorsInTheGame, TheEditorFontsEditShowsItsCharacterMap)
{
    EXPECT_EXIT(
        Play({
            [] { QueueTyped(TypedF7); },
            [] {
                PressEditorCentreOf(FindByText(EditorWindow().GetPalette(), "Options"), "\"Options\" on the palette");
            },
            ReleaseEditorPress,
            [] { PressEditorAt(TabOfPage("General")); },
            ReleaseEditorPress,
            [] { PressEditOfRow("Editor Font"); },
            ReleaseEditorPress,
            [] {
                auto* const font = dynamic_cast<CFont*>(OpenPropertyWindow().GetEditedObject());
                if (!font)
                    Finish("the font row's \"Edit\" opened no font\n");
                CFontEditor& map = CustomEditor<CFontEditor>("character map");
                CFrame* const picture = map.GetPreview();
                CFont* const reference = OpenPropertyWindow().GetFont();
                if (!picture || !map.GetPictureWindow() || !reference)
                    Finish("the character map has no picture\n");
                // Rows hold the font's glyph over the window font's, and every cell is as wide as the widest glyph
                // of either.
                if (map.GetCellHeight() != font->GetSize() + reference->GetSize() + 6)
                    Finish("the map's rows are " + std::to_string(map.GetCellHeight()) + " pixels high\n");
                if (map.GetCellWidth() != std::max(WidestGlyphOf(*font), WidestGlyphOf(*reference)))
                    Finish("the map's cells are " + std::to_string(map.GetCellWidth()) + " pixels wide\n");
                if (picture->GetWidth() != 16 * map.GetCellWidth() || picture->GetHeight() != 16 * map.GetCellHeight())
                    Finish("the map is not 16 cells by 16\n");
                if (map.GetPictureWindow()->GetWidth() != picture->GetWidth())
                    Finish("the picture window does not show the whole map\n");
                // "A" (row 4, column 1) is drawn inside its cell.
                const int32_t left = map.GetCellWidth();
                const int32_t top = 4 * map.GetCellHeight();
                const int32_t capitalTop = font->GetLineHeight() - font->GetCapitalHeight();
                const int32_t guides[] = {capitalTop, font->GetLineHeight(), capitalTop + font->GetSize()};
                int32_t inked = 0;
                for (int32_t y = 1; y < font->GetLineHeight(); ++y)
                    if (std::find(std::begin(guides), std::end(guides), y) == std::end(guides))
                        for (int32_t x = left + 1; x < left + map.GetCellWidth(); ++x)
                            inked += picture->GetPixel(x, top + y) != 0 ? 1 : 0;
                if (inked == 0)
                    Finish("the map's cell of \"A\" is empty\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

TEST_F(CustomEditorsInTheGame, ATwinklesSequencePlaysStepsWritesItsFramesAndTakesCoordinates)
{
    EXPECT_EXIT(
        Play(Then(Then({
            // The twinkles wait hidden before they fade in, and the editor stops them: play the menu on until the
            // left one shows, so that a click finds it.
            [] {
                CPlayfield* const playfield = GetCurrentPlayfield();
                CSprite* const twinkle = playfield ? playfield->FindSpriteByName("Twinkle Left") : nullptr;
                if (!twinkle)
                    Finish("the main menu has no left twinkle\n");
                for (int32_t i = 0; i < 600 && !twinkle->HitTestPoint(twinkle->GetPosition().m_X,
                                                                        twinkle->GetPosition().m_Y, 0); ++i)
                    playfield->Update(1.0f / 60.0f);
                QueueTyped(TypedF7);
            },
            // The main menu's twinkles lie on the Effects layer, which the palette makes editable.
            [] {
                CPlayfield* const playfield = GetCurrentPlayfield();
                for (int32_t i = 0; playfield && i < playfield->GetLayerCount(); ++i)
                    if (playfield->GetLayer(i)->GetName().CompareNoCase("Effects") == 0)
                        PressEditorCentreOf(EditorWindow().GetPalette()->GetLayerBox(i, 1),
                                            "Edit box of the Effects layer");
                if (!playfield)
                    Finish("the main menu has no playfield\n");
            },
            ReleaseEditorPress,
            [] {
                CSprite* const twinkle = GetCurrentPlayfield()->FindSpriteByName("Twinkle Left");
                if (!twinkle)
                    Finish("the main menu has no left twinkle\n");
                const CFPoint at = twinkle->GetPosition();
                PressEditorAt(CJWindow::CPoint{static_cast<int32_t>(at.m_X), static_cast<int32_t>(at.m_Y)});
            },
            ReleaseEditorPress,
            [] { QueueTyped(TypedReturn); },
            [] { PressEditorAt(TabOfRow(FindPropertyRow<CListPropertyEditor>("Image Sequence"))); },
            ReleaseEditorPress,
            [] { PressEditOfRow("Image Sequence"); },
            ReleaseEditorPress,
            [] { PressEditorAt(TabOfPage("Image")); },
            ReleaseEditorPress,
            // The player plays the sequence and names its size and frame count.
            [] {
                CSequence& twinkle = EditedSequence();
                CRect bounds;
                twinkle.GetBounds(bounds);
                const std::string size = std::to_string(bounds.GetWidth()) + " X " +
                                         std::to_string(bounds.GetHeight()) + " X " +
                                         std::to_string(twinkle.GetCount());
                if (twinkle.GetCount() < 2 || Player().GetSizeText()->GetText().Compare(size.c_str()) != 0)
                    Finish(std::string("the player's size reads \"") + Player().GetSizeText()->GetTextCStr() + "\"\n");
                if (Player().GetShowCoordinatesBox())
                    Finish("a sequence without coordinates shows \"Show Coordinates\"\n");
                if (!Player().GetItem()->IsPlaying() || !Player().GetPlayButton()->IsChecked())
                    Finish("the player does not start playing\n");
                // Play reads as the one right-pointing triangle, not as the three bytes that write it in UTF-8.
                const CJString& play = Player().GetPlayButton()->GetText();
                if (play.GetLength() != 1 || play.GetAt(0) != 0x25BA)
                    Finish("the play button's caption is " + std::to_string(play.GetLength()) +
                           " characters, not a right-pointing triangle\n");
                PressEditorCentreOf(Player().GetNextButton(), "\">|\"");
            },
            ReleaseEditorPress,
            // ">|" paused on a whole frame; "|<" back to the first, and once more round to the last.
            [] { ExpectPausedOnAWholeFrame("\">|\""); },
        }, StepBackToTheFirstFrame()), {
            [] {
                if (Player().GetItem()->GetPosition() != 0.0f)
                    Finish("\"|<\" did not step back to the first frame\n");
                PressEditorCentreOf(Player().GetPreviousButton(), "\"|<\"");
            },
            ReleaseEditorPress,
            [] {
                ExpectPausedOnAWholeFrame("\"|<\" on the first frame");
                if (Player().GetItem()->GetPosition() != static_cast<float>(EditedSequence().GetCount() - 1))
                    Finish("\"|<\" on the first frame did not go round to the last\n");
                OpenPropertyWindowMenu("File");
            },
            ReleaseEditorPress,
            [] {
                PressEditorMenuItem("Save As AVI");
            },
            ReleaseEditorPress,
            // Every frame is a numbered picture under "AVIs/", and nothing else is written there.
            [] {
                const std::filesystem::path folder = "AVIs/Resources/-Twinkle";
                for (int32_t i = 0; i < EditedSequence().GetCount(); ++i) {
                    char name[16];
                    std::snprintf(name, sizeof name, "%04d.BMP", static_cast<int>(i));
                    if (ReadWorkingFile((folder / name).string()).rfind("BM", 0) != 0)
                        Finish(std::string("\"Save As AVI\" wrote no picture ") + name + "\n");
                }
                const auto written = std::distance(std::filesystem::directory_iterator(folder),
                                                   std::filesystem::directory_iterator());
                if (written != EditedSequence().GetCount())
                    Finish("\"Save As AVI\" wrote " + std::to_string(written) + " files\n");
                OpenPropertyWindowMenu("Edit");
            },
            ReleaseEditorPress,
            [] {
                PressEditorCentreOf(FindByText(CScreenWindow::Get()->GetFrontChild(), "Insert Property   "),
                                    "\"Insert Property\"");
            },
            [] {
                CJWindow* const item = FindByText(CScreenWindow::Get()->GetFrontChild(), "Sequence of Coordinates");
                QueueRelease(g_EditorPress);
                PressEditorCentreOf(item, "\"Sequence of Coordinates\" to insert");
            },
            ReleaseEditorPress,
            // The rebuilt page shows the coordinates' box; with it on and the player paused, a press sets the
            // shown frame's coordinate.
            [] { PressEditorAt(TabOfPage("Image")); },
            ReleaseEditorPress,
            [] { PressEditorCentreOf(Player().GetShowCoordinatesBox(), "\"Show Coordinates\" after the insertion"); },
            ReleaseEditorPress,
            [] { PressEditorCentreOf(Player().GetPauseButton(), "\"||\""); },
            ReleaseEditorPress,
            [] {
                const CRect& preview = Player().GetPreview()->GetScreenRect();
                g_CoordinatePress = CJWindow::CPoint{preview.m_Left + 3, preview.m_Top + 2};
                PressEditorAt(g_CoordinatePress);
            },
            ReleaseEditorPress,
            [] {
                CSequence& twinkle = EditedSequence();
                const CSequenceOfCoordinates* const coordinates = GetCoordinates(twinkle);
                const int32_t frame = static_cast<int32_t>(Player().GetItem()->GetPosition());
                if (!coordinates || coordinates->GetCount() != twinkle.GetCount())
                    Finish("the press did not give every frame a coordinate\n");
                const CJWindow::CPoint origin = Player().GetPreview()->GetItemOrigin();
                const CRect& preview = Player().GetPreview()->GetScreenRect();
                const CRect::CPoint& set = coordinates->GetAt(frame);
                if (set.m_X != g_CoordinatePress.m_X - preview.m_Left - origin.m_X ||
                    set.m_Y != g_CoordinatePress.m_Y - preview.m_Top - origin.m_Y)
                    Finish("the press set frame " + std::to_string(frame) + "'s coordinate to " +
                           std::to_string(set.m_X) + "," + std::to_string(set.m_Y) + "\n");
                Finish("");
            },
        })),
        testing::ExitedWithCode(0), "all held");
}

namespace {

// The window texture of the editor's windows: a stand-alone frame with its own options.
CFrame& WindowTexture()
{
    CFrameList& textures = GetUserInterfaceTextures();
    const int32_t found = textures.Find("Window Texture", -1);
    auto* const frame = found >= 0 ? dynamic_cast<CFrame*>(textures.GetObjectAt(found)) : nullptr;
    if (!frame)
        Finish("the user interface textures have no window texture\n");
    return *frame;
}

CJCheckBox& CentreHotSpotBox()
{
    CJCheckBox* const box = FindPropertyRow<CCheckBoxPropertyEditor>("Center Hot Spot").GetCheckBox();
    if (!box)
        Finish("the frame's \"Center Hot Spot\" row has no box\n");
    return *box;
}

CRect::CPoint g_Corner;

} // namespace

// The window texture's property window pictures it; with the level editor open, ticking "Center Hot Spot" builds it
// again from its image with the hot spot at its middle, and without the level editor the option waits for the next
// start.
TEST_F(CustomEditorsInTheGame, AWindowTextureShowsItsPictureAndIsRebuiltWhenAnOptionChanges)
{
    EXPECT_EXIT(
        Play({
            [] { QueueTyped(TypedF7); },
            [] { CLevelEditor::EditObject(&WindowTexture(), &WindowTexture()); },
            [] { PressEditorAt(TabOfPage("General")); },
            ReleaseEditorPress,
            [] {
                CFrameEditor& picture = CustomEditor<CFrameEditor>("frame picture");
                CRect bounds;
                if (picture.GetPreview() && picture.GetPreview()->GetItem())
                    picture.GetPreview()->GetItem()->GetBounds(bounds);
                if (bounds.GetWidth() != WindowTexture().GetWidth() || bounds.GetHeight() != WindowTexture().GetHeight())
                    Finish("the property window does not picture the whole texture\n");
                g_Corner = {WindowTexture().GetLeft(), WindowTexture().GetTop()};
                if (CentreHotSpotBox().IsChecked())
                    Finish("the texture's hot spot is centred already\n");
                PressEditorCentreOf(&CentreHotSpotBox(), "\"Center Hot Spot\"");
            },
            ReleaseEditorPress,
            [] {
                const CFrame& texture = WindowTexture();
                if (texture.GetLeft() != -(texture.GetWidth() / 2) || texture.GetTop() != -(texture.GetHeight() / 2) ||
                    texture.GetWidth() == 0)
                    Finish("the texture was not built again around its middle: its corner is at " +
                           std::to_string(texture.GetLeft()) + "," + std::to_string(texture.GetTop()) + "\n");
                g_Corner = {texture.GetLeft(), texture.GetTop()};
                QueueTyped(TypedF7);
            },
            // Without the level editor the option is kept but the texture stays as it is.
            [] {
                if (CLevelEditor::IsOpen())
                    Finish("F7 left the level editor open\n");
                CLevelEditor::EditObject(&WindowTexture(), &WindowTexture());
            },
            [] { PressEditorAt(TabOfPage("General")); },
            ReleaseEditorPress,
            [] { PressEditorCentreOf(&CentreHotSpotBox(), "\"Center Hot Spot\""); },
            ReleaseEditorPress,
            [] {
                if (CentreHotSpotBox().IsChecked())
                    Finish("the second click left \"Center Hot Spot\" ticked\n");
                if (WindowTexture().GetLeft() != g_Corner.m_X || WindowTexture().GetTop() != g_Corner.m_Y)
                    Finish("the texture was built again without the level editor\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
