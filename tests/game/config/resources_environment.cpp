// Every test of this program reads the game's own resources from the source tree.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace harrow {
namespace {

class SourceResources : public ::testing::Environment {
public:
    void SetUp() override {
        Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
        Log::SetConsole(false);
    }
};

const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new SourceResources);

}  // namespace
}  // namespace harrow
