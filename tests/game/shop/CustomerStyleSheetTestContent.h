#pragma once

#include "graphics/frames/ResourceFolderTest.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "object/libraries/GeneralObjectArray.h"
#include "object/properties/Property.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/audio/AudioList.h"
#include "sound/SoundList.h"
#include "game/shop/backgrounds/BackgroundStyleSheet.h"
#include "game/shop/goods/Item.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// A data root with the content that customer style sheets and the customer options name: a placeholder sequence
// that lists first, the heart sequences, a 4 x 3 red head, the audio objects "Customer Mad Flashing" and "Grunt"
// after the no-audio entry, the balloon layouts, the backgrounds "Shop Floor" and "Street" and the items "Hat" and
// "Wig" after the no-item entry. The libraries are opened on it and emptied afterwards.
class CustomerContentTest : public ResourceFolderTest {
protected:
    CustomerContentTest()
    {
        for (const char* sequence : {"!None", "Heart Full", "Heart Empty", "Heart Empty Warning", "Sparkle"})
            Write(std::string("Resources/-") + sequence + ".TGA", MakeSolidTga(2, 2, 0xFFFFFFFF));
        Write("Resources/-Head.TGA", MakeSolidTga(4, 3, 0xFFFF0000));
        for (const char* audio : {"!None", "Customer Mad Flashing", "Grunt"})
            Write(std::string("Resources/") + audio + ".Audio.txt", "CAudioRandomFromSet\r\n{\r\n}\r\n");
        for (const char* layout : {"!None", "Move In Baloon", "Big Balloon"})
            Write(std::string("Resources/") + layout + ".FOO", "CFrameOverlayOptions\r\n{\r\n}\r\n");
        for (const char* background : {"Shop Floor", "Street"})
            Write(std::string("Resources/") + background + ".Background.txt", "CBackgroundStyleSheet\r\n{\r\n}\r\n");
        for (const char* item : {"!None", "Hat", "Wig"})
            Write(std::string("Resources/") + item + ".Item.txt", "CItem\r\n{\r\n}\r\n");
        GetSequenceList().Open(nullptr, "Resources", 0);
        GetAudioList()->Open(nullptr, "Resources", 0);
        GetFrameOverlayOptionsList().Open(nullptr, "Resources", 0);
        GetBackgroundStyleSheetArray()->Open(nullptr, "Resources", 0);
        GetItemArray()->Open(nullptr, "Resources", 0);
    }
    ~CustomerContentTest() override
    {
        GetItemArray()->ClearEntries();
        GetBackgroundStyleSheetArray()->ClearEntries();
        GetFrameOverlayOptionsList().ClearEntries();
        GetAudioList()->ClearEntries();
        GetSequenceList().ClearEntries();
    }

    static int32_t Sequence(const char* name) { return GetSequenceList().Find(name, -1); }
    static int32_t Audio(const char* name) { return GetAudioList()->Find(name, -1); }
    static int32_t Item(const char* name) { return GetItemArray()->Find(name, -1); }

    // The value of the property (by its display name, category included) as its file line holds it; the test fails
    // when the class has no such property.
    static std::string PropertyText(const CObject& object, const std::string& displayName)
    {
        const std::string name = displayName.substr(displayName.find('/') + 1);
        const CProperty* const property = object.GetClassInfo()->FindProperty(name.c_str());
        if (!property) {
            ADD_FAILURE() << "no property " << name;
            return {};
        }
        CJString text;
        property->ToText(&object, text);
        return text.GetText();
    }

    // Numbers compare as the floats they stand for (files hold floats with twelve digits); other texts exactly.
    static void ExpectValueText(const std::string& actual, const std::string& expected, const char* displayName)
    {
        char* actualEnd = nullptr;
        char* expectedEnd = nullptr;
        const float actualValue = std::strtof(actual.c_str(), &actualEnd);
        const float expectedValue = std::strtof(expected.c_str(), &expectedEnd);
        if (!actual.empty() && !*actualEnd && !expected.empty() && !*expectedEnd)
            EXPECT_FLOAT_EQ(actualValue, expectedValue) << displayName;
        else
            EXPECT_EQ(actual, expected) << displayName;
    }

    // The object read back from its own text form.
    static std::unique_ptr<CObject> RoundTrip(CObject& object)
    {
        uint32_t size = 0;
        const std::unique_ptr<uint8_t[]> bytes = object.WriteToMemory(size);
        return std::unique_ptr<CObject>(ReadObjectFromMemory(reinterpret_cast<const char*>(bytes.get()), size));
    }
};
