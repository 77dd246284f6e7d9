// The local save file: what a start-up finds in every state the file can be
// left in, the ".bak" kept by every write, and saves that survive the process
// being killed at any moment.

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/core/Random.h"
#include "playerdata/SaveFile.h"
#include "support/TestSupport.h"

using namespace zelto;

using namespace savetest;
namespace fs = std::filesystem;

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    fs::path Path() const { return dir / "savegames" / "zeltophrases.save"; }
    fs::path Bak() const { return Path().string() + ".bak"; }
    bool Exists(const fs::path& p) const { return fs::exists(p); }
    int AsideCount() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(Path().parent_path()))
            if (e.path().filename().string().find(".unreadable.") != std::string::npos) ++n;
        return n;
    }

    testsupport::TempDir dir;
};

TEST_F(SaveFileTest, StartUpStates) {
    const char* kGood = R"({"HINTS":{"hu":1}})";
    const char* kBak = R"({"HINTS":{"hu":0}})";
    // A member nested so deep that writing it again would overflow the stack.
    const std::string deep = "{\"HINTS\":{\"hu\":" + std::string(60000, '[') + std::string(60000, ']') + "}}";
    const struct {
        const char* name;
        const char* file;  // nullptr: absent
        const char* bak;
        SaveFile::Source source;
        const char* data;
        int movedAside;
    } cases[] = {
        {"absent", nullptr, nullptr, SaveFile::Source::None, "{}", 0},
        {"absent with a backup", nullptr, kBak, SaveFile::Source::Backup, kBak, 0},
        {"zero bytes", "", nullptr, SaveFile::Source::Empty, "{}", 0},
        {"zero bytes with a backup", "", kBak, SaveFile::Source::Backup, kBak, 0},
        {"null", "null", kBak, SaveFile::Source::File, "{}", 0},
        {"valid", kGood, kBak, SaveFile::Source::File, kGood, 0},
        {"byte-order mark", "\xEF\xBB\xBF{\"NEWS\":{\"lrv\":3}}", nullptr, SaveFile::Source::File,
         R"({"NEWS":{"lrv":3}})", 0},
        {"corrupt with a good backup", "{\"HINTS\":{\"hu\":", kBak, SaveFile::Source::Backup, kBak, 1},
        {"not an object", "[1,2]", nullptr, SaveFile::Source::None, "{}", 1},
        {"both corrupt", "}", "{", SaveFile::Source::None, "{}", 2},
        {"nested too deep", deep.c_str(), kBak, SaveFile::Source::Backup, kBak, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path().parent_path());
        fs::create_directories(Path().parent_path());
        if (c.file) testsupport::WriteFile(Path(), c.file);
        if (c.bak) testsupport::WriteFile(Bak(), c.bak);
        SaveFile file(Path());
        const SaveFile::LoadResult got = file.Load();
        EXPECT_EQ(got.source, c.source);
        EXPECT_TRUE(SameContent(got.data, J(c.data))) << got.data.dump();
        EXPECT_EQ(AsideCount(), c.movedAside);
        // Nothing that was there is overwritten by loading.
        if (c.file && c.movedAside == 0) {
            EXPECT_EQ(testsupport::ReadFile(Path()), c.file);
        }
    }
}

TEST_F(SaveFileTest, AFolderInTheSavesPlaceIsReportedOnceAndMovedAside) {
    fs::create_directories(Path());
    testsupport::WriteFile(Bak(), R"({"HINTS":{"hu":3}})");
    SaveFile file(Path());
    testsupport::LogCapture log;
    const SaveFile::LoadResult got = file.Load();
    EXPECT_EQ(got.source, SaveFile::Source::Backup);
    EXPECT_TRUE(SameContent(got.data, J(R"({"HINTS":{"hu":3}})")));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is a folder"), 1);
    EXPECT_EQ(AsideCount(), 1);
    // Later saves go where the folder was.
    ASSERT_TRUE(file.Write(J(R"({"HINTS":{"hu":4}})")));
    ASSERT_TRUE(file.Write(J(R"({"HINTS":{"hu":5}})")));
    EXPECT_EQ(testsupport::ReadFile(Path()), R"({"HINTS":{"hu":5}})");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is a folder"), 1);
}

