// Compiled into every test program: each test runs on the classes the running game registers and the services it
// binds, as the game itself does, and binds its own doubles over them where it needs to.
#include "host/start/AllClasses.h"

#include "support/ProductServices.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProductServicesEnvironment final : public testing::Environment {
public:
    void SetUp() override
    {
        RegisterAllClasses();
        m_Services = std::make_unique<ProductServices>();
    }
    void TearDown() override { m_Services.reset(); }

private:
    std::unique_ptr<ProductServices> m_Services;
};

const testing::Environment* const g_Environment = testing::AddGlobalTestEnvironment(new ProductServicesEnvironment);

} // namespace
