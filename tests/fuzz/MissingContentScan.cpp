#include "MissingContentScan.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/lists/VirtualArray.h"
#include "core/memory/CompressedBlock.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/ListPropertyABC.h"
#include "object/properties/PropertyArrayProperty.h"
#include "platform/window/MessageBox.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Present in the sanitizer builds, whose fuzzer takes a sanitizer report for a fault of the input it runs.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

// The list choice under a property (itself or an array's element) whose reset looks up a default entry by name,
// which the list may lack; null for any other property.
const CListPropertyABC* ChoiceWithNamedDefault(const CProperty* property)
{
    if (const auto* const array = dynamic_cast<const CPropertyArrayProperty*>(property))
        return ChoiceWithNamedDefault(array->GetElementProperty());
    const auto* const choice = dynamic_cast<const CListPropertyABC*>(property);
    if (!choice || !choice->GetDefaultName() || choice->GetUseDefaultWhenMissing())
        return nullptr;
    return choice;
}

bool DefaultIsMissing(const CListPropertyABC& choice)
{
    const CVirtualArray* const list = choice.GetList(nullptr);
    return list && list->Find(choice.GetDefaultName(), -1) < 0;
}

// Every property of a registered class or of the dynamic registry that names a default entry. The classes and their
// properties are looked through again only when something was registered since, not at every input.
struct NamedDefault {
    const CClassInfo* classInfo;   // null for a dynamic property
    const CProperty* property;
    const CListPropertyABC* choice;
};

size_t CountRegistered()
{
    const CClassInfoList& list = GetClassInfoList();
    size_t count = GetGlobalDynamicPropertyRegistry().GetCount();
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        count += static_cast<size_t>(list.GetAt(static_cast<int32_t>(i))->GetPropertyCount()) + 1;
    return count;
}

const std::vector<NamedDefault>& GetNamedDefaults()
{
    static std::vector<NamedDefault> found;
    static size_t registered = SIZE_MAX;
    const size_t now = CountRegistered();
    if (now == registered)
        return found;
    registered = now;
    found.clear();
    const CClassInfoList& list = GetClassInfoList();
    for (uint32_t i = 0; i < list.GetCount(); ++i) {
        const CClassInfo* const classInfo = list.GetAt(static_cast<int32_t>(i));
        for (int32_t p = 0; p < classInfo->GetPropertyCount(); ++p)
            if (const CListPropertyABC* const choice = ChoiceWithNamedDefault(classInfo->GetProperty(p)))
                found.push_back({classInfo, classInfo->GetProperty(p), choice});
    }
    const CDynamicPropertyRegistry& registry = GetGlobalDynamicPropertyRegistry();
    for (uint32_t i = 0; i < registry.GetCount(); ++i) {
        const CProperty* const property = registry.GetProperty(static_cast<int32_t>(i));
        if (const CListPropertyABC* const choice = ChoiceWithNamedDefault(property))
            found.push_back({nullptr, property, choice});
    }
    return found;
}

// Makes the class once, quietly, in a child process, and answers the child's process id (-1 when it could not start).
pid_t StartMakingInAChild(CClassInfo* classInfo)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    // The child ends at once, however its class fails: a fatal report ends it before the exit handlers run, a crash
    // by the system's default, so that no fuzzer's handler in it takes the failure for a fault of the input the parent
    // is running.
    platform::SetMessageBoxAnswerer(
        [](const std::string&, const std::string&, platform::MessageBoxButtons) -> platform::MessageBoxAnswer {
            _exit(1);
        });
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(nullptr);
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE})
        std::signal(signal, SIG_DFL);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    delete classInfo->Create(0, -1);
    _exit(0);
}

// The classes whose making alone ends the process here: a constructor that asks for a game object (the rules, say)
// the fuzz process has no content for. Each class is made once in a child process of its own, several children at a
// time: one after another they took longer than the fuzzer gives an input, and the first input took the blame.
const std::vector<const CClassInfo*>& GetClassesMadeOnlyWithContent()
{
    static const std::vector<const CClassInfo*> found = [] {
        constexpr size_t kChildrenAtOnce = 8;
        const CClassInfoList& list = GetClassInfoList();
        std::vector<const CClassInfo*> classes;
        std::vector<std::pair<pid_t, CClassInfo*>> batch;
        const auto waitForTheBatch = [&batch, &classes] {
            for (const auto& [child, classInfo] : batch) {
                int status = 0;
                if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
                    WEXITSTATUS(status) != 0)
                    classes.push_back(classInfo);
            }
            batch.clear();
        };
        for (uint32_t i = 0; i < list.GetCount(); ++i) {
            CClassInfo* const classInfo = list.GetAt(static_cast<int32_t>(i));
            if (classInfo->IsAbstract())
                continue;
            batch.emplace_back(StartMakingInAChild(classInfo), classInfo);
            if (batch.size() == kChildrenAtOnce)
                waitForTheBatch();
        }
        waitForTheBatch();
        return classes;
    }();
    return found;
}

