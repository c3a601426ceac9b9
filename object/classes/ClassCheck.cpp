#include "object/classes/ClassCheck.h"

#include "core/files/CurrentObjectFile.h"
#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"
#include "object/streams/ObjectStream.h"

bool CheckClassForProperty(const CJString& name, const CClassInfo* found, const CClassInfo& required,
                           const CProperty& property, bool mustCreate, bool exactClass, CObjectStream* stream)
{
    // Only a report quotes the names: the file name is joined from its parts when asked for, which every nested
    // object read passing through here must not pay for.
    const auto eightBitName = [&name] { return name.GetEightBitForm(); };
    const auto fileName = [] { return GetCurrentObjectFileName().GetEightBitForm(); };
    CJString report;
    if (!found) {
        if (stream && stream->IsQuiet() && !stream->ReadsWhatItCan()) {
            stream->SetErrorText(CJString("Tried to use an unknown class ", eightBitName().GetText()));
            return false;
        }
        report.Format("Tried to use an unknown class \"%s\" for a \"%s\" (%s). Last file opened = \"%s\"",
                      eightBitName().GetText(), property.GetName(), required.GetName(), fileName().GetText());
    } else if (exactClass ? found != &required : !found->IsDerivedFrom(&required)) {
        report.Format("Tried to use a %s for a %s when a %s is expected. Last file opened = \"%s\"",
                      found->GetName(), property.GetName(), required.GetName(), fileName().GetText());
    } else if (mustCreate && found->IsAbstract()) {
        report.Format("Tried to use the abstract class \"%s\" for a \"%s\" (%s). Last file opened = \"%s\"",
                      found->GetName(), property.GetName(), required.GetName(), fileName().GetText());
    } else {
        return true;
    }
    if (!stream)
        return false;
    // The caller makes what it can of it, or goes on without it.
    if (stream->ReadsWhatItCan()) {
        if (found)
            stream->NoteLeftOut(CObjectStream::ELeftOut::ClassThatDoesNotFit, CJString(found->GetName()));
        else
            stream->NoteLeftOut(CObjectStream::ELeftOut::UnknownClass, name);
        return false;
    }
    // Text from outside the content (the clipboard) must not end the program.
    if (stream->IsQuiet()) {
        stream->SetErrorText(report);
        return false;
    }
    ExitWithFatalError("Invalid class type", report);
}
