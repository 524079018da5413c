// A writer killed at any moment leaves the old file or the new one, never a mix or a stub.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "persistence/ini_store.h"
#include "temp_folder.h"

namespace store {
namespace {

using testing::read_bytes;
using testing::TempFolder;

// Both variants write the same keys in the same order with values of different lengths, so
// the two files differ in size and in every value.
void fill(IniFile& file, int variant) {
  file.write("Score", "variant", variant);
  for (int s = 0; s < 6; ++s) {
    const std::string section = key("Section ", s);
    for (int k = 0; k < 25; ++k) {
      file.write(section, key(k, " key"), variant == 1 ? k : 1000000.25 * (k + 1));
    }
  }
}

std::string content_of(const TempFolder& dir, int variant) {
  const std::string path = dir.file("variant" + std::to_string(variant) + ".ini");
  {
    IniFile file(path);
    fill(file, variant);
  }
  return read_bytes(path);
}

// Rewrites `path` with the other variant, over and over, until killed (or, should the parent
// be gone, for two seconds at most).
[[noreturn]] void rewrite_forever(const std::string& path) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < until) {
    IniFile file(path);
    fill(file, file.read("Score", "variant", 1) == 1 ? 2 : 1);
    file.close();
  }
  _exit(0);
}

TEST(CrashSafety, KilledWriterLeavesEitherTheOldOrTheNewFile) {
  TempFolder dir;
  const std::string old_content = content_of(dir, 1);
  const std::string new_content = content_of(dir, 2);
  ASSERT_NE(old_content, new_content);
  const std::string path = dir.file("game_save.ini");
  {
    IniFile file(path);
    fill(file, 1);
  }

  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  int seen_old = 0;
  int seen_new = 0;
  for (int i = 0; i < 200; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) rewrite_forever(path);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";

    const std::string now = read_bytes(path);
    ASSERT_TRUE(now == old_content || now == new_content)
        << "kill " << i << " left " << now.size() << " bytes that are neither file";
    ++(now == old_content ? seen_old : seen_new);
  }
  // Both outcomes occurred, so kills landed both before and after completed rewrites.
  EXPECT_GT(seen_old, 0);
  EXPECT_GT(seen_new, 0);
}

}  // namespace
}  // namespace store
