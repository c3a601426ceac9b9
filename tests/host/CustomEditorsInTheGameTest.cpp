// The custom editors in the running game's property windows: the editor font's "Edit" shows the font's character
// map; a twinkle's "Image Sequence" shows the sequence's player, whose step buttons pause it, whose File menu writes
// its frames as pictures and whose coordinates come with the inserted property; a window texture shows its picture
// and is built again from its image when an option changes while the level editor is open.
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
#include "LevelEditorSteps.h"
#include "PropertyWindowSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <string>

namespace {

// The property window's custom editor of the kind; the scenario ends when it has none.
template <class Editor>
Editor& CustomEditor(const char* what)
{
    for (const auto& custom : OpenPropertyWindow().GetCustomEditors())
        if (auto* const typed = dynamic_cast<Editor*>(custom.get()))
            return *typed;
    Finish(std::string("the property window shows no ") + what + "\n");
}

void PressEditOfRow(const char* name)
{
    CJButton* const edit = FindPropertyRow<CListPropertyEditor>(name).GetEditButton();
    if (!edit || !edit->IsEnabled())
        Finish(std::string("the row \"") + name + "\" has no enabled \"Edit\"\n");
    PressAndRemember(CentreOf(*edit));
}

void Click(CJWindow* window, const char* what)
{
    if (!window)
        Finish(std::string("there is no ") + what + "\n");
    PressAndRemember(CentreOf(*window));
}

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

float g_Position = 0.0f;

} // namespace

using CustomEditorsInTheGame = GameScenarioTest;

TEST_F(CustomEditorsInTheGame, TheEditorFontsEditShowsItsCharacterMap)
{
    EXPECT_EXIT(
        Play({
            [] { QueueTyped(TypedF7); },
            [] { Click(FindByText(OpenEditor().GetPalette(), "Options"), "\"Options\" on the palette"); },
            ReleasePress,
            [] { PressAndRemember(TabOfPage("General")); },
            ReleasePress,
            [] { PressEditOfRow("Editor Font"); },
            ReleasePress,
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
