/*
 * Joins a gtest fixture, log capture and GameRun into one base class for the screen tests.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/Support/LogCapture.h"
#include "tests/crushing_game/GameRun.h"

namespace Tav {

class GameFixture : public testing::Test, public Testing::LogCapture, public GameRun {};

}  // namespace Tav
