/*
 * Lets tween tests set up, run and inspect an animation without real widgets. Each fake keeps its
 * property in public fields: a test sets the start value there, the tween goes through the
 * interface, and the test reads the result back from the same field. AddTween attaches a tween
 * that waits for Play, and TweenFixture::Steps then moves the engine on by frames of a known
 * length. Messages logged on the way can be searched in the fixture's `logs`.
 */
#pragma once
// Stand-ins for the UI components the tweens animate (through the engine's
// narrow property views) and a stepped engine with a log capture.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/PropertyTargets.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "utility/tween/TweenBehaviour.h"

namespace tweentest {

// Derives from Transform, not from Component like the other fakes. Writing the anchored position
// leaves localPosition alone, so a test can tell which of the two a tween moved.
class FakeRect : public engine::Transform, public engine::IRectTarget {
public:
    engine::Vector2 anchored;
    engine::Vector2 pivotValue{0.5f, 0.5f};
    engine::Vector2 anchoredPosition() const override { return anchored; }
    void SetAnchoredPosition(engine::Vector2 p) override { anchored = p; }
    engine::Vector2 pivot() const override { return pivotValue; }
    void SetPivot(engine::Vector2 p) override { pivotValue = p; }
};

class FakeCanvasGroup : public engine::Component, public engine::IAlphaTarget {
public:
    float value = 1.0f;
    float alpha() const override { return value; }
    void SetAlpha(float a) override { value = a; }
};

class FakeGraphic : public engine::Component, public engine::IColorTarget {
public:
    engine::Color value = engine::Color::white();
    engine::Color color() const override { return value; }
    void SetColor(engine::Color c) override { value = c; }
};

class FakeLayoutElement : public engine::Component, public engine::ILayoutWeightTarget {
public:
    // Width and height are kept apart, so a test can see that a tween of one leaves the other at
    // 1.
    float width = 1.0f;
    float height = 1.0f;
    float flexibleWidth() const override { return width; }
    void SetFlexibleWidth(float w) override { width = w; }
    float flexibleHeight() const override { return height; }
    void SetFlexibleHeight(float h) override { height = h; }
};

class FakeMaterialImage : public engine::Component, public engine::IMaterialTarget {
public:
    std::map<std::string, float> floats;
    std::map<std::string, engine::Color> colors;
    // Raised only by SetMaterialDirty and not by the setters, so a test can check that the tween
    // itself asks for the refresh.
    int dirtyCount = 0;
    float GetMaterialFloat(const std::string& name) const override {
        // Uses find because operator[] would add the name. The map therefore lists only properties
        // that were really written, and an unwritten one reads as 0, or as white for colours.
        auto it = floats.find(name);
        return it == floats.end() ? 0.0f : it->second;
    }
    void SetMaterialFloat(const std::string& name, float v) override { floats[name] = v; }
    engine::Color GetMaterialColor(const std::string& name) const override {
        auto it = colors.find(name);
        return it == colors.end() ? engine::Color::white() : it->second;
    }
    void SetMaterialColor(const std::string& name, engine::Color c) override { colors[name] = c; }
    void SetMaterialDirty() override { ++dirtyCount; }
};

class TweenFixture : public testsupport::EngineFixture {
protected:
    // Frames of exactly `dt` seconds.
    void Steps(int frames, float dt = 0.25f) {
        // The default 0.25 is exact in binary, so four frames add up to exactly one second.
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }
    testsupport::LogCapture logs;
};

// A tween of `T` that starts stopped, with its module set up by `init`.
template <typename T, typename Init>
T* AddTween(engine::GameObject* go, Init init) {
    return go->AddComponentWith<T>([&](T& t) {
        // Set before `init` runs, so a test that wants the tween to start by itself can turn it
        // back on there.
        t.playOnEnable = false;
        init(t);
    });
}

}  // namespace tweentest
