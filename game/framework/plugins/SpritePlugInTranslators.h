#pragma once

#include "core/strings/JString.h"
#include "object/classes/Translator.h"

// The editor's converter that puts any plug-in into a new container as its only child. Its menu text names the
// plug-in: "Sequence(%s, ...)" with the class name without its "C" and without every "SpritePlugin".
class CWrapPlugInTranslator : public CTranslator {
public:
    // `menuFormat` holds one "%s"; with `wrapsItsOwnClass` the translator also offers to wrap a plug-in of exactly
    // the container's class (a sequence may sit inside a sequence; a plain simultaneous set in another is pointless).
    CWrapPlugInTranslator(const char* menuFormat, ClassGetter containerClass, bool wrapsItsOwnClass);

    const char* CanTranslate(CObject* object, CClassInfo** target) override;
    // A new container, reset to its defaults, that owns the plug-in as its one child; null (the plug-in kept) when
    // the container cannot be made.
    CObject* Translate(CObject* object) override;

private:
    const char* m_MenuFormat;
    bool m_WrapsItsOwnClass;
    // The text CanTranslate answered last; it lives until the next call.
    CJString m_MenuText;
};

// Registers the object editor's converters between containers and the wrapping translators.
void RegisterSpritePlugInTranslators();
