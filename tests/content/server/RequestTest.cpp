// Shared requests: one request state, many handles, one completion.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/server/RequestManager.h"

using namespace zelto;

namespace {

// Exercises the request classes without a network or an engine: the test itself plays the download
// by calling SetProgress and Complete. RequestManager keeps one context per id while it is
// running, the context hands out handles, and its progress and completion go to the handles still
// attached. Recorder writes down what a handle's listeners were told, so the tests can check how
// often and in which order calls came.
struct Recorder {
    std::vector<std::string> completions;  // "ok:<error>" or "fail:<error>"
    int discards = 0;
    std::vector<float> progress;

    // The callbacks hold a pointer to this recorder, so it has to stay in place for as long as the
    // handle may call them. Some run during this call: progress on a running handle, completion on
    // a finished one.
    void Watch(RequestHandler& handle) {
        handle.AddCompleteListener([this](bool success, const std::string& error) {
            completions.push_back((success ? "ok:" : "fail:") + error);
        });
        handle.AddDiscardListener([this] { ++discards; });
        handle.AddProgressListener([this](float p) { progress.push_back(p); });
    }
};

TEST(Request, JoinedHandlesShareProgressAndOneCompletion) {
    RequestManager manager;
    auto context = manager.CreateRequest("DOWNLOAD_PACK_a");
    EXPECT_EQ(manager.CreateRequest("DOWNLOAD_PACK_a"), context);
    EXPECT_TRUE(manager.isRequesting("DOWNLOAD_PACK_a"));

    auto first = context->CreateHandler();
    auto second = context->CreateHandler();
    Recorder a, b;
    a.Watch(*first);
    b.Watch(*second);
    EXPECT_EQ(a.progress, std::vector<float>{0.0f});  // the current progress at once

    context->SetProgress(0.0f);  // differs from the initial "nothing set yet"
    context->SetProgress(0.5f);
    context->SetProgress(0.5f);
    // The first 0 came on adding the listener and the second from SetProgress(0.0f). The repeated
    // 0.5 is not reported again.
    EXPECT_EQ(a.progress, (std::vector<float>{0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(b.progress, a.progress);

    // Handles are told before the request's own state changes.
    bool contextDoneWhenTold = true;
    first->AddCompleteListener([&](bool, const std::string&) { contextDoneWhenTold = context->isDone(); });
    context->Complete(false, "Data Transfer Timeout");
    context->Complete(true);  // a second completion is ignored
    EXPECT_FALSE(contextDoneWhenTold);

    EXPECT_EQ(a.completions, std::vector<std::string>{"fail:Data Transfer Timeout"});
    EXPECT_EQ(b.completions, a.completions);
    EXPECT_TRUE(context->isDone() && context->isError());
    EXPECT_EQ(context->error(), "Data Transfer Timeout");
    EXPECT_TRUE(context->handlers().empty());
    // Completing the context also took it out of the manager, so the same id can start a new
    // request.
    EXPECT_FALSE(manager.isRequesting("DOWNLOAD_PACK_a"));
    for (const auto& h : {first, second}) {
        EXPECT_TRUE(h->isComplete() && h->isDone() && !h->keepWaiting() && !h->success());
        // Finished handles let go of their context, but keep the result and the error text.
        EXPECT_EQ(h->context(), nullptr);
    }

    // A completed handle answers listeners at once, ignores discard listeners
    // and discarding.
    Recorder late;
    late.Watch(*first);
    first->Discard();
    EXPECT_EQ(late.completions, std::vector<std::string>{"fail:Data Transfer Timeout"});
    EXPECT_EQ(late.discards, 0);
    EXPECT_FALSE(first->wasDiscarded());

    // A handle made on a finished request completes at once with its result.
    auto after = context->CreateHandler();
    EXPECT_TRUE(after->isComplete());
    EXPECT_EQ(after->errorMessage(), "Data Transfer Timeout");
}

TEST(Request, DiscardingOneHandleLeavesTheOthersWaiting) {
    RequestManager manager;
    auto context = manager.CreateRequest("PACK_MANIFEST_m");
    auto dropped = context->CreateHandler();
    auto kept = context->CreateHandler();
    Recorder d, k;
    d.Watch(*dropped);
    k.Watch(*kept);

    // The second call must do nothing, hence the single discard counted below.
    dropped->Discard();
    dropped->Discard();
    EXPECT_EQ(d.discards, 1);
    EXPECT_TRUE(dropped->wasDiscarded() && dropped->isDone());
    EXPECT_EQ(dropped->context(), nullptr);
    ASSERT_EQ(context->handlers().size(), 1u);
    EXPECT_EQ(context->handlers().front(), kept);

    context->SetProgress(0.25f);
    context->Complete(true);
    EXPECT_EQ(k.completions, std::vector<std::string>{"ok:"});
    EXPECT_EQ(k.progress, (std::vector<float>{0.0f, 0.25f}));
    EXPECT_TRUE(d.completions.empty());
    // This 0 dates from adding the listener. Neither the 0.25 nor the completion reached the
    // discarded handle.
    EXPECT_EQ(d.progress, std::vector<float>{0.0f});

    // On a discarded handle a discard listener runs at once, others are ignored.
    Recorder late;
    late.Watch(*dropped);
    EXPECT_EQ(late.discards, 1);
    EXPECT_TRUE(late.completions.empty() && late.progress.empty());
}

TEST(Request, ADiscardListenerMayDropTheLastReferenceToItsHandle) {
    RequestManager manager;
    auto context = manager.CreateRequest("x");
    std::shared_ptr<RequestHandler> handle = context->CreateHandler();
    // Discard is called through this pointer because the listener empties the shared one while the
    // call is still running.
    RequestHandler* raw = handle.get();
    int calls = 0;
    handle->AddDiscardListener([&] {
        handle.reset();  // the request let go of it already
        ++calls;
    });
    // Must still run after the first listener has dropped the last outside reference, so Discard
    // has to keep the handle and its listeners alive until it is done.
    handle->AddDiscardListener([&] { ++calls; });
    raw->Discard();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(context->handlers().empty());
}

TEST(RequestManager, ALateCompletionLeavesANewerRequestOfTheSameIdRegistered) {
    RequestManager manager;
    auto old = manager.CreateRequest("DOWNLOAD_PACK_a");
    // Takes the old request off the register without completing it, which makes room for a second
    // one of the same id.
    manager.OnRequestComplete(*old);
    auto fresh = manager.CreateRequest("DOWNLOAD_PACK_a");
    ASSERT_NE(fresh, old);
    // Removal by id alone would throw out the newer request here, so the manager has to check that
    // the registered context is the one completing.
    old->Complete(true);
    std::shared_ptr<RequestContext> found;
    EXPECT_TRUE(manager.TryGetRequest("DOWNLOAD_PACK_a", found));
    EXPECT_EQ(found, fresh);
}

TEST(RequestManager, AnEmptyIdBecomesANewGuid) {
    RequestManager manager;
    std::set<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        const std::string id = manager.CreateRequest("")->id();
        // A GUID in text form has 32 hex digits and 4 hyphens. Index 14 follows groups of 8 and 4
        // digits and two hyphens, and holds the version digit, 4 for random ones.
        EXPECT_EQ(id.size(), 36u);
        EXPECT_EQ(id[14], '4');
        ids.insert(id);
    }
    // The set drops duplicates, so a size of 3 means three different ids. The manager still holds
    // all three because none was completed.
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(manager.count(), 3u);
}

}  // namespace
