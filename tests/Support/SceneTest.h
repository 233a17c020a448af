#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/Support/LogCapture.h"
#include "tests/Support/Stage.h"

namespace Testing {

/// The shared fixture: a Stage whose log is captured, from before the scene is made until after it is gone.
class SceneTest : public testing::Test, public LogCapture, public Stage {
protected:
    using Stage::Stage;
};

}  // namespace Testing
