#include "host/start/ServiceBindings.h"

#include "core/services/DataProblemReports.h"
#include "core/services/DisplayMapping.h"
#include "core/services/SystemEvents.h"
#include "graphics/frames/screen/3DViewSettings.h"
#include "ui/controls/JScrollBar.h"
#include "shell/GameBase.h"
#include "shell/MessagePump.h"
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
#include "game/framework/services/QuitConfirmationService.h"
#include "game/framework/services/ShopService.h"
#include "game/shop/level/LevelHooksInstall.h"
#include "game/shop/ShopForGame.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/profiles/PlayerStatisticsForGame.h"
#include "game/progression/profiles/ProfileHooksInstall.h"
#include "game/progression/rules/RulesHooksInstall.h"
#include "editor/browsers/SkinThemeBrowserItem.h"

const std::vector<CAwaitedService>& GetServicesAwaitingTheirOwners()
{
    static const std::vector<CAwaitedService> awaited = {
        {&GetLevelEditorService(), "the level editor"},
        {&GetInputRoadService(), "the input road of the level"},
        {&GetLevelFlowService(), "the level flow"},
        {&GetCustomerArrivalService(), "the customers and their arrival"},
        {&GetDebugWordsService(), "the debug words"},
        {&GetLoadingScreenService(), "the loading screen"},
        {&GetGameScreensService(), "the game's screens"},
        {&GetMusicService(), "the music player"},
        {&GetQuitConfirmationService(), "the message box"},
    };
    return awaited;
}

void BindServices()
{
    // The drawing floor and the shell serve the floors below them.
    GetDisplayMappingService().Bind(GetViewDisplayMapping());
    GetSystemEventPumpService().Bind(GetMessagePump());
    GetDataProblemReporterService().Bind(GetGameBaseDataProblemReporter());

    // The shop floor and the progression serve the game object.
    GetShopService().Bind(GetShopForGame());
    GetPlayerStatisticsService().Bind(GetPlayerStatisticsForGame());
    GetIllegalMovesService().Bind(GetIllegalMoveDisplay());

    for (const CAwaitedService& service : GetServicesAwaitingTheirOwners())
        service.m_Service->BindStandIn();
}

void InstallHooks()
{
    InstallLevelOptionsHooks();
    InstallProfileHooks();
    InstallRulesHooks();
    // The themes are browsed as live sample windows, and windows make scroll bars for content larger than they are.
    InstallSkinThemeBrowserItems();
    InstallScrollBarHooks();
}
