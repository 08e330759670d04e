// The game's one file reader and file replacer: special files, sizes, planted
// links, permissions, failures and the clean-up of stale temporary files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "field/map_data.h"
#include "headless_fixture.h"
#include "platform/bitmap.h"
#include "platform/data_file.h"
#include "platform/ini_file.h"
#include "scratch_files.h"

namespace fs = std::filesystem;
using platform::FileRefusal;

namespace {

// Each test works in a fresh directory of its own.
class DataFileTest : public ::testing::Test {
protected:
    // Saves the current directory, then moves into a fresh directory from mkdtemp, so that
    // relative names such as "small" or "pipe" are created there. mkdtemp fills in the six X's in
    // place, so templ holds the real path after the call.
    void SetUp() override {
        old_dir_ = fs::current_path();
        char templ[] = "/tmp/veltrane_files_XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
        fs::current_path(dir_);
    }
    // Changes back to the saved directory before removing the test's own directory, so the next
    // test starts where it began. The error_code overload keeps a failed removal from throwing out
    // of TearDown.
    void TearDown() override {
        fs::current_path(old_dir_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_, old_dir_;
};

// Every read uses a limit of 100 bytes. "exact" at 100 bytes is accepted and "over" at 101 is
// TooLarge, so a file exactly at the limit passes.
TEST_F(DataFileTest, RefusesAnythingButARegularFileOfItsSize) {
    WriteFile("small", "12345");
    WriteFile("exact", std::string(100, 'x'));
    WriteFile("over", std::string(101, 'x'));
    fs::create_directory("folder");
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    // The link to /dev/zero must still come back as NotRegular. "link_to_small" shows that a link
    // to a regular file is followed, and "dangling" comes back as Missing.
    fs::create_symlink("/dev/zero", "zero");
    fs::create_symlink("small", "link_to_small");
    fs::create_symlink("nowhere", "dangling");
    {
        // 3 GiB of nothing: refused by its size, never read.
        int fd = ::open("sparse", O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        // off_t{3} << 30 is 3 × 2^30 bytes. ftruncate extends the file without writing data, so
        // only the size check can refuse it.
        ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
        ::close(fd);
    }
    // A null content skips the byte check, as for "exact". For refused cases the empty string
    // asserts that a refusal empties the output instead of leaving "stale" in it.
    struct Case {
        const char* name;
        FileRefusal expected;
        const char* content;
    } cases[] = {
        {"small", FileRefusal::None, "12345"},  {"link_to_small", FileRefusal::None, "12345"},
        {"exact", FileRefusal::None, nullptr},  {"over", FileRefusal::TooLarge, ""},
        {"sparse", FileRefusal::TooLarge, ""},  {"folder", FileRefusal::NotRegular, ""},
        {"pipe", FileRefusal::NotRegular, ""},  // would wait for a writer forever if opened blocking
        {"zero", FileRefusal::NotRegular, ""},  {"missing", FileRefusal::Missing, ""},
        {"dangling", FileRefusal::Missing, ""}, {"small/inside", FileRefusal::Missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = "stale";
        EXPECT_EQ(platform::ReadDataFile(c.name, 100, &bytes), c.expected);
        if (c.content) {
            EXPECT_EQ(bytes, c.content);
        }
        // OpenDataFile, given a null output, must return a non-negative descriptor exactly when
        // ReadDataFile accepted the same name. "small/inside", which treats a regular file as a
        // directory, is refused here too.
        EXPECT_EQ(platform::OpenDataFile(c.name, 100, nullptr) >= 0, c.expected == FileRefusal::None);
    }
    EXPECT_STREQ(platform::RefusalText(FileRefusal::NotRegular), "is not a regular file");
}

// Writes pieces into the named pipe from another thread, as a generating
// program would, then closes it.
std::thread PipeWriter(const std::string& path, std::vector<std::string> pieces) {
    // The lambda captures the path and pieces by value, so the thread keeps its own copies after
    // PipeWriter returns. If the open fails, the thread ends without writing. A short write stops
    // the loop. The 20 ms pause lets the reader see each piece separately.
    return std::thread([path, pieces] {
        const int fd = ::open(path.c_str(), O_WRONLY);  // waits for the reader
        if (fd < 0) return;
        for (const std::string& piece : pieces) {
            if (::write(fd, piece.data(), piece.size()) != static_cast<ssize_t>(piece.size())) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::close(fd);
    });
}

// Each pipe case creates a new FIFO and starts its writer before the read. The limit counts bytes
// across pieces: 60 + 40 = 100 is accepted and 60 + 41 = 101 is TooLarge. A single empty piece
// opens and closes the pipe, which gives None with no bytes rather than TimedOut.
TEST_F(DataFileTest, ScriptsComeFromFilesAndPipesButNotFromFoldersOrDevices) {
    constexpr int kWaitMs = 300;
    WriteFile("small", "12345");
    WriteFile("over", std::string(101, 'x'));
    fs::create_directory("folder");
    fs::create_symlink("/dev/zero", "zero");
    struct Case {
        const char* what;
        std::vector<std::string> pieces;  // written into a named pipe; none: read `file` as it is
        const char* file;
        FileRefusal expected;
        std::string content;
    } cases[] = {
        {"a file", {}, "small", FileRefusal::None, "12345"},
        {"a file over the limit", {}, "over", FileRefusal::TooLarge, ""},
        {"a folder", {}, "folder", FileRefusal::NotRegular, ""},
        {"a link to a device", {}, "zero", FileRefusal::NotRegular, ""},
        {"a missing file", {}, "missing", FileRefusal::Missing, ""},
        {"a pipe written in pieces", {"12", "34", "5"}, nullptr, FileRefusal::None, "12345"},
        {"a pipe filled exactly",
         {std::string(60, 'x'), std::string(40, 'x')},
         nullptr,
         FileRefusal::None,
         std::string(100, 'x')},
        {"a pipe over the limit", {std::string(60, 'x'), std::string(41, 'x')}, nullptr, FileRefusal::TooLarge, ""},
        {"a pipe opened and closed at once", {""}, nullptr, FileRefusal::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = c.file ? c.file : "pipe";
        std::thread writer;
        if (!c.file) {
            // Removes the previous case's FIFO first, because mkfifo fails on a name that already
            // exists.
            fs::remove(name);
            ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
            writer = PipeWriter(name, c.pieces);
        }
        std::string bytes = "stale";
        EXPECT_EQ(platform::ReadFileOrPipe(name, 100, kWaitMs, &bytes), c.expected);
        EXPECT_EQ(bytes, c.content);
        // Joins after the read, so the writer has ended before the next case removes its pipe.
        // Destroying a joinable std::thread would call std::terminate.
        if (writer.joinable()) writer.join();
    }

    // A named pipe no one opens for writing ends after the wait, not never.
    fs::remove("pipe");
    // No thread opens this FIFO for writing. ReadFileOrPipe must give TimedOut, and only once at
    // least kWaitMs has passed on the steady clock.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    std::string bytes;
    EXPECT_EQ(platform::ReadFileOrPipe("pipe", 100, kWaitMs, &bytes), FileRefusal::TimedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kWaitMs));
    EXPECT_STREQ(platform::RefusalText(FileRefusal::TimedOut), "timed out waiting for a writer");
}

TEST_F(DataFileTest, StandardInputIsReadWhenItIsAPipeOrAFile) {
    // Keeps a duplicate of the real standard input so it can be put back with dup2 at the end.
    const int saved = ::dup(STDIN_FILENO);
    ASSERT_GE(saved, 0);
    // Moves fd onto descriptor 0 and closes the original, so standard input is the only reference
    // left. It then reads kStandardInput with a limit of 100 bytes and a wait of 300 ms.
    auto read_stdin = [](int fd, std::string* bytes) {
        EXPECT_EQ(::dup2(fd, STDIN_FILENO), STDIN_FILENO);
        ::close(fd);
        return platform::ReadFileOrPipe(platform::kStandardInput, 100, 300, bytes);
    };
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The write end is closed after its 4 bytes, so the reader sees end of file instead of waiting
    // for more.
    ASSERT_EQ(::write(ends[1], "Z 1\n", 4), 4);
    ::close(ends[1]);
    std::string bytes;
    EXPECT_EQ(read_stdin(ends[0], &bytes), FileRefusal::None);
    EXPECT_EQ(bytes, "Z 1\n");

    WriteFile("script", "- 2\n");
    EXPECT_EQ(read_stdin(::open("script", O_RDONLY), &bytes), FileRefusal::None);
    EXPECT_EQ(bytes, "- 2\n");

    fs::create_directory("folder");
    // A directory opened with O_DIRECTORY and the /dev/null character device are both refused as
    // NotRegular. A pipe and a regular file are accepted.
    EXPECT_EQ(read_stdin(::open("folder", O_RDONLY | O_DIRECTORY), &bytes), FileRefusal::NotRegular);
    EXPECT_EQ(read_stdin(::open("/dev/null", O_RDONLY), &bytes), FileRefusal::NotRegular);
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
}

TEST_F(DataFileTest, EveryLoaderRefusesSpecialFilesQuietly) {
    // Each loader is given a FIFO, a directory and a link to a device. The picture keeps its 2 × 2
    // size, the read returns its default of 7, and the refused write leaves no entry starting with
    // the name plus ".tmp".
    EnsureHeadlessPlatform();
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    fs::create_directory("folder");
    fs::create_symlink("/dev/zero", "zero");
    for (const char* name : {"pipe", "folder", "zero"}) {
        SCOPED_TRACE(name);
        Bitmap picture(2, 2);
        EXPECT_FALSE(picture.LoadBmp(name));
        EXPECT_EQ(picture.Width(), 2);
        EXPECT_EQ(IniFile(name).ReadInteger("Sect1", "SCREEN_SIZE_MODE", 7), 7);
        // A settings file that is there but not a file is not replaced.
        EXPECT_FALSE(IniFile(name).WriteInteger("Sect1", "SCREEN_SIZE_MODE", 2));
        EXPECT_EQ(EntriesStartingWith(std::string(name) + ".tmp"), 0);
    }
    // The pipe and folder still exist afterwards, so the refused write did not replace them.
    EXPECT_TRUE(fs::is_fifo("pipe"));
    EXPECT_TRUE(fs::is_directory("folder"));

    // A map that is a pipe or a directory leaves the current map as it was.
    ground_layer[3][4] = 4242;
    for (const char* kind : {"pipe", "folder"}) {
        SCOPED_TRACE(kind);
        fs::remove("map005.fmf");
        if (std::strcmp(kind, "pipe") == 0) {
            ASSERT_EQ(mkfifo("map005.fmf", 0644), 0);
        } else {
            fs::create_directory("map005.fmf");
        }
        LoadMap(5);
        EXPECT_EQ(ground_layer[3][4], 4242);
    }
}

TEST_F(DataFileTest, PictureHeaderIsCheckedBeforeAnyAllocation) {
    // A 54-byte header claiming 4097 x 1 and 100000 x 100000 pictures.
    auto header = [](int32_t w, int32_t h) {
        // Lays out a 54-byte BMP header. "BM" is at 0, the pixel offset 54 at 10, the info-header
        // size 40 at 14, width and height at 18 and 22, 1 plane at 26 and 24 bits per pixel at 28.
        std::string b(54, '\0');
        b[0] = 'B';
        b[1] = 'M';
        b[10] = 54;
        b[14] = 40;
        std::memcpy(&b[18], &w, 4);
        std::memcpy(&b[22], &h, 4);
        b[26] = 1;
        b[28] = 24;
        return b;
    };
    Bitmap picture;
    // Four headers are refused: a 4097-pixel width, 100000 × 100000, a height of -4097, and
    // INT32_MIN, which cannot be negated in 32 bits. Appending 4097 × 4 bytes gives enough data
    // for a 4097 × 1 row at 24 bits. So the first case fails on its dimensions, not on missing
    // pixels.
    for (auto [w, h] : {std::pair{4097, 1}, std::pair{100000, 100000}, std::pair{1, -4097}, std::pair{1, INT32_MIN}}) {
        const std::string b = header(w, h) + std::string(4097 * 4, '\0');
        EXPECT_FALSE(picture.DecodeBmp(reinterpret_cast<const uint8_t*>(b.data()), b.size())) << w << " x " << h;
    }
    // The largest side the game reads, with its pixels present, loads.
    const std::string ok = header(4096, 1) + std::string(4096 * 3, '\x10');
    ASSERT_TRUE(picture.DecodeBmp(reinterpret_cast<const uint8_t*>(ok.data()), ok.size()));
    EXPECT_EQ(picture.Width(), 4096);
}

TEST_F(DataFileTest, ReplaceGoesThroughAFreshTemporaryBesideTheTarget) {
    fs::create_directory("sub");
    WriteFile("victim", "precious");
    WriteFile("sub/target", "old");
    ASSERT_EQ(::chmod("sub/target", 0640), 0);
    // Links planted at the name older versions wrote through.
    fs::create_symlink(fs::absolute("victim"), "sub/target.tmp");
    ASSERT_TRUE(platform::ReplaceFile("sub/target", "new"));
    EXPECT_EQ(ReadFile("sub/target"), "new");
    EXPECT_EQ(ReadFile("victim"), "precious");
    EXPECT_EQ(fs::status("sub/target").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(fs::is_symlink("sub/target"));
    // Counts names in sub starting with "target.tmp." to show that the temporary was renamed or
    // removed, not left behind.
    int temporaries = 0;
    for (const auto& e : fs::directory_iterator("sub"))
        temporaries += e.path().filename().string().starts_with("target.tmp.");
    EXPECT_EQ(temporaries, 0);
    EXPECT_EQ(EntriesStartingWith("target"), 0);  // nothing written outside the target's directory

    // A new file gets the usual permissions; a modification time when asked.
    const mode_t mask = ::umask(022);
    const int64_t when = 1600000000;
    ASSERT_TRUE(platform::ReplaceFile("fresh", "x", &when));
    ::umask(mask);
    EXPECT_EQ(fs::status("fresh").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    struct stat st;
    ASSERT_EQ(::stat("fresh", &st), 0);
    // The optional time is applied in whole seconds, so only tv_sec is compared with the requested
    // value.
    EXPECT_EQ(st.st_mtim.tv_sec, when);

    // A target that cannot be replaced (a directory) fails and leaves nothing behind.
    fs::create_directory("folder");
    // A directory as the target makes the replace fail. The directory stays, and no "folder.tmp"
    // entry is left.
    EXPECT_FALSE(platform::ReplaceFile("folder", "x"));
    EXPECT_TRUE(fs::is_directory("folder"));
    EXPECT_EQ(EntriesStartingWith("folder.tmp"), 0);
}

TEST_F(DataFileTest, StartUpRemovesOnlyOurStaleTemporaries) {
    WriteFile("victim", "precious");
    WriteFile("veltrane.ini", "[Sect1]\r\n");
    // The stale names are the bare ".tmp" and ".tmp." with a six-character suffix. The kept names
    // have a three-character suffix, no dot after "tmp", an extra component, or another base name.
    const char* stale[] = {"veltrane.ini.tmp", "veltrane.ini.tmp.a1B2c3"};
    const char* kept[] = {"veltrane.ini.tmp.abc", "veltrane.ini.tmpx", "veltrane.ini.tmp.abcdef.x", "other.tmp",
                          "veltrane.ini.tmp.locked"};
    for (const char* n : stale) WriteFile(n, "half");
    for (const char* n : kept) WriteFile(n, "keep");
    fs::create_symlink(fs::absolute("victim"), "veltrane.ini.tmp.zzzzzz");
    // One still being written by another running game (it holds the lock).
    fs::rename("veltrane.ini.tmp.locked", "veltrane.ini.tmp.LOCKED");
    int busy = ::open("veltrane.ini.tmp.LOCKED", O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    // The lock belongs to our own open of the file: the clean-up's open cannot take it.
    platform::RemoveStaleTemporaries("./veltrane.ini");
    ::close(busy);

    for (const char* n : stale) EXPECT_FALSE(fs::exists(n)) << n;
    for (const char* n : {"veltrane.ini.tmp.abc", "veltrane.ini.tmpx", "veltrane.ini.tmp.abcdef.x", "other.tmp"}) {
        EXPECT_EQ(ReadFile(n), "keep") << n;
    }
    EXPECT_TRUE(fs::exists("veltrane.ini.tmp.LOCKED"));
    // The planted link is removed rather than followed: "victim" still reads "precious", and the
    // real settings file is untouched.
    EXPECT_FALSE(fs::is_symlink("veltrane.ini.tmp.zzzzzz"));
    EXPECT_EQ(ReadFile("victim"), "precious");
    EXPECT_EQ(ReadFile("veltrane.ini"), "[Sect1]\r\n");
}

}  // namespace
