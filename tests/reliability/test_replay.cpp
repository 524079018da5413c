// Soaked sessions replay frame for frame, and a failure comes back as a short script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/scenario/scratch_folder.h"
#include "tools/soak/replay.h"

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives the exit status of a command run through the shell, and -1 when the shell did not exit
// normally. The tests compare with 0, 1 and 2, so a -1 matches none of them.
int run(const std::string& command) {
  const int rc = std::system(command.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

class SoakTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    dir_ = scenario::make_scratch_folder(&error);
  }
  void TearDown() override { scenario::remove_scratch_folder(dir_); }
  std::string dir_;
};

TEST_F(SoakTool, RecordedSessionReplaysToTheSameScreenAndSaves) {
  for (const char* screen : {"boot", "rm_menu", "rm_submode"}) {
    const std::string script = dir_ + "/rec.txt";
    // Recording must end with 0 before anything is replayed. Each screen writes the same rec.txt,
    // which is read and played back before the next pass of the loop.
    ASSERT_EQ(run(std::string(KG_SOAK) + " --seed 11 --episode 4000 --screen " + screen +
                  " --record " + script + " >/dev/null"),
              0);
    const std::string text = slurp(script);
    // A recording without an expectation could replay without checking anything, so one about the
    // room has to be present.
    EXPECT_NE(text.find("expect room "), std::string::npos) << screen;
    EXPECT_EQ(run(std::string(KG_GAME) + " --headless --script " + script + " >/dev/null"), 0)
        << screen << "\n"
        << text.substr(text.rfind("# where"));
  }
}

TEST_F(SoakTool, FailureNamesSeedAndFrameAndKeepsAShortScript) {
  const std::string log = dir_ + "/log.txt";
  // The injected frame 700 lies within the 2000 frames of the episode. Standard error goes to the
  // log, where the seed and the frame are looked up.
  EXPECT_EQ(run(std::string(KG_SOAK) + " --frames 2000 --episode 2000 --seed 40 --screen rm_menu" +
                " --inject-failure 700 --out " + dir_ + " 2>" + log),
            1);
  const std::string out = slurp(log);
  EXPECT_NE(out.find("seed 40"), std::string::npos) << out;
  EXPECT_NE(out.find("frame 700"), std::string::npos) << out;
  const std::string kept = slurp(dir_ + "/soak-fail-40.txt");
  // This must stop the test on an empty script: slurp also returns an empty string for a file that
  // cannot be opened, and the search for "frame " below would then pass.
  ASSERT_FALSE(kept.empty()) << out;
  // The random play before the failing line has nothing to do with it: all of it goes.
  EXPECT_EQ(kept.find("frame "), std::string::npos) << kept;
  EXPECT_NE(kept.find("expect object obj_injected_failure"), std::string::npos) << kept;
}

// With no process to spare, the soak says so and ends instead of waiting for ever.
TEST_F(SoakTool, NoProcessToStartAnEpisodeIsTold) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as a user with a process limit";
  const std::string out = dir_ + "/out", log = dir_ + "/log.txt";
  // The soak runs as user 65534, who has to pass through the scratch folder and write into out.
  // The log needs no such right, as the outer shell opens it before the user changes.
  ASSERT_EQ(run("mkdir -m 777 " + out + " && chmod 755 " + dir_), 0);
  // If the soak hung, timeout would end it with 124 instead of the expected 2.
  EXPECT_EQ(run("timeout 60 setpriv --reuid=65534 --regid=65534 --clear-groups prlimit --nproc=1 " +
                std::string(KG_SOAK) + " --frames 4000 --episode 2000 --jobs 2 --out " + out +
                " 2>" + log),
            2);
  EXPECT_NE(slurp(log).find("soak: cannot start an episode"), std::string::npos) << slurp(log);
}

TEST(SoakMinimize, KeepsOnlyWhatTheFailureNeeds) {
  std::vector<std::string> lines = {"check-invariants", "seed 3", "set-save dat.sav pg coin 2",
                                    "start rm_menu"};
  // Twenty pairs of press and release, none of which touches the saved coin: it stays 2 where 5 is
  // expected.
  for (int i = 0; i < 40; ++i) lines.push_back(i % 2 ? "frame up 0" : "frame down 0 5 5");
  lines.push_back("wait 200");
  lines.push_back("expect save dat.sav pg coin 5");
  const soak::Outcome o = soak::replay(lines, KG_ASSET_DIR);
  ASSERT_TRUE(o.failed);
  const auto cut = soak::minimize(lines, KG_ASSET_DIR, o.why);
  // Booting fails the same way as starting on the menu, so the start goes too.
  const std::vector<std::string> want = {"check-invariants", "set-save dat.sav pg coin 2",
                                         "expect save dat.sav pg coin 5"};
  EXPECT_EQ(cut, want);
  // The cut script must still fail, and for the same reason as the full one.
  EXPECT_TRUE(soak::same_fault(soak::replay(cut, KG_ASSET_DIR).why, o.why));
}

}  // namespace
