#pragma once

class CCodeTableList;

// The choices of a justification property: "Justify Left", "Justify Center" and "Justify Right", storing the
// justification values text drawing takes (0, 1 and 2).
CCodeTableList& GetJustificationList();
