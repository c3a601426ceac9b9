// The start-up registration: every class the source implements is registered, and every concrete class stands alone
// in both object forms, as content that names it by class needs.
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/classes/Translator.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/forms/ObjectFile.h"
#include "object/streams/ObjectStream.h"
#include "shell/GameBase.h"
#include "game/framework/Game.h"
#include "host/start/AllClasses.h"

#include "support/SampleContentFolder.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// The folders of the engine and the game; tests, benchmarks and tools define classes of their own.
const char* const kEngineFolders[] = {"core", "object", "graphics", "text", "sound", "ui", "shell", "game", "editor",
                                      "host"};

// The source without its comments and macro definitions, whose parameter names would read as class names.
std::string CodeOf(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::string code;
    std::string line;
    bool inDefinition = false;
    while (std::getline(file, line)) {
        const bool continued = !line.empty() && line.back() == '\\';
        const size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 7, "#define") == 0)
            inDefinition = true;
        if (!inDefinition) {
            const size_t comment = line.find("//");
            code += line.substr(0, comment);
            code += '\n';
        }
        if (!continued)
            inDefinition = false;
    }
    return code;
}

// Each class the engine's source implements, with the file that implements it: through the class macros, or a getter
// of its record written out.
std::map<std::string, std::string> ImplementedClasses()
{
    const std::regex macro(R"(TATTERLY_IMPLEMENT_\w+\(\s*(\w+))");
    const std::regex getter(R"(CClassInfo\s*\*\s*(\w+)::SGetClassInfo\(\)\s*\{)");
    std::map<std::string, std::string> classes;
    for (const char* const folder : kEngineFolders) {
        const std::filesystem::path root = SourcePath(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            const std::string code = CodeOf(entry.path());
            for (const std::regex* const pattern : {&macro, &getter})
                for (std::sregex_iterator it(code.begin(), code.end(), *pattern), end; it != end; ++it)
                    classes.emplace((*it)[1].str(), entry.path().lexically_relative(SourcePath(".")).string());
        }
    }
    return classes;
}

std::vector<CClassInfo*> RegisteredClasses()
{
    const CClassInfoList& list = GetClassInfoList();
    std::vector<CClassInfo*> records;
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        records.push_back(list.GetAt(static_cast<int32_t>(i)));
    return records;
}

std::vector<CTranslator*> RegisteredTranslators()
{
    std::vector<CTranslator*> translators;
    for (CTranslator* translator = GetTranslatorList(); translator; translator = translator->GetNext())
        translators.push_back(translator);
    return translators;
}

// The text form with its class line, as object files hold it.
std::string WriteText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = object.WriteToMemory(size);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), size) : std::string();
}

std::string WriteBinary(CObject& object)
{
    CObjectStream stream;
    const bool tracked = object.UsesReferenceTable();
    EXPECT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, !tracked));
    object.WriteBin(stream);
    stream.FinishReferences();
    uint32_t size = 0;
    const std::unique_ptr<CFileBuf> buffer = stream.DetachBuffer();
    const std::unique_ptr<uint8_t[]> bytes = buffer ? buffer->DetachData(&size) : nullptr;
    return bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), size) : std::string();
}

bool ReadBinary(CObject& object, const std::string& bytes)
{
    CObjectStream stream;
    auto memory = std::make_unique<CMemFileBuf>(bytes.data(), static_cast<uint32_t>(bytes.size()));
    EXPECT_TRUE(stream.OpenMemory(std::move(memory), kOpenRead, !object.UsesReferenceTable()));
    return object.ReadBin(stream);
}

// The game started over a copy of the sample content, so that every list the defaults of a class name is open, as
// it is when content is read.
class StartedGame {
public:
    StartedGame() { (new CGame())->Init(nullptr); }
    ~StartedGame() { DeleteGameBase(); }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

private:
    SampleContentFolder m_Folder;
};

} // namespace

TEST(AllClasses, RegisterEveryClassTheSourceImplementsAndRegisteringAgainChangesNothing)
{
    const std::map<std::string, std::string> implemented = ImplementedClasses();
    for (const char* const known : {"CObject", "CFrameInterface", "CExpressionIfLessThan", "CStats"})
        ASSERT_TRUE(implemented.count(known)) << "the scan of the source misses " << known;

    const std::vector<CClassInfo*> classesBefore = RegisteredClasses();
    const std::vector<CTranslator*> translatorsBefore = RegisteredTranslators();
    const uint32_t dynamicPropertiesBefore = GetGlobalDynamicPropertyRegistry().GetCount();
    RegisterAllClasses();
    EXPECT_EQ(RegisteredClasses(), classesBefore);
    EXPECT_EQ(RegisteredTranslators(), translatorsBefore);
    EXPECT_EQ(GetGlobalDynamicPropertyRegistry().GetCount(), dynamicPropertiesBefore);

    std::string missing;
    for (const auto& [name, file] : implemented) {
        const CClassInfo* const record = GetClassInfoList().Find(name.c_str());
        if (!record || std::strcmp(record->GetName(), name.c_str()) != 0)
            missing += "  " + name + " (" + file + ")\n";
    }
    EXPECT_TRUE(missing.empty()) << "implemented but in no registration list:\n" << missing;
}

namespace {

void CheckEveryConcreteClass()
{
    const StartedGame game;
    for (const CClassInfo* const record : RegisteredClasses()) {
        const std::string name = record->GetName();
        if (record->IsAbstract())
            continue;
        SCOPED_TRACE(name);
        const std::unique_ptr<CObject> object(GetClassInfoList().CreateObject(name.c_str(), 0, -1, false));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetClassInfo(), record);
        object->ResetToDefaults();

        const std::string text = WriteText(*object);
        const std::unique_ptr<CObject> fromText(ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size())));
        ASSERT_NE(fromText, nullptr) << text;
        EXPECT_EQ(fromText->GetClassInfo(), record);
        EXPECT_EQ(WriteText(*fromText), text);
        EXPECT_TRUE(fromText->IsEqual(*object)) << text;

        const std::string binary = WriteBinary(*object);
        const std::unique_ptr<CObject> fromBinary(GetClassInfoList().CreateObject(name.c_str(), 0, -1, false));
        ASSERT_NE(fromBinary, nullptr);
        fromBinary->ResetToDefaults();
        ASSERT_TRUE(ReadBinary(*fromBinary, binary));
        EXPECT_EQ(WriteBinary(*fromBinary), binary);
        EXPECT_TRUE(fromBinary->IsEqual(*object));
    }
}

} // namespace

// In a fork of its own: the game it starts leaves its lists opened on a folder that goes and its timers running,
// which the games that later tests start in forks of this process must not inherit.
TEST(AllClasses, EachConcreteClassIsCreatedByNameAndSurvivesTheTextAndBinaryForms)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            CheckEveryConcreteClass();
            std::fflush(stdout);
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}
