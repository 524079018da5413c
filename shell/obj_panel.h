#pragma once
// The one message panel: grows out of the centre, pauses the screen, shows the layout of its
// type with that type's buttons, and closes handing a Yes or No outcome to the controller.
#include <string>

#include "engine/object.h"
#include "shell/panel_types.h"
#include "shell/text_util.h"

namespace game {

class obj_panel : public eng::Object {
  KG_OBJECT(obj_panel, eng::Object)
  KG_RUNS_WHILE_PAUSED
 public:
  void on_create() override;
  void on_update() override;
  void on_end_update() override;
  void on_draw(eng::Draw& d) override;

  std::string text;
  PanelType type = PanelType::Message;
  std::string info;
  int mode = 0;
  int out = 0;
  double alpha = 0;
  int blink = 0;  // 0 rising, 1 holding, 2 falling

  double scale() const { return image_xscale; }
  bool open() const;
  // The level-end and score panels: play is over, its music stops and rewards are shown.
  bool ends_play() const;
  // How far below the panel's top edge its big box starts: the level-end panels leave room for
  // their "FUN FACT" plate.
  static double big_box_offset(PanelType type);
  double width() const;
  double height() const;
  // Messages and questions take the smallest frame that holds their text, detail and picture.
  void fit();
  // Messages and questions: a longer body under `text`, which then reads as its heading.
  void show_detail(const std::string& detail);
  // Messages and questions: a frame of the mode pictures, on its card, under the text.
  void show_picture(int frame);
  const std::string& detail() const { return detail_; }

 private:
  static constexpr double kTextTop = 46;       // a message's first line, below the top edge
  static constexpr double kTextMargin = 36;    // a message's margin from the panel's sides
  static constexpr double kDetailMargin = 40;  // the longer body's, left-aligned
  static constexpr double kPictureScale = 0.75;
  static constexpr double kBoxMargin = 20;  // the body's margin inside the big box
  // Grown to full size and not closing: what is drawn only then shows.
  bool showing_all() const;
  void create_buttons();
  void step_blink();
  void draw_instructions(eng::Draw& d, double top);
  void draw_result(eng::Draw& d, double top);
  void draw_fun_fact(eng::Draw& d, double top);
  void draw_message(eng::Draw& d, double top);
  int hold_ = 0;
  WrapCache body_wrap_, info_wrap_;
  std::string detail_;
  int picture_ = -1;
  // Where the parts of a message or question stand, from its top edge; made by fit().
  struct MessageLayout {
    std::string source, text, detail;  // `source`: the text it was made for
    double detail_top = 0, picture_y = 0, needed = 0;
  } layout_;
};

// Opens a panel unless one is open (then the request is dropped and nothing is returned).
obj_panel* message_box(eng::Runtime& rt, const std::string& text, PanelType type,
                       PanelAction yes_action, PanelAction no_action, const std::string& info,
                       int mode);

}  // namespace game
