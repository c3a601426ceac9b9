// After start-up through StartGame every service is bound, and the only stand-ins are the ones the composition root
// lists as waiting for their owners.
#include "core/services/Service.h"
#include "core/system/HostStartupRecord.h"
#include "host/start/ServiceBindings.h"

#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

// What is wrong with the wiring of the running game, one line each; empty when nothing is.
std::string DescribeWiringFaults()
{
    std::set<std::string> awaited;
    for (const CAwaitedService& service : GetServicesAwaitingTheirOwners())
        awaited.insert(service.m_Service->GetName());
    std::string faults;
    for (const CServiceSlot* const service : CServiceSlot::GetAll()) {
        const std::string name = service->GetName();
        if (!service->IsBound())
            faults += "unbound: " + name + "\n";
        else if (service->IsStandIn() && !awaited.count(name))
            faults += "a stand-in the list does not name: " + name + "\n";
        else if (!service->IsStandIn() && awaited.count(name))
            faults += "listed as awaited but bound to its owner: " + name + "\n";
    }
    return faults;
}

// Starts the game with nothing bound beforehand and looks at the wiring once the first pass of the main loop runs.
[[noreturn]] void StartAndReportTheWiring(const std::string& exePath)
{
    // Only what StartGame binds counts: the test program's own bindings go first.
    for (CServiceSlot* const service : CServiceSlot::GetAll())
        service->Unbind();
    platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
    platform::UseTestClock(1000);
    platform::Message activate;
    activate.kind = platform::MessageKind::Activate;
    activate.activeState = 1;
    platform::QueueHeadlessMessage(activate);
    platform::Message step;
    step.kind = platform::MessageKind::AdvanceClock;
    step.milliseconds = 17;
    platform::QueueHeadlessMessage(step);
    platform::QueueHeadlessProbe([] {
        const std::string faults = DescribeWiringFaults();
        std::fputs(faults.empty() ? "wired\n" : faults.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(faults.empty() ? 0 : 1);
    });
    CHostStartupRecord record{"Tatterly", nullptr, const_cast<char*>(exePath.c_str())};
    StartGame(&record);
    std::_Exit(2);
}

} // namespace

TEST(ServiceWiring, StartUpBindsEveryServiceAndStandsInOnlyForTheListedOnes)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    TempFolder folder;
    std::filesystem::copy(SourcePath("data"), folder / "Data", std::filesystem::copy_options::recursive);
    EXPECT_EXIT(StartAndReportTheWiring((folder.Path() / "tatterly").string()), testing::ExitedWithCode(0), "wired");
}
