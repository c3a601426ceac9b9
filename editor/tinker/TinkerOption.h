#pragma once

#include "core/strings/JString.h"

#include <cstdint>
#include <vector>

class CJWindow;

// A named developer switch that engine code tests directly. Each option joins the process-wide list as it is built
// (options are static objects, so the list is full before the game runs) and leaves it when destroyed; the tinker
// window lists them by category.
class CTinkerOption {
public:
    CTinkerOption();
    CTinkerOption(const CTinkerOption&) = delete;
    CTinkerOption& operator=(const CTinkerOption&) = delete;
    virtual ~CTinkerOption();

    // Makes the option's control as a child of `parent`, below the previous child.
    virtual void CreateControl(CJWindow* parent) = 0;
    // Reads the value from the game's settings.
    virtual void Load() = 0;
    // A control of the parent reports a toolkit code; true when it was the option's own.
    virtual bool OnControlCommand(CJWindow* window, int32_t code) = 0;
    virtual const char* GetName() const = 0;
    virtual const char* GetDescription() const { return ""; }
    virtual CJString GetValueText() const { return CJString(); }

    const CJString& GetCategory() const { return m_Category; }

protected:
    void SetCategory(const char* category) { m_Category = category; }

private:
    CJString m_Category = "Default";
};

// The registered options, in the order they were built.
const std::vector<CTinkerOption*>& GetTinkerOptions();
