
/*
 * Checks who answers a service lookup: an installed implementation first, then a lent one, then
 * the interface's own defaults. The registry is static state shared by the tests, so each one
 * resets it at the start and leaves it empty at the end.
 */
#include <memory>

#include <gtest/gtest.h>
#include "utility/Services.h"

using namespace zelto;

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    // Get answers with this 0 when nothing is installed or lent, so the volumes below are all
    // nonzero.
    virtual int Greet() const { return 0; }
};

class LoudGreeter : public IGreeter {
public:
    explicit LoudGreeter(int volume) : volume_(volume) {}
    int Greet() const override { return volume_; }

private:
    int volume_;
};

class IMeasure {
public:
    virtual ~IMeasure() = default;
    // Pure, so no plain IMeasure can serve as a default; the test asks through Find, which may
    // give null.
    virtual float Width() = 0;
};

}  // namespace

TEST(Services, InstalledImplementationAnswersUntilReplacedOrReset) {
    Services::Reset();
    EXPECT_EQ(Services::Get<IGreeter>().Greet(), 0);
    EXPECT_EQ(Services::Find<IGreeter>(), nullptr);

    Services::Install<IGreeter>(std::make_unique<LoudGreeter>(3));
    EXPECT_EQ(Services::Get<IGreeter>().Greet(), 3);
    Services::Install<IGreeter>(std::make_unique<LoudGreeter>(5));
    EXPECT_EQ(Services::Get<IGreeter>().Greet(), 5);
    // Installing null removes the 5 and brings back the default 0.
    Services::Install<IGreeter>(nullptr);
    EXPECT_EQ(Services::Get<IGreeter>().Greet(), 0);

    Services::Install<IGreeter>(std::make_unique<LoudGreeter>(7));
    Services::Reset();
    EXPECT_EQ(Services::Get<IGreeter>().Greet(), 0);
}

TEST(Services, ALoanAnswersBehindAnInstalledImplementationAndOnlyItsLenderTakesItBack) {
    Services::Reset();
    // Both live on the stack, so the loan must end before this test returns.
    LoudGreeter lent(2), other(9);
    Services::Lend<IGreeter>(&lent);
    EXPECT_EQ(Services::Get<IGreeter>().Greet(), 2);
    Services::Install<IGreeter>(std::make_unique<LoudGreeter>(4));
    EXPECT_EQ(Services::Get<IGreeter>().Greet(), 4);
    // The loan stayed in place behind the 4, so the answer falls back to 2, not 0.
    Services::Install<IGreeter>(nullptr);
    EXPECT_EQ(Services::Get<IGreeter>().Greet(), 2);

    // other was never lent, so returning it leaves the loan as it was.
    Services::Return<IGreeter>(&other);
    EXPECT_EQ(Services::Find<IGreeter>(), &lent);
    Services::Return<IGreeter>(&lent);
    EXPECT_EQ(Services::Find<IGreeter>(), nullptr);

    Services::Lend<IGreeter>(&lent);
    Services::Reset();
    EXPECT_EQ(Services::Find<IGreeter>(), nullptr);
}

TEST(Services, APortWithoutNeutralBaseIsFoundOrNone) {
    struct Fixed : IMeasure {
        float Width() override { return 1.5f; }
    };
    Services::Reset();
    EXPECT_EQ(Services::Find<IMeasure>(), nullptr);
    Services::Install<IMeasure>(std::make_unique<Fixed>());
    ASSERT_NE(Services::Find<IMeasure>(), nullptr);
    EXPECT_EQ(Services::Find<IMeasure>()->Width(), 1.5f);
    Services::Reset();
}
