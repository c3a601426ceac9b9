#pragma once

#include "editor/browsers/AssetDependencyFinder.h"
#include "editor/browsers/AssetForwardDependencyFinder.h"
#include "editor/browsers/LibraryBrowserWindow.h"

#include <cstdint>

class CJHeader;

// The "Asset Dependency Browser": for the element chosen in the library list, every library element that refers to
// it (the referrers, above) and every library element it refers to (the references, below). A double click on a
// result row makes that element the chosen one; a click on a column title sorts the rows by that column.
class CAssetDependencyBrowserWindow : public CLibraryBrowserWindow {
public:
    explicit CAssetDependencyBrowserWindow(CJWindow* parent);
    ~CAssetDependencyBrowserWindow() override;

    // Chooses the library (registry index) and in it the element, and searches for it.
    void SetTarget(int32_t library, int32_t element);

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    bool OnKey(int32_t key) override;

    CJHeader* GetReferrersHeader() const { return m_ReferrersHeader; }
    CJListBox* GetReferrersList() const { return m_ReferrersList; }
    CJHeader* GetReferencesHeader() const { return m_ReferencesHeader; }
    CJListBox* GetReferencesList() const { return m_ReferencesList; }
    const CAssetDependencyFinder& GetReferrers() const { return m_Referrers; }
    const CAssetForwardDependencyFinder& GetReferences() const { return m_References; }

private:
    CJHeader* AddResultHeader(CJWindow* below);
    CJListBox* AddResultList(CJHeader& header, CDynamicList& rows);
    void OnElementChosen() override;
    void LayOut() override;
    // Makes the result of the list's chosen row the chosen element; nothing for a row without a result.
    void FollowResult(CJListBox& list, CAssetDependencyRows& results);

    CAssetDependencyFinder m_Referrers;
    CAssetForwardDependencyFinder m_References;
    CJHeader* m_ReferrersHeader = nullptr;
    CJListBox* m_ReferrersList = nullptr;
    CJHeader* m_ReferencesHeader = nullptr;
    CJListBox* m_ReferencesList = nullptr;
    int32_t m_ButtonRowOffset = 0;
    int32_t m_ListBottomOffset = 0;
};