// The classes and dynamic properties whose defaults are missing now. Asked at every input, since a target may open
// content of its own for a while; only the lists are searched then.
struct MissingDefaults {
    MissingDefaults() : classes(GetClassesMadeOnlyWithContent())
    {
        for (const NamedDefault& named : GetNamedDefaults()) {
            if (!DefaultIsMissing(*named.choice))
                continue;
            if (named.classInfo) {
                if (classes.empty() || classes.back() != named.classInfo)
                    classes.push_back(named.classInfo);
                continue;
            }
            // Each as the text form may write it.
            for (const CJString* name : {&named.property->GetNameString(), &named.property->GetAlternateName()})
                if (name->IsNotEmpty())
                    dynamicNames.emplace_back(name->GetEightBitForm().GetText());
        }
    }

    std::vector<const CClassInfo*> classes;
    std::vector<std::string> dynamicNames;
};

bool IsNameOf(const CJString& name, const CClassInfo& classInfo)
{
    return name.CompareNoCase(classInfo.GetName()) == 0 || classInfo.HasAlias(name);
}

// As the class list finds a class: by its name without case or an alias, or so with a "C" put before.
bool WordNamesOneOf(const std::string& word, const std::vector<const CClassInfo*>& classes)
{
    const CJString name(word.c_str());
    const CJString prefixed = word[0] != 'C' ? CJString("C", word.c_str()) : CJString();
    for (const CClassInfo* const classInfo : classes)
        if (IsNameOf(name, *classInfo) || (prefixed.IsNotEmpty() && IsNameOf(prefixed, *classInfo)))
            return true;
    return false;
}

bool IsWordByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The answers for the words met so far, kept while the classes asked about stay the same: inputs repeat their words,
// and the classes change only when a target opens or closes content. Looked up by the word's bytes, so that a word met
// before costs no string of its own: a text of megabytes is millions of words.
struct WordHash {
    using is_transparent = void;
    size_t operator()(std::string_view word) const { return std::hash<std::string_view>()(word); }
};

bool WordNamesOneOfRemembered(std::string_view word, const std::vector<const CClassInfo*>& classes)
{
    constexpr size_t kMostRemembered = 1 << 16;
    static std::vector<const CClassInfo*> askedAbout;
    static std::unordered_map<std::string, bool, WordHash, std::equal_to<>> answers;
    if (askedAbout != classes || answers.size() > kMostRemembered) {
        askedAbout = classes;
        answers.clear();
    }
    const auto known = answers.find(word);
    if (known != answers.end())
        return known->second;
    std::string owned(word);
    const bool names = WordNamesOneOf(owned, classes);
    answers.emplace(std::move(owned), names);
    return names;
}

bool NamesAClassOf(std::string_view text, const std::vector<const CClassInfo*>& classes)
{
    // A word like the one before is passed by without a lookup: a hostile text repeats one word millions of times.
    std::string_view previous;
    size_t at = 0;
    while (at < text.size() && !classes.empty()) {
        if (!IsWordByte(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && IsWordByte(text[end]))
            ++end;
        const std::string_view word = text.substr(at, end - at);
        if (word != previous && WordNamesOneOfRemembered(word, classes))
            return true;
        previous = word;
        at = end;
    }
    return false;
}

bool ContainsNoCase(std::string_view haystack, const std::string& needle)
{
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), same) != haystack.end();
}

bool MayReachMissingContentIn(std::string_view text, const MissingDefaults& missing)
{
    if (NamesAClassOf(text, missing.classes))
        return true;
    for (const std::string& name : missing.dynamicNames)
        if (ContainsNoCase(text, name))
            return true;
    return false;
}

// The bytes are scanned where they lie; only UTF-16 text, which holds its ASCII names with a zero byte after each
// character, is scanned again without its zero bytes.
bool MayReachMissingContentOf(const uint8_t* data, size_t size, const MissingDefaults& missing)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (MayReachMissingContentIn(text, missing))
        return true;
    if (text.find('\0') != std::string_view::npos) {
        std::string narrow;
        narrow.reserve(size);
        std::copy_if(text.begin(), text.end(), std::back_inserter(narrow), [](char c) { return c != 0; });
        if (MayReachMissingContentIn(narrow, missing))
            return true;
    }
    // Files that begin with a compressed block hold their text behind it.
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size)), kOpenRead);
    uint32_t expandedSize = 0;
    const std::unique_ptr<uint8_t[]> expanded = ReadZlibBlock(file, expandedSize);
    return expanded && MayReachMissingContentOf(expanded.get(), expandedSize, missing);
}

} // namespace

void PrepareMissingContentScan()
{
    GetClassesMadeOnlyWithContent();
}

bool MayReachMissingContent(const uint8_t* data, size_t size)
{
    return MayReachMissingContentOf(data, size, MissingDefaults());
}
