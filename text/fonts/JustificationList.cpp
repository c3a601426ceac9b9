/*
 * Pairs each justification value with its display name in one shared list, built on the first call
 * and returned by later ones.
 */
#include "text/fonts/JustificationList.h"

#include "core/lists/CodeTableList.h"
#include "text/fonts/Font.h"

namespace {

const CCodeTableRow kJustifications[] = {
    {JustifyLeft, "Justify Left", nullptr},
    {JustifyCenter, "Justify Center", nullptr},
    {JustifyRight, "Justify Right", nullptr},
    {0, nullptr, nullptr},
};

} // namespace

CCodeTableList& GetJustificationList()
{
    static CCodeTableList list(kJustifications);
    return list;
}