TEST_F(SaveFileTest, EveryWriteKeepsThePreviousFileAsBackup) {
    SaveFile file(Path());
    ASSERT_EQ(file.Load().source, SaveFile::Source::None);
    ASSERT_TRUE(file.Write(J(R"({"HINTS":{"hu":1}})")));
    EXPECT_FALSE(Exists(Bak()));
    ASSERT_TRUE(file.Write(J(R"({"HINTS":{"hu":2}})")));
    EXPECT_EQ(testsupport::ReadFile(Path()), R"({"HINTS":{"hu":2}})");
    EXPECT_EQ(testsupport::ReadFile(Bak()), R"({"HINTS":{"hu":1}})");
    EXPECT_FALSE(Exists(Path().string() + ".tmp"));
}

TEST_F(SaveFileTest, AnEmptyFileNeverReplacesAGoodBackup) {
    testsupport::WriteFile(Path(), "");
    testsupport::WriteFile(Bak(), R"({"HINTS":{"hu":7}})");
    SaveFile file(Path());
    ASSERT_EQ(file.Load().source, SaveFile::Source::Backup);
    ASSERT_TRUE(file.Write(J(R"({"HINTS":{"hu":8}})")));
    EXPECT_EQ(testsupport::ReadFile(Bak()), R"({"HINTS":{"hu":7}})");
}

TEST_F(SaveFileTest, AFailedWriteLeavesThePreviousFile) {
    SaveFile file(Path());
    file.Load();
    ASSERT_TRUE(file.Write(J(R"({"HINTS":{"hu":1}})")));
    fs::create_directory(Path().string() + ".tmp");  // the temporary file cannot be created
    testsupport::LogCapture log;
    EXPECT_FALSE(file.Write(J(R"({"HINTS":{"hu":2}})")));
    EXPECT_EQ(testsupport::ReadFile(Path()), R"({"HINTS":{"hu":1}})");
    EXPECT_GE(log.Errors(), 1);
}

// A child writes saves in a loop and reports each finished write through a
// pipe; it is killed at a random moment, and the save it leaves must load and
// hold every write it reported. The next child goes on from what it finds.
TEST_F(SaveFileTest, SurvivesBeingKilledAtAnyMoment) {
    engine::Random rng(77);
    int lastFinished = 0;
    for (int round = 0; round < 50; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveFile file(Path());
            Dict data = file.Load().data;
            int n = data.contains("n") ? data["n"].get<int>() : 0;
            while (true) {
                ++n;
                data["n"] = n;
                data["SPECIALEVENTS"]["w" + std::to_string(n)] = n;
                if (!file.Write(data)) ::_exit(2);
                if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(3);
            }
        }
        ::close(fds[1]);
        // Let it finish a random number of writes, then a random amount of work
        // into the next one, and kill it.
        const int wait = rng.Range(1, 8);
        int n = 0;
        for (int i = 0; i < wait && ::read(fds[0], &n, sizeof n) == sizeof n; ++i) lastFinished = n;
        volatile int sink = 0;
        for (int spin = rng.Range(0, 200000); spin > 0; --spin) sink = sink + 1;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        while (::read(fds[0], &n, sizeof n) == sizeof n) lastFinished = n;
        ::close(fds[0]);

        SaveFile file(Path());
        const SaveFile::LoadResult got = file.Load();
        ASSERT_EQ(got.source, SaveFile::Source::File) << "round " << round;
        const int saved = got.data["n"].get<int>();
        ASSERT_GE(saved, lastFinished) << "round " << round;
        for (int w = 1; w <= lastFinished; ++w)
            ASSERT_TRUE(got.data["SPECIALEVENTS"].contains("w" + std::to_string(w)));
        lastFinished = saved;
    }
    EXPECT_GT(lastFinished, 50);
}

}  // namespace
