// Files far larger than any save file: read at most kMaxFileBytes, keep what parsed, stay small.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "persistence/ini_store.h"
#include "temp_folder.h"

namespace store {
namespace {

using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

// Deterministic binary junk, line breaks and equals signs included.
std::string junk(std::size_t size) {
  std::string out(size, '\0');
  std::uint32_t x = 12345;
  for (char& c : out) {
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>(x >> 24);
  }
  return out;
}

TEST(HugeFile, FiftyMegabytesOfJunkKeepTheGoodStartAndShrinkOnRewrite) {
  TempFolder dir;
  const std::string path = dir.file("game_save.ini");
  write_bytes(path, "[pg]\ncoin=7\n" + junk(50u << 20) + "\n[Hints]\nHint1=3\n");
  {
    IniFile file(path);
    EXPECT_EQ(file.read("pg", "coin", -1), 7);
    EXPECT_EQ(file.read("Hints", "Hint1", -1), -1);  // beyond what is read
    ASSERT_TRUE(file.write("pg", "coin", 8));
    ASSERT_TRUE(file.close());
  }
  EXPECT_LE(read_bytes(path).size(), kMaxFileBytes);
  EXPECT_EQ(IniFile(path).read("pg", "coin", -1), 8);
}

TEST(HugeFile, OneEndlessLineReadsAsEmpty) {
  TempFolder dir;
  write_bytes(dir.file("dat.sav"), "[pg]" + std::string(50u << 20, 'a') + "=5");
  EXPECT_EQ(IniFile(dir.file("dat.sav")).read("pg", "coin", -1), -1);
}

// A value cut by the read limit must not pass for a smaller number.
TEST(HugeFile, LineCutByTheLimitIsDropped) {
  TempFolder dir;
  const std::string head = "[pg]\n;";
  const std::string tail = "\ncoin=1234";
  const std::string filler(kMaxFileBytes - head.size() - tail.size(), 'x');
  const std::string exact = head + filler + tail;
  ASSERT_EQ(exact.size(), kMaxFileBytes);

  write_bytes(dir.file("dat.sav"), exact);  // fits exactly: the last line is whole
  EXPECT_EQ(IniFile(dir.file("dat.sav")).read("pg", "coin", -1), 1234);

  write_bytes(dir.file("dat.sav"), exact + "5678\n");  // "coin=12345678" cut at "coin=1234"
  EXPECT_EQ(IniFile(dir.file("dat.sav")).read("pg", "coin", -1), -1);
}

// Kept junk plus new values could outgrow the read limit and then lose the new values: the
// rewrite drops the junk instead.
TEST(HugeFile, RewriteThatWouldOutgrowTheLimitDropsUnreadableText) {
  TempFolder dir;
  const std::string path = dir.file("game_save.ini");
  std::string content = "[Hints]\nHint1=2\n[Junk]\n";
  for (int i = 0; content.size() < kMaxFileBytes - 200; ++i) {
    content += "junk" + std::to_string(i) + "=" + std::string(100, 'x') + "\n";
  }
  write_bytes(path, content);
  {
    IniFile file(path);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(file.write("Score", key("played ", i), i));
    ASSERT_TRUE(file.close());
  }
  EXPECT_LE(read_bytes(path).size(), kMaxFileBytes);
  const IniFile file(path);
  EXPECT_EQ(file.read("Hints", "Hint1", -1), 2);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(file.read("Score", key("played ", i), -1), i);
}

}  // namespace
}  // namespace store
