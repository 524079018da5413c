#pragma once
// Runs a script in a fresh save folder on the drivers a test makes, which pass everything to
// the game's own driver and add to what a step does.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tools/scenario/scenario.h"

namespace frames {

class ForwardingDriver : public scenario::Driver {
 public:
  explicit ForwardingDriver(std::unique_ptr<scenario::Driver> inner) : inner_(std::move(inner)) {}
  eng::Runtime& runtime() override { return inner_->runtime(); }
  eng::InputQueue& input() override { return inner_->input(); }
  eng::RecordingCanvas& canvas() override { return inner_->canvas(); }
  void start(int screen) override { inner_->start(screen); }
  void set_device(int day, bool online, eng::FakeVideo ads) override {
    inner_->set_device(day, online, ads);
  }
  bool screenshot(const std::string& path, std::string* error) override {
    return inner_->screenshot(path, error);
  }
  void step() override { inner_->step(); }

 protected:
  std::unique_ptr<scenario::Driver> inner_;
};

using MakeDriver = std::function<std::unique_ptr<scenario::Driver>(const scenario::Setup&,
                                                                   const std::string& saves)>;

inline std::string read_text(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every line of `script` must hold.
inline void run_script(const std::string& script, const MakeDriver& make) {
  namespace fs = std::filesystem;
  std::vector<scenario::Line> lines;
  std::string error;
  ASSERT_TRUE(scenario::parse(script, &lines, &error)) << error;
  std::string saves = (fs::temp_directory_path() / "kg-frames-XXXXXX").string();
  ASSERT_NE(mkdtemp(saves.data()), nullptr);
  const scenario::Result r =
      scenario::run(lines, saves, [&](const scenario::Setup& s) { return make(s, saves); });
  EXPECT_TRUE(r.ok) << r.message;
  fs::remove_all(saves);
}

}  // namespace frames
