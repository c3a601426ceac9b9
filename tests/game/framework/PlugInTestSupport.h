#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <string>
#include <vector>

class CObject;

// The text form of an object as the writer makes it, and an object read back from such text (null on failure).
std::string WritePlugInTestText(CObject& object);
CObject* ReadPlugInTestText(const std::string& text);

// A leaf plug-in that writes every call it gets into a shared log as "<Label>:<call>", reports done from its
// "Done After"-th update of each run on (0: never), and takes events or messages when told to.
class CSpritePlugInTestStep : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInTestStep)

public:
    CSpritePlugInTestStep() { ConstructMembers(); }
    explicit CSpritePlugInTestStep(const char* label, int32_t doneAfter = 0) : CSpritePlugInTestStep()
    {
        m_Label = label;
        m_DoneAfter = doneAfter;
    }
    ~CSpritePlugInTestStep() override { DestroyMembers(); }

    void OnMessage(CMessage& message) override;
    void Update(CPlugInUpdateInfo& info) override;
    void Start(const CPlugInStartContext& context) override;
    void OnEvent(CPlugInEvent& event) override;
    void OnPreDraw(const CPlugInDrawInfo& info) override;
    void OnDrawBegin(const CPlugInDrawInfo& info) override;
    void OnDrawEnd(const CPlugInDrawInfo& info) override;
    void OnPostDraw(const CPlugInDrawInfo& info) override;
    void OnDrawDeferred(const CPlugInDrawInfo& info) override;
    float FilterValue(float value, int32_t extra) override;

    CJString m_Label;
    int32_t m_DoneAfter = 0;
    bool m_TakesEvents = false;
    bool m_HandlesMessages = false;
    // Not saved: updates since the last Start, and the type name of the last message heard.
    int32_t m_UpdatesSinceStart = 0;
    std::string m_LastMessage;
};

// The shared log; tests clear it first.
std::vector<std::string>& PlugInTestLog();
// The log as one text, entries separated by blanks.
std::string PlugInTestLogText();
