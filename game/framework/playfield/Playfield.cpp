/*
 * Runs a scene as an ordered list of layers: updating and drawing walk it from index 0 up, while
 * messages walk it from the end down, so the layer drawn last hears first. These loops use each
 * slot without a null check, which holds because AfterRead drops empty slots and AppendLayer
 * refuses null. Sprite searches by name or reference share one walk, FindSpriteIf, and differ only
 * in the test they hand it. Layer names matter beyond display, being the key for finding layers
 * and for the editor's saved flags.
 */
#include "game/framework/playfield/Playfield.h"

#include "core/services/DataProblemReports.h"
#include "core/settings/IniSection.h"
#include "object/history/EditHistory.h"
#include "object/properties/ObjectProperty.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "ui/JWindowDefaults.h"
#include "game/framework/playfield/LotPlayfieldLayer.h"
#include "game/framework/services/IllegalMovesService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

namespace {

constexpr const char* kVisibleLayersSection = "Editor Visible Layers";
constexpr const char* kSelectableLayersSection = "Editor Selectable Layers";

void RegisterPlayfieldProperties(CClassInfo* classInfo)
{
    auto* const layer = new CPObjectProperty("Layers", 0, static_cast<int32_t>(sizeof(CPlayfieldLayer*)),
                                             CPlayfieldLayer::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    // Every slot holds a layer (the update, draw and message loops rely on it): the editor offers no way to empty
    // one; a slot goes away as a whole through the array's own rows.
    layer->SetEditorOption1(false);
    classInfo->AddProperty(new CPropertyArrayProperty("Layers List", TATTERLY_MEMBER(CPlayfield, m_Layers),
                                                      "m_Layers", true, layer, kPropertyListed));
    classInfo->AddProperty(new CObjectProperty("MapGrid", TATTERLY_MEMBER(CPlayfield, m_MapGrid), kPropertyHidden));
}

// Finds the array property registered above by its text, so both places must spell the name alike,
// and the cast relies on that entry being a CPropertyArrayProperty.
const CPropertyArrayProperty& LayersProperty()
{
    return *static_cast<const CPropertyArrayProperty*>(CPlayfield::SGetClassInfo()->FindProperty("Layers List"));
}

const char* EditorSettingsFile()
{
    return GetJWindowDefaults().m_EditorSettingsFile.GetText();
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPlayfield, CObject, 1.0f, &RegisterPlayfieldProperties)

CPlayfield::CPlayfield()
{
    ConstructMembers();
}

CPlayfield::~CPlayfield()
{
    // Blits still waiting are deleted before DestroyMembers runs, not after it as the vector's own
    // destructor would do.
    m_DeferredBlits.clear();
    DestroyMembers();
}

CEditHistory& CPlayfield::GetEditHistory()
{
    if (!m_EditHistory)
        m_EditHistory = std::make_unique<CEditHistory>();
    return *m_EditHistory;
}

void CPlayfield::AfterRead(CGenericTypedCObjectPointer* handle)
{
    CObject::AfterRead(handle);
    // An entry that named no layer is dropped, so that every slot holds one.
    int32_t kept = 0;
    // Compacts in place and keeps the order: slots A, null, B become A, B with a count of 2. The
    // write index never passes the read index, so no slot is overwritten before it is read.
    for (int32_t i = 0; i < m_Layers.m_Count; ++i)
        if (m_Layers.m_Items[i])
            m_Layers.m_Items[kept++] = m_Layers.m_Items[i];
    m_Layers.m_Count = kept;
}

void CPlayfield::Update(float dt)
{
    // The count is read again on every pass, so a layer appended during an update is itself
    // updated in the same step.
    for (int32_t i = 0; i < m_Layers.GetCount(); ++i)
        m_Layers[i]->Update(dt);
    GetIllegalMovesService().Get().Update(dt);
}

void CPlayfield::Draw(CFrameInterface& frame)
{
    for (int32_t i = 0; i < m_Layers.GetCount(); ++i)
        if (m_Layers[i]->IsVisible())
            m_Layers[i]->Draw(frame);
    // A second walk over all layers, not a second call in the first one, so that a deferred image
    // of the bottom layer still covers the ordinary drawing of the top layer.
    for (int32_t i = 0; i < m_Layers.GetCount(); ++i)
        if (m_Layers[i]->IsVisible())
            m_Layers[i]->DrawDeferred(frame);
    // Comes last, so blits queued by the layers during the two walks are drawn in this same frame.
    DrawDeferredBlits(frame);
}

void CPlayfield::BroadcastMessage(CMessage& message)
{
    // For example, if the handler in layer 4 of 5 leaves two layers, indexes 3 and 2 are skipped
    // and the walk goes on at 1.
    for (int32_t i = m_Layers.GetCount() - 1; i >= 0; --i) {
        // A sprite that hears the message may remove layers.
        if (i >= m_Layers.GetCount())
            continue;
        if (m_Layers[i]->IsVisible())
            m_Layers[i]->OnMessage(message);
    }
}

CPlayfieldLayer* CPlayfield::GetLayer(int32_t index) const
{
    return index >= 0 && index < m_Layers.GetCount() ? m_Layers[index] : nullptr;
}

CPlayfieldLayer* CPlayfield::FindLayer(const char* name) const
{
    if (!name)
        return nullptr;
    for (int32_t i = 0; i < m_Layers.GetCount(); ++i)
        if (m_Layers[i]->GetName().CompareNoCase(name) == 0)
            return m_Layers[i];
    return nullptr;
}

CPlayfieldLayer* CPlayfield::GetOrCreateLayer(const char* name)
{
    // A null name finds nothing in FindLayer, so each call with null appends one more layer.
    if (CPlayfieldLayer* const found = FindLayer(name))
        return found;
    auto* const layer = new CPlayfieldLayer;
    // Comes before the name is set, since a later reset could undo it.
    layer->ResetToDefaults();
    layer->SetName(CJString(name ? name : ""));
    AppendLayer(layer);
    return layer;
}

void CPlayfield::AppendLayer(CPlayfieldLayer* layer)
{
    if (!layer)
        return;
    // The old count is the index of the new slot: with 3 layers the array grows to 4 and the layer
    // goes into slot 3. The slot must be filled before anything walks the layers.
    const int32_t count = m_Layers.GetCount();
    LayersProperty().SetCount(this, count + 1);
    m_Layers[count] = layer;
}

CPlayfieldLayer* CPlayfield::GetTopEditableLayer() const
{
    for (int32_t i = m_Layers.GetCount() - 1; i >= 0; --i)
        if (m_Layers[i]->IsVisible() && m_Layers[i]->IsSelectable())
            return m_Layers[i];
    return nullptr;
}

CPlayfieldLayer* CPlayfield::FindLayerOfSprite(const CSprite* sprite) const
{
    for (int32_t i = 0; i < m_Layers.GetCount(); ++i)
        if (m_Layers[i]->Contains(sprite))
            return m_Layers[i];
    return nullptr;
}

void CPlayfield::AddSpriteToLayer(CSprite* sprite, const char* layerName)
{
    // The test comes first, so that a null sprite does not create a missing layer.
    if (sprite)
        GetOrCreateLayer(layerName)->GetSprites().Append(sprite);
}

void CPlayfield::AddSpriteToLayerFront(CSprite* sprite, const char* layerName)
{
    if (sprite)
        GetOrCreateLayer(layerName)->GetSprites().InsertFront(sprite);
}

void CPlayfield::AdoptSpriteAtFront(std::unique_ptr<CSprite> sprite, const char* layerName)
{
    // Ownership is given up with the call; a pointer that kept it would delete the sprite while
    // the layer still listed it.
    AddSpriteToLayerFront(sprite.release(), layerName);
}

CSprite* CPlayfield::FindSpriteByName(const char* name) const
{
    if (!name || !*name)
        return nullptr;
    CSprite* const sprite =
        FindSpriteIf([name](const CSprite& candidate) {
            return candidate.GetScriptingName().CompareNoCase(name) == 0;
        });
    // Only the lookup by name sets the owner; the lookups by reference hand out the sprite with
    // its AI as it stands.
    if (sprite && sprite->GetAI())
        sprite->GetAI()->SetOwner(sprite);
    return sprite;
}

CSprite* CPlayfield::FindSpriteByReference(const CScriptReferenceToTarget& reference) const
{
    if (reference.IsEmpty())
        return nullptr;
    return FindSpriteIf([&reference](const CSprite& sprite) { return reference.Matches(&sprite); });
}

void CPlayfield::FindSpritesByReference(const CScriptReferenceToTarget& reference, CSpriteList& out,
                                        EMatch match) const
{
    if (reference.IsEmpty())
        return;
    // Uses the search as a plain loop: answering false after a match keeps it going, so kEvery
    // collects all matches, while kFirst answers true and stops it. The sprite it returns is
    // ignored, as the list already holds the result.
    FindSpriteIf([&reference, &out, match](CSprite& sprite) {
        if (!reference.Matches(&sprite))
            return false;
        out.Append(&sprite);
        return match == EMatch::kFirst;
    });
}

bool CPlayfield::ResolvePosition(const CScriptReferenceToTarget& reference, CFPoint& point,
                                 const CSprite* contextSprite) const
{
    if (const CSprite* const sprite = FindSpriteByReference(reference)) {
        point = sprite->GetPosition();
        return true;
    }
    if (contextSprite && reference.IsThisInAnyCase()) {
        point = contextSprite->GetPosition();
        return true;
    }
    return false;
}

void CPlayfield::QueueDeferredBlit(CBlitXParams* blit)
{
    // Null is turned away here because DrawDeferredBlits dereferences every entry.
    if (blit)
        m_DeferredBlits.emplace_back(blit);
}

void CPlayfield::DrawDeferredBlits(CFrameInterface& frame)
{
    // Taken out first: a blit queued while these render waits for the next draw.
    std::vector<std::unique_ptr<CBlitXParams>> blits;
    // The swap also protects the loop, since appending to a vector while walking it could move its
    // storage. The local vector now owns the blits and deletes them on return.
    blits.swap(m_DeferredBlits);
    for (const std::unique_ptr<CBlitXParams>& blit : blits)
        frame.Render(*blit);
}

void CPlayfield::SaveEditorLayerFlags()
{
    const char* const file = EditorSettingsFile();
    for (int32_t i = 0; i < m_Layers.GetCount(); ++i) {
        CPlayfieldLayer& layer = *m_Layers[i];
        const char* const key = layer.GetName().GetText();
        // The first failed write skips the second, so a layer gives one report at most. Layers of
        // the same name share their entries, and the one with the higher index is written last.
        if (!WriteIniInt(file, kVisibleLayersSection, key, layer.IsVisible() ? 1 : 0) ||
            !WriteIniInt(file, kSelectableLayersSection, key, layer.IsSelectable() ? 1 : 0))
            ReportSaveFailureOf("the editor's flags of the layer", key);
        // Must follow the writes, which read these same flags; it happens even when a write
        // failed.
        layer.SetVisible(true);
        layer.SetSelectable(true);
    }
}

void CPlayfield::LoadEditorLayerFlags()
{
    const char* const file = EditorSettingsFile();
    for (int32_t i = 0; i < m_Layers.GetCount(); ++i) {
        CPlayfieldLayer& layer = *m_Layers[i];
        const char* const key = layer.GetName().GetText();
        // Only the shop floor is editable until the designer says otherwise.
        const bool selectableByDefault = layer.IsKindOf(CLotPlayfieldLayer::SGetClassInfo());
        // A layer without a saved entry comes out visible, and any number other than 0 counts as
        // set.
        layer.SetVisible(GetIniInt(file, kVisibleLayersSection, key, 1) != 0);
        layer.SetSelectable(GetIniInt(file, kSelectableLayersSection, key, selectableByDefault ? 1 : 0) != 0);
    }
}
