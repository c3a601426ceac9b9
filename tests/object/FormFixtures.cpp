/*
 * Holds the text bodies that the object-form tests share, and turns them into live objects.
 * ReadObject wraps a body in its class name and braces and passes it to ReadText, while CreateLike
 * makes another object of the same class through the registry.
 */
#include "FormFixtures.h"
#include "TextSupport.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"

#include <gtest/gtest.h>

// Values are picked against the registered defaults: Int is -17 where the default is 5, and Bit
// Three is 0 where it is true. An empty body sets nothing.
const FormCase kFormCases[] = {
    {"CTestAllKinds",
     "Int=-17\r\nLong=-2147483648\r\nUint=Unlimited\r\nUint With Units=4000000000\r\nFraction=0.1\r\n"
     "Free=-1234.5\r\nFlag=1\r\nBit One=1\r\nBit Three=0\r\nPoint=-3,12\r\nFPoint=0.25,1000000000\r\n"
     "Text=  padded  \r\nNotes=multi-line\r\n{\r\nfirst\n\tsecond\r\n}\r\nTitle=Hat Stand\r\n"
     "Numbers=Array\r\n{\r\nItem Count=2\r\nNumber=4\r\nNumber=-9\r\n}\r\n"
     "Words=Array\r\n{\r\nWord=one\r\nWord=\r\nWord=three\r\n}\r\n"
     "Shades=Array\r\n{\r\nGreen=0.125\r\nBlue=1\r\n}\r\nComment=made by hand\r\n"},
    {"CTestAllKinds", ""},
    {"CTestHolder",
     "Child=CTestDerived\r\n{\r\nCount=3\r\nName=kid\r\nSpeed=0.75\r\n}\r\nOptions=\r\n"
     "Inner=CTestHolder\r\n{\r\nAnything=CTestOther\r\n{\r\nOpen=0\r\nComment=deep\r\n}\r\nLabel=inner\r\n}\r\n"
     "Label=top\r\n"},
    {"CTestOwner", "Part=CTestBase\r\n{\r\nCount=4\r\nName=part\r\n}\r\nKind=CTestOther\r\nMaybe=\r\n"},
    {"CTestChooser", "Font=Bold 14\r\nSound=Plain White 12\r\nState=Moving Back\r\nMood Font=Plain Black 10\r\n"},
    {"CTestEmpty", ""},
};
// The header declares the array without a size, so its users need this count.
const int kFormCaseCount = static_cast<int>(sizeof kFormCases / sizeof kFormCases[0]);

std::unique_ptr<CObject> ReadObject(const char* className, const std::string& body)
{
    // The closing brace follows the body directly, so a body that isn't empty must end with its
    // own line break.
    std::unique_ptr<CObject> object(ReadText(std::string(className) + "\r\n{\r\n" + body + "}\r\n"));
    EXPECT_NE(object, nullptr) << className << "\n" << body;
    return object;
}

std::unique_ptr<CObject> CreateLike(const CObject& like)
{
    return std::unique_ptr<CObject>(GetClassInfoList().CreateObject(like.GetClassInfo()->GetName(), 0, -1, false));
}
