#pragma once

#include "editor/browsers/AssetDependencyRows.h"

#include <cstdint>

// The backward search: every element of every object library whose object (or anything it holds) chooses the
// target element through a list property. The first search loads every object of every object library.
class CAssetDependencyFinder : public CAssetDependencyRows {
public:
    // `library` is an index in the registry of file-backed lists.
    void Search(int32_t library, int32_t element);

    void VisitListValue(int32_t index, const CProperty& property, void* object) override;

private:
    int32_t m_VisitedElement = -1;
    int32_t m_VisitedLibrary = -1;
    int32_t m_TargetLibrary = -1;
    int32_t m_TargetElement = -1;
};
