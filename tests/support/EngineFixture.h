#pragma once
// A fresh engine per test: objects, scenes, routines and the clock start
// empty, and everything is destroyed when the test ends. Drive time with
// engine.Step(dt), engine.RunFor(seconds) or engine.RunUntil(pred, limit).

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    engine::Engine engine;
};

}  // namespace testsupport
