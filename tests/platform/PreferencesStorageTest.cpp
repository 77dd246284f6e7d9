/*
 * Checks the preferences and the file functions beneath them, using real files in temporary
 * folders. Preferences live in a single JSON file in the data folder, and Reload makes the next
 * read come from that file, which is how tests tell stored values from remembered ones. The
 * storage tests cover whole-file writes, refused reads and the choice of the data folder. Data
 * path and environment are shared by the process, so what a test changes is put back at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include <sys/stat.h>

#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"

using platform::Preferences;
using platform::Storage;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path comes first, because the preferences find their file through it.
        Storage::SetDataPath(dir_.Path());
        Preferences::Reload();
    }
    void TearDown() override {
        Storage::ResetToDefaults();
        Preferences::Reload();
    }
    testsupport::TempDir dir_;
};

TEST_F(PreferencesTest, EveryKindSurvivesAReload) {
    // The limits of int and floats with no short decimal form are compared exactly, so the text in
    // the file must keep every bit. The last string looks like a stored entry and must still come
    // back as a string.
    const int ints[] = {0, -1, 7, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const float floats[] = {0.0f, -2.5f, 0.1f, 3.4e38f, 1e-30f};
    const std::string strings[] = {"", "plain", "h\xC3\xA9llo \xE2\x9C\x93", "quote \" and \\ and \n", "{\"i\":1}"};
    for (int i = 0; i < 5; ++i) {
        Preferences::SetInt("int" + std::to_string(i), ints[i]);
        Preferences::SetFloat("float" + std::to_string(i), floats[i]);
        Preferences::SetString("string" + std::to_string(i), strings[i]);
    }
    Preferences::Reload();
    for (int i = 0; i < 5; ++i) {
        // The default of 99 is none of the stored values, so a lost entry cannot pass for a stored
        // one.
        EXPECT_EQ(Preferences::GetInt("int" + std::to_string(i), 99), ints[i]);
        EXPECT_EQ(Preferences::GetFloat("float" + std::to_string(i), 99.0f), floats[i]);
        EXPECT_EQ(Preferences::GetString("string" + std::to_string(i), "x"), strings[i]);
    }
    EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath().string() + ".tmp"));
}

TEST_F(PreferencesTest, MissingKeysAndOtherKindsGiveTheDefault) {
    Preferences::SetInt("Settings_sound", 1);
    Preferences::SetString("name", "zelto");
    EXPECT_EQ(Preferences::GetInt("absent", 5), 5);
    // Kinds are not converted: the stored integer 1 read as a float gives the default 2.5, not
    // 1.0.
    EXPECT_EQ(Preferences::GetFloat("Settings_sound", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("Settings_sound", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("name", -3), -3);
    // Setting a key as another kind replaces it.
    Preferences::SetFloat("Settings_sound", 0.5f);
    // A key holds one kind at a time, so the integer is gone once the float is set.
    EXPECT_EQ(Preferences::GetInt("Settings_sound", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("Settings_sound"), 0.5f);
}

TEST_F(PreferencesTest, DeletesPersist) {
    Preferences::SetInt("a", 1);
    Preferences::SetFloat("b", 2.0f);
    Preferences::SetString("c", "3");
    EXPECT_TRUE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("z"));
    Preferences::DeleteKey("a");
    Preferences::DeleteKey("z");  // absent: nothing happens
    // Without the reload the checks would pass even if the deletion had never reached the file.
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    EXPECT_TRUE(Preferences::HasKey("c"));

    Preferences::DeleteAll();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_FALSE(Preferences::HasKey("c"));
    EXPECT_EQ(Preferences::GetString("c", "gone"), "gone");
}

TEST_F(PreferencesTest, UnreadableFileGivesAnErrorAndEmptyPreferencesAndIsKeptAside) {
    // An object cut off in the middle, a list, a bare string, and bytes that are not valid UTF-8.
    // The last three show that a file needs both valid text and an object at the top.
    const std::string texts[] = {"{\"a\": {\"i\": 1", "[1, 2]", "\"text\"", "\xff\xfe{}"};
    int n = 0;
    for (const std::string& text : texts) {
        testsupport::WriteFile(Preferences::FilePath(), text);
        Preferences::Reload();
        // The capture starts after Reload and still sees the error, so the file is read at the
        // first question and not by Reload itself.
        testsupport::LogCapture log;
        EXPECT_FALSE(Preferences::HasKey("a")) << text;
        EXPECT_EQ(Preferences::GetInt("a", 4), 4) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Preferences")) << text;
        // The number grows with each file set aside, so earlier ones are kept. The four texts take
        // 1 to 4 and the folder below takes 5.
        const std::string aside = Preferences::FilePath().string() + ".unreadable." + std::to_string(++n);
        EXPECT_EQ(testsupport::ReadFile(aside), text) << "the unreadable file is kept";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "moved the unreadable prefs.json to prefs.json.unreadable"));
    }
    // A folder in the file's place is moved aside too, and not read as empty preferences.
    std::filesystem::create_directories(Preferences::FilePath());
    Preferences::Reload();
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is a folder"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(Preferences::FilePath().string() + ".unreadable.5"));
    // The game goes on: new values are kept and written as a readable file.
    Preferences::SetInt("a", 9);
    // Reading the value back after a reload shows that a proper file now stands where the folder
    // was.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("a"), 9);
}

TEST_F(PreferencesTest, EntriesOfTheWrongShapeAreIgnored) {
    // Here "a" lacks the inner object, "b" has text for a number, 1e300 is too large for a float,
    // and 3000000000 is above the int limit of 2147483647. The good entry "e" shows that one bad
    // entry does not spoil the others.
    testsupport::WriteFile(Preferences::FilePath(),
                           R"({"a": 5, "b": {"i": "x"}, "c": {"f": 1e300}, "d": {"i": 3000000000}, "e": {"i": 2}})");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("a", -1), -1);
    EXPECT_EQ(Preferences::GetInt("b", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("c", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetInt("d", -1), -1);
    EXPECT_EQ(Preferences::GetInt("e", -1), 2);
}

TEST(Storage, AtomicWriteReplacesWholeFilesAndLeavesNoTemporary) {
    testsupport::TempDir dir;
    const auto path = dir / "saves/deep/save.json";
    // The parent folders do not exist yet, so the write has to create them. The length of 12 keeps
    // the zero byte in the data: 5 + 1 + 6 characters.
    ASSERT_TRUE(Storage::WriteFileAtomic(path, std::string("first\0binary", 12)));
    ASSERT_TRUE(Storage::WriteFileAtomic(path, "second"));
    std::string read;
    ASSERT_TRUE(Storage::ReadFile(path, read));
    // The new text is shorter than the old one, so writing over the old bytes would leave a tail
    // behind "second".
    EXPECT_EQ(read, "second");
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        EXPECT_EQ(entry.path().filename(), "save.json");
    }
}

TEST(Storage, FailedWritesKeepTheOldFileAndLeaveNoTemporary) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "taken.json");  // a folder where the file should go
    testsupport::WriteFile(dir / "blocker", "x");
    testsupport::LogCapture log;
    EXPECT_FALSE(Storage::WriteFileAtomic(dir / "taken.json", "data"));
    // The parent is a regular file, so no folder can be made there and the write fails before it
    // has a place for its data.
    EXPECT_FALSE(Storage::WriteFileAtomic(dir / "blocker/below.json", "data"));
    // One error for each failed write, so a failure is neither silent nor reported twice.
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.json.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.json"));
    EXPECT_EQ(testsupport::ReadFile(dir / "blocker"), "x");

    std::string out = "unchanged";
    EXPECT_FALSE(Storage::ReadFile(dir / "missing.json", out));
    // A failed read leaves the caller's string alone, so a value put there beforehand survives.
    EXPECT_EQ(out, "unchanged");
}

TEST(Storage, ReadsRefuseWhatIsNotARegularFile) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "folder.json");
    // Opening a pipe for reading normally waits for a writer. There is none here, so a read that
    // did not check the kind of file would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case c : {Case{"folder.json", "is a folder"}, Case{"pipe.json", "is not a regular file"}}) {
        testsupport::LogCapture log;
        std::string out = "unchanged";
        EXPECT_FALSE(Storage::ReadFile(dir / c.name, out)) << c.name;
        EXPECT_EQ(out, "unchanged");
        // The message names the full path and the reason, joined by a colon.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (dir / c.name).string() + ": " + c.reason)) << c.name;
    }
    // A missing file is no error: callers ask before a first write.
    testsupport::LogCapture log;
    std::string out;
    EXPECT_FALSE(Storage::ReadFile(dir / "missing.json", out));
    EXPECT_EQ(log.Errors(), 0);
}

TEST(Storage, DataFolderFollowsTheSettingThenTheEnvironment) {
    testsupport::TempDir dir;
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied now, because the pointer from getenv may not outlive the setenv calls below.
    const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome != nullptr ? oldHome : "";

    // Drops a path set earlier, which would otherwise win over the environment.
    Storage::ResetToDefaults();
    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    EXPECT_EQ(Storage::DataPath(), dir / "xdg" / "zelto-phrases");
    // The folder was not made by the test, so asking for the path is what creates it.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "zelto-phrases"));
    ::setenv("XDG_DATA_HOME", "relative/xdg", 1);  // not absolute: ignored
    ::setenv("HOME", (dir / "home").c_str(), 1);
    // With the first variable ignored, the path falls back to the home folder. No reset came
    // between, so the environment is read again at each question while no path is set.
    EXPECT_EQ(Storage::DataPath(), dir / "home" / ".local" / "share" / "zelto-phrases");

    Storage::SetDataPath(dir / "chosen");
    // A path that was set explicitly is used as it stands, with no application folder added.
    EXPECT_EQ(Storage::DataPath(), dir / "chosen");
    Storage::SetContentPath(dir / "content");
    EXPECT_EQ(Storage::StreamingPath(), dir / "content" / "streaming");
    EXPECT_EQ(Storage::ResourcesPath(), dir / "content" / "resources");

    Storage::ResetToDefaults();
    // A variable that was not set has to be removed again, since an empty value is not the same as
    // none.
    if (oldXdg != nullptr) {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
