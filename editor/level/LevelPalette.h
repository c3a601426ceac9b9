#pragma once

#include "ui/JToolPalette.h"

#include <cstdint>
#include <vector>

class CJButton;
class CJComboBox;
class CJImageCheckBox;
class CJMenuBar;
class CLevelEditor;
class CPlayfieldLayer;

// The level editor's palette: its menu bar, the playfield and game-state pop-ups, the previous and next level
// buttons around the level button (which opens the level sorter), "Level Properties", "Options", and the list of the
// current playfield's layers, each with its View and Edit boxes.
class CLevelPalette : public CJToolPalette {
public:
    static constexpr int32_t kDefaultX = 0;
    static constexpr int32_t kDefaultY = 566;

    explicit CLevelPalette(CLevelEditor& editor);

    // Refreshes the level button and the boxes, and rebuilds the layer list when the playfield's layers changed.
    bool Update(float dt) override;
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

    // Rises so that its last row stays on the screen.
    void KeepOnScreen();

    CJMenuBar* GetMenuBar() const { return m_MenuBar; }
    CJComboBox* GetPlayfieldChooser() const { return m_PlayfieldChooser; }
    CJComboBox* GetGameStateChooser() const { return m_GameStateChooser; }
    CJButton* GetLevelButton() const { return m_LevelButton; }
    // The View (column 0) and Edit (column 1) box of the layer at the playfield index; null when none.
    CJImageCheckBox* GetLayerBox(int32_t layer, int32_t column) const;

private:
    struct CLayerRow {
        CJWindow* m_Label = nullptr;
        CJImageCheckBox* m_View = nullptr;
        CJImageCheckBox* m_Edit = nullptr;
    };

    void BuildLayerList();
    // Has the playfield box name the floor the editor shows.
    void ShowThePlayfieldShown();
    // Lines the layer rows up in columns and widens the pop-ups to the rows' width.
    void AlignLayerRows();
    void ClearLayerList();
    // The layers the list was built for, to notice another playfield or an undo that replaced them.
    std::vector<const CPlayfieldLayer*> CurrentLayers() const;
    void OpenLevelSorter();

    CLevelEditor& m_Editor;
    CJMenuBar* m_MenuBar = nullptr;
    CJComboBox* m_PlayfieldChooser = nullptr;
    CJComboBox* m_GameStateChooser = nullptr;
    CJButton* m_PreviousButton = nullptr;
    CJButton* m_LevelButton = nullptr;
    CJButton* m_NextButton = nullptr;
    CJWindow* m_FirstOfLastRow = nullptr;
    // Rows by playfield layer index.
    std::vector<CLayerRow> m_LayerRows;
    std::vector<const CPlayfieldLayer*> m_BuiltFor;
};

// The level editor's menu bar: File, Edit, Select and Align.
CJMenuBar* BuildLevelEditorMenuBar(CJWindow& parent, CLevelEditor& editor);
