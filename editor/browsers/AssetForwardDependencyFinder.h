#pragma once

#include "editor/browsers/AssetDependencyRows.h"

#include <cstdint>

// The forward search: the library elements that one object (and anything it holds) chooses through its list
// properties. The caller walks the object with the finder after clearing it.
class CAssetForwardDependencyFinder : public CAssetDependencyRows {
public:
    void VisitListValue(int32_t index, const CProperty& property, void* object) override;
};
