// The program started from a shell: bad command lines end with one clear line and exit 2, never
// an abort; relative paths mean the caller's folder, also through ./play; no display is said.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "tests/persistence/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using apptest::Launch;
using apptest::lines_starting;
using apptest::Outcome;
using store::testing::TempFolder;
using store::testing::write_bytes;

constexpr const char* kScript = "start rm_menu\nwait 2\nexpect room rm_menu\n";

// What a desktop without a display looks like to the program (a login with no session, so no
// XDG_RUNTIME_DIR either).
const std::vector<std::pair<std::string, std::optional<std::string>>> kNoDisplay = {
    {"DISPLAY", std::nullopt},
    {"WAYLAND_DISPLAY", std::nullopt},
    {"SDL_VIDEODRIVER", std::nullopt},
    {"XDG_RUNTIME_DIR", std::nullopt}};

// A caller's folder holding a script, a plain file and nothing else.
struct Caller {
  TempFolder dir;
  Caller() {
    write_bytes(dir.file("s.txt"), kScript);
    write_bytes(dir.file("plain"), "not a folder");
  }
  Outcome run(std::vector<std::string> args,
              std::vector<std::pair<std::string, std::optional<std::string>>> env = {}) {
    args.insert(args.begin(), KG_PROGRAM);
    return apptest::run(Launch{args, dir.path().string(), std::move(env)}, dir.path().string());
  }
};

TEST(CommandLine, EveryBadOptionEndsWithOneLineAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
    bool no_display = false;
    const char* leaves_no = nullptr;  // a file the failed start must not make
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--window", "10x10"}, "--window takes WxH"},
      {{"--window", "720x1280x"}, "--window takes WxH"},
      {{"--script", "/dev/zero", "--headless"}, "script /dev/zero is larger than 8 MB"},
      {{"--record", "rec.txt"}, "no display to show the game on", true, "rec.txt"},
      {{"--script"}, "--script needs a value"},
      {{"--headless"}, "--headless goes with --script"},
      {{"--save-dir", ""}, "--save-dir needs a folder"},
      {{"--save-dir", "plain/saves", "--script", "s.txt"},
       "--save-dir plain/saves: cannot make the folder: Not a directory"},
      {{"--save-dir", "plain/saves"}, "--save-dir plain/saves: cannot make the folder"},
      {{"--save-dir", "plain", "--script", "s.txt", "--headless"},
       "--save-dir plain is not a folder"},
      {{"--script", "missing.txt"}, "cannot read script missing.txt"},
      {{"--script", ".", "--headless"}, "cannot read script ."},
      {{"--assets", "nowhere", "--script", "s.txt", "--headless"}, "cannot load assets"},
      {{}, "no display to show the game on", true},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += " '" + a + "'";
    SCOPED_TRACE(line);
    Caller caller;
    const Outcome o = caller.run(c.args, c.no_display ? kNoDisplay : decltype(kNoDisplay){});
    EXPECT_EQ(o.signal, 0);
    EXPECT_EQ(o.exit_code, 2);
    const auto said = lines_starting(o.err, "kuis-gambar: ");
    ASSERT_EQ(said.size(), 1u) << o.err;
    EXPECT_NE(said[0].find(c.says), std::string::npos) << said[0];
    EXPECT_EQ(o.err, said[0] + "\n");  // the line stands alone
    if (c.leaves_no) {
      EXPECT_FALSE(fs::exists(caller.dir.path() / c.leaves_no));
    }
  }
}

