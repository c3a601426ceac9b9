#include "host/start/ServiceBindings.h"

#include "core/input/CursorDrawing.h"
#include "core/services/DataProblemReports.h"
#include "core/services/DisplayMapping.h"
#include "core/services/SystemEvents.h"
#include "core/services/WindowReportBox.h"
#include "object/services/CustomEditorsService.h"
#include "object/services/EditedObjectsService.h"
#include "object/services/EditorButtonsService.h"
#include "object/services/GameOptionsService.h"
#include "graphics/frames/screen/3DViewSettings.h"
#include "graphics/frames/screen/ScreenReportBox.h"
#include "text/overlays/FrameOverlayControlsService.h"
#include "ui/FrameOverlayControls.h"
#include "graphics/frames/sequences/SequenceCursorDrawing.h"
#include "ui/menus/ToolkitMenus.h"
#include "ui/ScreenWindowForToolkit.h"
#include "ui/services/LevelEditorWindowService.h"
#include "ui/services/MenusService.h"
#include "ui/services/MessageBoxService.h"
#include "ui/services/ScreenWindowService.h"
#include "shell/GameBase.h"
#include "shell/MessagePump.h"
#include "game/framework/game/GameMessageBoxes.h"
#include "game/framework/input/InputRoad.h"
#include "game/framework/services/CustomerArrivalService.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/IllegalMovesService.h"
#include "game/framework/services/InputRoadService.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/framework/services/LoadingScreenService.h"
#include "game/framework/services/MusicService.h"
#include "game/framework/services/PlayerStatisticsService.h"
#include "game/framework/services/ShopService.h"
#include "game/framework/services/UpgradesService.h"
#include "game/shop/services/AdviceService.h"
#include "game/shop/services/LevelSetService.h"
#include "game/shop/ShopFloorForGame.h"
#include "game/shop/ShopForGame.h"
#include "game/progression/advice/AdviceForGame.h"
#include "game/progression/debug/DebugWordsForGame.h"
#include "game/progression/levels/LevelFlowForGame.h"
#include "game/progression/loading/LoadingScreen.h"
#include "game/progression/levels/LevelSetForGame.h"
#include "game/progression/menus/GameScreensForGame.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/music/MusicPlayerForGame.h"
#include "game/progression/profiles/PlayerStatisticsForGame.h"
#include "game/progression/upgrades/UpgradesForScripts.h"
#include "editor/browsers/SkinThemeBrowserItem.h"
#include "editor/custom/CustomEditorsForEngine.h"
#include "editor/level/LevelEditorForGame.h"
#include "editor/objects/ObjectEditor.h"

// The list is a function-local static, built on the first call, so the returned reference stays
// good after the call and later calls see the same list.
const std::vector<CAwaitedService>& GetServicesAwaitingTheirOwners()
{
    // With no entries, the loop in BindServices makes no pass. An entry would give the slot's
    // address first and the owner's name second, following the field order of CAwaitedService.
    static const std::vector<CAwaitedService> awaited = {
    };
    return awaited;
}

void BindServices()
{
    // The drawing floor and the shell serve the floors below them.
    GetDisplayMappingService().Bind(GetViewDisplayMapping());
    // This line shows the usual pattern: the slot belongs to a low floor, here core, and the
    // implementation to a higher one, here graphics. Because this file includes both, core can
    // reach the drawing without including graphics headers.
    GetCursorDrawingService().Bind(GetSequenceCursorDrawing());
    GetSystemEventPumpService().Bind(GetMessagePump());
    GetDataProblemReporterService().Bind(GetGameBaseDataProblemReporter());
    GetWindowReportBoxService().Bind(GetScreenReportBox());
    GetGameOptionsService().Bind(GetGameBaseOptions());
    // The toolkit builds and pictures the windows the layouts describe.
    GetFrameOverlayControlsService().Bind(GetFrameOverlayControls());

    // The toolkit's root window serves its controls; the game makes the message boxes.
    GetScreenWindowService().Bind(GetScreenWindowForToolkit());
    // The slot is the toolkit's but its implementation comes from the game framework, a floor
    // higher. The bindings just before and after it stay within the toolkit.
    GetMessageBoxService().Bind(GetGameMessageBoxes());
    GetMenusService().Bind(GetToolkitMenus());

    // The shop floor and the progression serve the game object.
    GetShopService().Bind(GetShopForGame());
    GetCustomerArrivalService().Bind(GetCustomerArrivalForGame());
    GetPlayerStatisticsService().Bind(GetPlayerStatisticsForGame());
    GetIllegalMovesService().Bind(GetIllegalMoveDisplay());
    GetMusicService().Bind(GetMusicPlayerForGame());
    GetUpgradesService().Bind(GetUpgradesForScripts());
    GetLevelSetService().Bind(GetLevelSetForGame());
    GetLevelFlowService().Bind(GetLevelFlowForGame());
    // The framework's own road from the mouse to the sprites.
    GetInputRoadService().Bind(GetInputRoad());
    GetGameScreensService().Bind(GetGameScreensForGame());
    GetDebugWordsService().Bind(GetDebugWordsForGame());
    GetAdviceService().Bind(GetAdviceForGame());
    GetLoadingScreenService().Bind(GetLoadingScreen());

    // The editors serve the game's keys, the toolkit and the objects they show.
    GetLevelEditorService().Bind(GetLevelEditorForGame());
    // The same accessor fills two slots, one declared by the game framework and one by the
    // toolkit, so each reaches the level editor through its own service.
    GetLevelEditorWindowService().Bind(GetLevelEditorForGame());
    // This slot and the next two belong to the object floor, which in this way reaches editor code
    // without depending on the editor's headers.
    GetEditorButtonsService().Bind(GetObjectEditorButtons());
    GetEditedObjectsService().Bind(GetEditedObjectsForEngine());
    GetCustomEditorsService().Bind(GetCustomEditorsForEngine());

    for (const CAwaitedService& service : GetServicesAwaitingTheirOwners())
        service.m_Service->BindStandIn();

    // The themes are browsed as live sample windows.
    InstallSkinThemeBrowserItems();
}
