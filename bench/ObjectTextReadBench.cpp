// Reading a large object file of mixed property kinds: numbers, flags, points, one-line and multi-line texts and
// arrays of each, as content files hold them; then one multi-line value of 10 MB, read and written. Reported in bytes
// per second, and for the reads as "read/split": the read's speed against the least any reader does, cutting the same
// bytes into lines and each line at its "=", measured in the same run. Nested objects are also read against a JSON
// library reading the same objects written as JSON ("read/json").
#include "MedianTime.h"

#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "object/properties/TemplateValueProperty.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One record of the file: a station of the shop as a level would describe it.
class CBenchStation : public CObject {
    TATTERLY_DECLARE_CLASS(CBenchStation)

public:
    CBenchStation() { ConstructMembers(); }
    ~CBenchStation() override { DestroyMembers(); }

    int32_t m_Level = 0;
    float m_Speed = 0.0f;
    bool m_Locked = false;
    int32_t m_Position[2] = {0, 0};
    float m_Offset[2] = {0.0f, 0.0f};
    CJString m_Caption;
    CJString m_Notes;
    CPropertyArray<int32_t> m_Costs;
    CPropertyArray<float> m_Times;
    CPropertyArray<CJString> m_Lines;
    CPropertyArray<int32_t> m_Spots;
};

void RegisterBenchStation(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CIntProperty("Station/Level", TATTERLY_MEMBER(CBenchStation, m_Level),
                                            kPropertyListed, 1, nullptr, 0, 100));
    classInfo->AddProperty(new CFloatProperty("Station/Speed", "seconds", TATTERLY_MEMBER(CBenchStation, m_Speed),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 60.0f, 0.1f));
    classInfo->AddProperty(
        new CBoolProperty("Station/Locked", TATTERLY_MEMBER(CBenchStation, m_Locked), kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CPointProperty("Place/Position", TATTERLY_MEMBER(CBenchStation, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CFPointProperty("Place/Offset", TATTERLY_MEMBER(CBenchStation, m_Offset),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(new CJStringProperty("Text/Caption", TATTERLY_MEMBER(CBenchStation, m_Caption),
                                                kPropertyListed, "", nullptr, 1));
    classInfo->AddProperty(new CJStringProperty("Text/Notes", TATTERLY_MEMBER(CBenchStation, m_Notes),
                                                kPropertyListed, "", nullptr, 6));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Lists/Costs", TATTERLY_MEMBER(CBenchStation, m_Costs), "m_Costs", true,
        new CIntProperty("Cost", 0, sizeof(int32_t), kPropertyListed, 0, nullptr, 0, 0), kPropertyListed));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Lists/Times", TATTERLY_MEMBER(CBenchStation, m_Times), "m_Times", true,
        new CFloatProperty("Time", 0, sizeof(float), kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f),
        kPropertyListed));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Lists/Lines", TATTERLY_MEMBER(CBenchStation, m_Lines), "m_Lines", false,
        new CJStringProperty("Line", 0, sizeof(CJString), kPropertyListed, "", nullptr, 3), kPropertyListed));
    // Elements one per line in the object's own body, the way older files list them.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Lists/Spots", TATTERLY_MEMBER(CBenchStation, m_Spots), "m_Spots", true,
        new CIntProperty("Spot", 0, sizeof(int32_t), kPropertyListed, 0, nullptr, 0, 0), kPropertyListed));
}

} // namespace

// A box that holds another: how content nests objects held by pointer.
class CBenchBox : public CObject {
    TATTERLY_DECLARE_CLASS(CBenchBox)

public:
    CBenchBox() { ConstructMembers(); }
    ~CBenchBox() override { DestroyMembers(); }

    CBenchBox* m_Inside = nullptr;
    CJString m_Label;
};

