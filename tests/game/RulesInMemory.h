#pragma once

#include "object/libraries/GeneralObjectArray.h"
#include "game/progression/rules/Rules.h"

// The general object "Rules" with the values of its members as built, for the life of the object. It is made in
// memory, not read from a file, so none of the layouts and content its defaults name need exist.
class RulesInMemory {
public:
    RulesInMemory() : m_Rules(*new CRules) { GetGeneralObjectArray()->AddEntry(&m_Rules, "Rules"); }
    ~RulesInMemory() { GetGeneralObjectArray()->ClearEntries(); }
    RulesInMemory(const RulesInMemory&) = delete;
    RulesInMemory& operator=(const RulesInMemory&) = delete;

    CRules& Get() const { return m_Rules; }

private:
    CRules& m_Rules;
};
