// One game process per data folder.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/storage/Storage.h"
#include "playerdata/DataFolderLock.h"
#include "support/TestSupport.h"

using namespace zelto;

namespace {

// Checks that a data folder has one lock holder at a time, first between lock objects in one
// process and then between a parent and its forked children. A child reports through its exit
// status, which the parent collects with waitpid.
TEST(DataFolderLock, OnlyOneHolderPerFolder) {
    testsupport::TempDir dir, other;
    DataFolderLock first, second, elsewhere;
    ASSERT_TRUE(first.Acquire(dir.Path()));
    EXPECT_FALSE(second.Acquire(dir.Path()));
    EXPECT_TRUE(elsewhere.Acquire(other.Path()));
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.Path()));
}

TEST(DataFolderLock, AFolderThatCannotTakeTheLockIsToldApartFromAHeldOne) {
    testsupport::TempDir dir;
    // A plain file where a folder is expected makes opening the lock file beneath it fail, which
    // gives Unusable with a reason rather than HeldElsewhere.
    testsupport::WriteFile(dir / "plain", "x");
    DataFolderLock lock;
    EXPECT_EQ(lock.TryAcquire(dir / "plain"), DataFolderLock::Outcome::Unusable);
    EXPECT_EQ(lock.failure(),
              "cannot open " + (dir / "plain" / DataFolderLock::LOCK_FILENAME).string() + ": Not a directory");
    EXPECT_FALSE(lock.held());
    DataFolderLock holder;
    ASSERT_EQ(holder.TryAcquire(dir.Path()), DataFolderLock::Outcome::Acquired);
    // The same object can try again after a failed attempt.
    EXPECT_EQ(lock.TryAcquire(dir.Path()), DataFolderLock::Outcome::HeldElsewhere);
}

TEST(DataFolderLock, ASecondProcessSaysSoAndExits) {
    testsupport::TempDir dir;
    DataFolderLock held;
    ASSERT_TRUE(held.Acquire(dir.Path()));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child ends with _exit, so it runs neither the destructors of objects copied from the
    // parent nor the rest of the test program.
    if (child == 0) {
        platform::Storage::SetDataPath(dir.Path());
        DataFolderLock::AcquireForProcessOrExit();
        ::_exit(0);  // reached only when the lock was taken
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);

    // The parent has to release before the second fork for the next child to get the lock.
    held.Release();
    const pid_t next = ::fork();
    ASSERT_GE(next, 0);
    if (next == 0) {
        platform::Storage::SetDataPath(dir.Path());
        DataFolderLock::AcquireForProcessOrExit();
        ::_exit(0);
    }
    ::waitpid(next, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