void RegisterBenchBox(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPObjectProperty("Inside", TATTERLY_MEMBER(CBenchBox, m_Inside),
                                                CBenchBox::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(
        new CJStringProperty("Label", TATTERLY_MEMBER(CBenchBox, m_Label), kPropertyListed, "", nullptr, 1));
}

TATTERLY_IMPLEMENT_CLASS(CBenchStation, CObject, 1.0f, &RegisterBenchStation)
TATTERLY_IMPLEMENT_CLASS(CBenchBox, CObject, 1.0f, &RegisterBenchBox)

namespace {

constexpr size_t kFileBytes = 10 * 1024 * 1024;

// A root station whose arrays hold most of the file, and the same scalar kinds again between them.
std::string MakeFile()
{
    std::string text = "CBenchStation\r\n{\r\n\tLevel=12\r\n\tSpeed=2.75\r\n\tLocked=1\r\n\tPosition=320,-48\r\n"
                       "\tOffset=0.5,-12.25\r\n\tCaption=The Hat Stand  \r\n\tNotes=multi-line\r\n{\r\n"
                       "Customers wait here.\n\tIndented line\nLast line\r\n\t}\r\n";
    std::string costs = "\tCosts=Array\r\n\t{\r\n";
    std::string times = "\tTimes=Array\r\n\t{\r\n";
    std::string lines = "\tLines=Array\r\n\t{\r\n";
    std::string spots;
    for (int32_t i = 0; text.size() + costs.size() + times.size() + lines.size() + spots.size() < kFileBytes; ++i) {
        costs += "\t\tCost=" + std::to_string(i * 37 - 5000) + "\r\n";
        times += "\t\tTime=" + std::to_string(i % 1000) + ".125\r\n";
        if (i % 8 == 0)
            lines += "\t\tLine=multi-line\r\n{\r\nFirst part " + std::to_string(i) + "\nSecond part\r\n\t\t}\r\n";
        else
            lines += "\t\tLine=Customer number " + std::to_string(i) + " asks for a costume\r\n";
        spots += "\tSpot=" + std::to_string(i % 640) + "\r\n";
    }
    return text + costs + "\t}\r\n" + times + "\t}\r\n" + lines + "\t}\r\n" + spots + "}\r\n";
}

// The anchor: the file cut into lines and each line into its name and value, nothing kept.
size_t SplitLines(const std::string& file)
{
    size_t values = 0;
    const char* at = file.data();
    const char* const end = at + file.size();
    while (at < end) {
        const char* lineEnd = at;
        while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
            ++lineEnd;
        const std::string_view line(at, static_cast<size_t>(lineEnd - at));
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            values += line.size() - equals;
        at = lineEnd + (lineEnd < end && *lineEnd == '\r' ? 1 : 0);
        at += at < end && *at == '\n' ? 1 : 0;
    }
    return values;
}

// The object the file holds, read as content is read; null when it does not read.
std::unique_ptr<CObject> ReadObject(const CMemFileBuf& memory)
{
    return std::unique_ptr<CObject>(LoadObjectFromMemoryFile(memory, 0, nullptr, false, true, nullptr));
}

// Reads the file as content is read, once an iteration.
void ReadEachIteration(benchmark::State& state, const std::string& file)
{
    // The benchmark's own classes are named only by its files.
    RegisterClass(&CBenchStation::SGetClassInfo);
    RegisterClass(&CBenchBox::SGetClassInfo);
    const CMemFileBuf memory(file.data(), static_cast<uint32_t>(file.size()));
    for (auto _ : state) {
        const std::unique_ptr<CObject> object = ReadObject(memory);
        if (!object)
            state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(object.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
    const double read = bench_timing::MedianSeconds(9, [&] { benchmark::DoNotOptimize(ReadObject(memory).get()); });
    const double split = bench_timing::MedianSeconds(9, [&] { benchmark::DoNotOptimize(SplitLines(file)); });
    state.counters["read/split"] = split / read;
}

void ReadTenMegabyteObjectFile(benchmark::State& state)
{
    ReadEachIteration(state, MakeFile());
}
BENCHMARK(ReadTenMegabyteObjectFile)->Unit(benchmark::kMillisecond);

// One station whose notes are a single value of 10 MB in lines of a few dozen characters, some of which the writer
// encodes (lines that begin with a brace): the value is read and written in time in proportion to its length, so
// its bytes per second stay near the whole file's.
std::unique_ptr<CBenchStation> MakeStationWithLongNotes()
{
    std::string notes;
    for (int32_t i = 0; notes.size() < kFileBytes; ++i)
        notes += i % 64 == 0 ? std::string("} a closing brace starts this line\n")
                             : "Customer " + std::to_string(i) + " waits here\n";
    auto station = std::make_unique<CBenchStation>();
    station->m_Notes = CJString(notes.c_str());
    return station;
}

void ReadTenMegabyteMultiLineValue(benchmark::State& state)
{
    const std::unique_ptr<CBenchStation> station = MakeStationWithLongNotes();
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = station->WriteToMemory(size);
    ReadEachIteration(state, std::string(reinterpret_cast<const char*>(bytes.get()), size));
}
BENCHMARK(ReadTenMegabyteMultiLineValue)->Unit(benchmark::kMillisecond);

void WriteTenMegabyteMultiLineValue(benchmark::State& state)
{
    const std::unique_ptr<CBenchStation> station = MakeStationWithLongNotes();
    uint32_t size = 0;
    for (auto _ : state) {
        const std::unique_ptr<uint8_t[]> bytes = station->WriteToMemory(size);
        benchmark::DoNotOptimize(bytes.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(WriteTenMegabyteMultiLineValue)->Unit(benchmark::kMillisecond);

// The same boxes written as JSON, each naming its class as the text form does.
std::string NestedBoxesAsJson(int64_t depth)
{
    std::string json;
    for (int64_t i = 1; i < depth; ++i)
        json += "{\r\n\t\"Class\": \"CBenchBox\",\r\n\t\"Label\": \"Box " + std::to_string(i) +
                "\",\r\n\t\"Inside\": ";
    json += "{\r\n\t\"Class\": \"CBenchBox\"\r\n";
    for (int64_t i = 0; i < depth; ++i)
        json += "}\r\n";
    return json;
}

// Boxes nested as deep as the argument, down to the deepest the reader takes: each level costs the same whatever
// its depth, so the time grows linearly with the file (the complexity reported is N, the bytes per second even).
//
// Its rate alone differed by half between two machines of one kind, so it is also given as "read/json": the read's
// speed against nlohmann::json (the usual C++ JSON library: portable code with no processor-specific paths, which
// builds a tree of allocated values as the reader builds objects) parsing the same boxes written as JSON, the two
// timed in pairs, one right after the other, in the same run, in the processor time of this process. Each timing
// reads the file enough times to take some milliseconds, as one read of a few hundred bytes takes microseconds.
void ReadNestedObjects(benchmark::State& state)
{
    const int64_t depth = state.range(0);
    std::string file = "CBenchBox\r\n{\r\n";
    for (int64_t i = 1; i < depth; ++i)
        file += "\tLabel=Box " + std::to_string(i) + "\r\n\tInside=CBenchBox\r\n{\r\n";
    for (int64_t i = 0; i < depth; ++i)
        file += "}\r\n";
    ReadEachIteration(state, file);
    state.SetComplexityN(depth);

    constexpr size_t kBytesATiming = 1 << 20;
    const size_t reads = std::max<size_t>(kBytesATiming / file.size(), 1);
    const CMemFileBuf memory(file.data(), static_cast<uint32_t>(file.size()));
    const std::string json = NestedBoxesAsJson(depth);
    if (nlohmann::json::parse(json, nullptr, false).is_discarded())
        state.SkipWithError("the JSON did not parse");
    state.counters["read/json"] = bench_timing::MedianProcessorRatio(
        15,
        [&] {
            for (size_t i = 0; i < reads; ++i)
                benchmark::DoNotOptimize(nlohmann::json::parse(json));
        },
        [&] {
            for (size_t i = 0; i < reads; ++i)
                benchmark::DoNotOptimize(ReadObject(memory).get());
        });
}
BENCHMARK(ReadNestedObjects)->RangeMultiplier(2)->Range(8, 256)->Complexity(benchmark::oN);

} // namespace
