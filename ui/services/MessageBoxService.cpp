/*
 * Creates the message box service on first use, fallback first.
 */
#include "ui/services/MessageBoxService.h"

CService<CMessageBoxService>& GetMessageBoxService()
{
    static CNoMessageBox none;
    static CService<CMessageBoxService> service("Message Box", none);
    return service;
}
