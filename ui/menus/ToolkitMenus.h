#pragma once

class CMenusService;

// The menus the toolkit's controls open: the edit's context menu.
CMenusService& GetToolkitMenus();