// A script line that fails is quoted short and printable, and a picture that could not be
// written fails its line.
TEST(CommandLine, AFailingLineIsToldShortAndAFailedShotFails) {
  struct Case {
    std::string script;
    std::vector<std::string> options;
    const char* says;
  };
  const Case cases[] = {
      {"start rm_menu\nbogus" + std::string(1 << 20, '\x01') + "\n",
       {"--headless"},
       "line 2: bogus"},
      {"start rm_menu\nwait 2\nshot /dev/full\n", {}, "could not write /dev/full"},
  };
  for (const Case& c : cases) {
    Caller caller;
    write_bytes(caller.dir.file("t.txt"), c.script);
    std::vector<std::string> args = {"--script", "t.txt"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome o = caller.run(args);
    EXPECT_EQ(o.exit_code, 1) << c.says;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err.substr(0, 300);
    EXPECT_LT(o.err.size(), 1000u) << c.says;
    EXPECT_EQ(o.err.find('\x01'), std::string::npos) << c.says;
  }
}

// A script's own save folder falls back to the system's temporary folders and goes afterwards.
TEST(CommandLine, ScriptSavesFindATemporaryFolderWhenTmpdirIsUnusable) {
  for (const char* tmpdir : {"/nonexistent/kuis-gambar", "plain"}) {
    SCOPED_TRACE(tmpdir);
    Caller caller;
    const Outcome o = caller.run({"--script", "s.txt", "--headless"}, {{"TMPDIR", tmpdir}});
    EXPECT_EQ(o.exit_code, 0) << o.err;
    EXPECT_NE(o.out.find("every line held"), std::string::npos) << o.out;
  }
}

TEST(CommandLine, AMissingSaveFolderIsMadeInPlayAndInScripts) {
  Caller caller;
  // Play gets as far as looking for a display, with its folder made.
  EXPECT_EQ(caller.run({"--save-dir", "new/play"}, kNoDisplay).exit_code, 2);
  EXPECT_TRUE(fs::is_directory(caller.dir.path() / "new" / "play"));
  EXPECT_EQ(caller.run({"--save-dir", "new/script", "--script", "s.txt", "--headless"}).exit_code,
            0);
  EXPECT_TRUE(fs::is_directory(caller.dir.path() / "new" / "script"));
}

// The script, its save folder and its screenshots, all named relative to the caller's folder.
TEST(CommandLine, RelativePathsMeanTheCallersFolder) {
  Caller caller;
  write_bytes(caller.dir.file("shots.txt"),
              "set-save game_save.ini Mode \"Locked 1\" 0\nstart rm_menu\nwait 2\n"
              "shot a.png\nshot deeper/b.png\n");
  const Outcome o = caller.run({"--script", "shots.txt", "--save-dir", "saves"});
  ASSERT_EQ(o.exit_code, 0) << o.err;
  EXPECT_TRUE(fs::is_regular_file(caller.dir.path() / "a.png"));
  EXPECT_TRUE(fs::is_regular_file(caller.dir.path() / "deeper" / "b.png"));
  EXPECT_TRUE(fs::is_regular_file(caller.dir.path() / "saves" / "game_save.ini"));
}

// ./play builds in the project but starts the game in the caller's folder. It runs here in a
// copy of the project whose build steps and game are stand-ins, the game saying where it runs.
TEST(Play, StartsTheGameInTheCallersFolder) {
  TempFolder root;
  const fs::path project = root.path() / "kuis-gambar", caller = root.path() / "elsewhere";
  const fs::path bin = root.path() / "bin";
  for (const fs::path& p : {project / "tools", project / "build" / "release", caller, bin})
    fs::create_directories(p);
  fs::copy_file(KG_PLAY, project / "play");
  const std::string stand_in = "#!/bin/sh\nexit 0\n";
  write_bytes((project / "tools" / "install-deps").string(), stand_in);
  write_bytes((bin / "cmake").string(), stand_in);
  write_bytes((project / "build" / "release" / "kuis-gambar").string(),
              "#!/bin/sh\necho \"ran in $(pwd) with $*\"\n");
  for (const fs::path& p : {project / "tools" / "install-deps", bin / "cmake",
                            project / "build" / "release" / "kuis-gambar"})
    fs::permissions(p, fs::perms::owner_all);

  const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  const Outcome o =
      apptest::run(Launch{{"/bin/sh", "-c", "../kuis-gambar/play --script s.txt shot a.png"},
                          caller.string(),
                          {{"PATH", path}}},
                   root.path().string());
  ASSERT_EQ(o.exit_code, 0) << o.err;
  EXPECT_NE(
      o.out.find("ran in " + fs::canonical(caller).string() + " with --script s.txt shot a.png"),
      std::string::npos)
      << o.out;
}

// ./check takes --web and --arm64 only; anything else is one line and exit 2, before it installs
// or builds anything (here every step it could take is a stand-in that leaves a mark).
TEST(Check, RefusesAnUnknownArgumentBeforeDoingAnything) {
  TempFolder root;
  const fs::path project = root.path() / "kuis-gambar", bin = root.path() / "bin";
  const fs::path mark = root.path() / "ran";
  for (const fs::path& p : {project / "tools", bin}) fs::create_directories(p);
  fs::copy_file(KG_CHECK, project / "check");
  const std::string stand_in = "#!/bin/sh\necho \"$0\" >>'" + mark.string() + "'\n";
  for (const fs::path& p : {project / "tools" / "install-deps", bin / "cmake", bin / "ctest"}) {
    write_bytes(p.string(), stand_in);
    fs::permissions(p, fs::perms::owner_all);
  }
  const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--bogus"}, {"--web", "--arm"}, {"web"}}) {
    std::vector<std::string> argv{(project / "check").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const Outcome o =
        apptest::run(Launch{argv, root.path().string(), {{"PATH", path}}}, root.path().string());
    EXPECT_EQ(o.exit_code, 2) << args.back();
    EXPECT_EQ(lines_starting(o.err, "check: unknown argument '" + args.back() + "'").size(), 1u)
        << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_FALSE(fs::exists(mark)) << "it went on with " << args.back();
  }
}

}  // namespace
