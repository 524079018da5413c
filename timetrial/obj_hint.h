#pragma once
// The two Time Trial hints on the bottom bar: 50:50 removes two wrong answers of the current
// question (once per question), Time Stopper holds the clock for three questions (once per run).
// Owned counts live in the question box and in "Hints" of the save file.
#include "shell/button.h"

namespace game {

class obj_questBox2;

class TimeTrialHint : public obj_buttonInfo {
  KG_OBJECT(TimeTrialHint, obj_buttonInfo)
 public:
  void on_update() override;
  // Available: owned, switched on and (Time Stopper) not used in this run.
  bool available() const;

 protected:
  virtual int owned(const obj_questBox2& box) const = 0;
  virtual bool spent() const { return false; }
  virtual void use(obj_questBox2& box) = 0;
};

class obj_hint3 : public TimeTrialHint {
  KG_OBJECT(obj_hint3, TimeTrialHint)
 public:
  void on_create() override;

 protected:
  int owned(const obj_questBox2& box) const override;
  void use(obj_questBox2& box) override;
};

class obj_hint4 : public TimeTrialHint {
  KG_OBJECT(obj_hint4, TimeTrialHint)
 public:
  void on_create() override;
  int used = 0;

 protected:
  int owned(const obj_questBox2& box) const override;
  bool spent() const override { return used == 1; }
  void use(obj_questBox2& box) override;
};

}  // namespace game
