// The picture baker's own logic: which strips the bank and the level table ask for, the checks
// that stop a bad entry, emoji text split into pictures, and smooth scaling that keeps edges
// whole.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/picturebake/bake_error.h"
#include "tools/picturebake/emoji_text.h"
#include "tools/picturebake/image.h"
#include "tools/picturebake/level_plan.h"
#include "tools/picturebake/strip_plan.h"

namespace picturebake {
namespace {

using nlohmann::json;

// A missing file does not pass as an empty list: the parser throws on a stream it cannot read.
json read_list(const char* path) {
  std::ifstream in(path);
  return json::parse(in);
}

// Parsed afresh on each call, so a test can spoil its own copy without touching the next one.
json real_bank() { return read_list(KG_QUESTIONS); }
json real_levels() { return read_list(KG_LEVELS); }

// The message of the BakeError that `plan` throws; empty when it plans fine.
template <typename Plan>
std::string error_of(Plan plan) {
  try {
    plan();
  } catch (const BakeError& e) {
    return e.what();
  }
  return "";
}

// The second argument is the name put in front of the messages, which is why the tests look for
// "questions.json: entry 25". Only a BakeError becomes text; any other exception escapes and fails
// the test.
std::string plan_error(const json& doc) {
  return error_of([&] { plan_strips(doc, "questions.json"); });
}

std::string level_plan_error(const json& doc) {
  return error_of([&] { plan_level_strips(doc, "levels.json"); });
}

TEST(StripPlan, TheBankGivesOneStripPerNameWithTheTwoSharedPairsBakedOnce) {
  const json bank = real_bank();
  const auto strips = plan_strips(bank, KG_QUESTIONS);
  // Fewer strips would mean that entries were wrongly merged, more that a shared pair was baked
  // twice. Adding a question with a strip of its own to the bank changes this number.
  ASSERT_EQ(strips.size(), 53u);
  int shared = 0;
  for (const StripPlan& s : strips) {
    if (s.entries.size() > 1) {
      ++shared;
      EXPECT_TRUE(s.entries == std::vector<int>({10, 11}) ||
                  s.entries == std::vector<int>({24, 25}))
          << s.name;
    }
    // Frame k is answer k of every entry that shows the strip.
    for (int e : s.entries)
      for (int k = 0; k < kFrames; ++k)
        EXPECT_EQ(s.answers[k], bank["questions"][e]["answers"][k].get<std::string>());
  }
  EXPECT_EQ(shared, 2);
  EXPECT_EQ(strips.front().name, "spr_tt_01");
  // A flag is one picture made of two regional letters, here J and P, so the frame's value holds
  // eight bytes.
  EXPECT_EQ(strips.front().frames[3].value, "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5");  // Japan
}

TEST(StripPlan, EntriesSharingAStripMustShowTheSamePictures) {
  json bank = real_bank();
  // The untouched bank must plan without error, so that the message below can only come from the
  // changed label.
  ASSERT_EQ(plan_error(bank), "");
  // Entries 24 and 25 use one strip, and a strip has one set of frames. A label changed in one of
  // them leaves no single picture 1 that is right for both, and the message names the later entry
  // first.
  bank["questions"][25]["pictures"][1]["label"] = "Sepak bola";
  const std::string e = plan_error(bank);
  EXPECT_NE(e.find("questions.json: entry 25 shares strip spr_tt_24 with entry 24"),
            std::string::npos)
      << e;
  EXPECT_NE(e.find("picture 1"), std::string::npos) << e;

  bank = real_bank();
  // The pictures still match here, but frame 2 would stand for a different answer in each entry,
  // so sharing is refused for the answers too.
  bank["questions"][11]["answers"][2] = "Mars";
  EXPECT_NE(plan_error(bank).find("entry 11 shares strip spr_tt_11 with entry 10, but answer 2"),
            std::string::npos);
}

TEST(StripPlan, ABadPictureIsNamedByEntryAndPicture) {
  // A picture to put into the bank and the part of the message that must answer it.
  struct Case {
    json picture;
    std::string problem;
  };
  const Case cases[] = {
      {{{"emoji", "\xF0\x9F\x90\x98"}, {"shape", "cube"}}, "exactly one of"},
      {{{"shape", "blob"}}, "shape \"blob\" is not one of the known shapes"},
      {{{"digits", "3.5"}}, "must be 1 to 4 digits"},
      {{{"digits", "36"}, {"label", "sentimeter kubik"}}, "longer than 12 characters"},
      {{{"emoji", "Gajah"}}, "plain text"},
      {{{"emoji", "\xF0\x9F\x87\xAE"}}, "lone regional letter"},
      {{{"emoji", "\xF0\x9F\x90\x98"}, {"colour", "red"}}, "unknown key \"colour\""},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh bank, because planning stops at the first error and a picture
    // left over from an earlier case would hide the new one.
    json bank = real_bank();
    bank["questions"][7]["pictures"][2] = c.picture;
    const std::string e = plan_error(bank);
    // The place is checked apart from the problem: whatever is wrong, the message must lead to the
    // entry, the picture and the answer it belongs to.
    EXPECT_NE(e.find("entry 7: picture 2 (answer \"Berhenti\"): "), std::string::npos) << e;
    EXPECT_NE(e.find(c.problem), std::string::npos) << e;
  }
  // Equal pictures stand only for equal answers (entry 30 has two answers "6").
  json bank = real_bank();
  // Answers 0 and 1 differ, so with the same picture on both a player could not tell which one is
  // meant.
  bank["questions"][30]["pictures"][1] = bank["questions"][30]["pictures"][0];
  EXPECT_NE(plan_error(bank).find("entry 30: pictures 0 and 1 are equal but their answers differ"),
            std::string::npos);
  bank = real_bank();
  // The reverse: answers 0 and 3 are both "6", so a picture "06" on one of them would show two
  // looks for the same answer.
  bank["questions"][30]["pictures"][3] = {{"digits", "06"}};
  EXPECT_NE(plan_error(bank).find("pictures 0 and 3 differ but their answers are equal"),
            std::string::npos);
}

TEST(LevelPlan, TheTableGivesOneStripPerRecordInItsOrder) {
  const json table = real_levels();
  const auto strips = plan_level_strips(table, KG_LEVELS);
  ASSERT_EQ(strips.size(), table["levels"].size());
  for (std::size_t i = 0; i < strips.size(); ++i) {
    // Strip i must belong to record i: both the name and the number of pictures are compared with
    // the table, so a sorted or merged plan fails.
    EXPECT_EQ(strips[i].name, table["levels"][i]["strip"].get<std::string>());
    EXPECT_EQ(strips[i].pictures.size(), table["levels"][i]["pictures"].size());
  }
  // The second lesson's magnifying glass holds its number.
  EXPECT_EQ(strips[1].pictures.at(0).kind, PictureSpec::Kind::shape);
  EXPECT_EQ(strips[1].pictures.at(0).inside, "0");
}

TEST(LevelPlan, FramesAreSquaresWhoseRowFitsTheQuestionBox) {
  // The side is the 680-pixel width shared among the pictures, but at most 200: three would get
  // 226 and are held to 200, four get 680 / 4 = 170 and five get 680 / 5 = 136.
  const std::pair<int, int> cases[] = {{1, 200}, {2, 200}, {3, 200}, {4, 170}, {5, 136}};
  for (const auto& [pictures, side] : cases) {
    EXPECT_EQ(level_frame_side(pictures), side) << pictures;
    EXPECT_LE(pictures * level_frame_side(pictures), 680);
  }
}

TEST(LevelPlan, ALoneSceneTakesMoreOfTheBoxThanARowOrTheLessonsGlass) {
  const auto strips = plan_level_strips(real_levels(), KG_LEVELS);
  int scenes = 0;
  for (const LevelStrip& s : strips) {
    // Both conditions count: a scene beside other pictures, or a lone picture of another kind, is
    // sized by the number of pictures alone.
    const bool lone_scene =
        s.pictures.size() == 1 && s.pictures[0].kind == PictureSpec::Kind::scene;
    scenes += lone_scene;
    EXPECT_EQ(level_frame_side(s),
              lone_scene ? kSceneSide : level_frame_side(static_cast<int>(s.pictures.size())))
        << s.name;
  }
  // Guards the loop above, which would pass without testing the scene size if the table held no
  // lone scene.
  EXPECT_GE(scenes, 3);
  // The second lesson's spotlight is measured on its 200-pixel glass.
  EXPECT_EQ(level_frame_side(strips[1]), 200);
  // A scene's parts keep their order, places and sizes.
  const json one = {
      {"levels",
       {{{"screen", "rm_x"},
         {"strip", "spr_lv_x"},
         {"pictures",
          {{{"scene",
             {{{"emoji", "\xF0\x9F\x90\x88"}},
              {{"text", "0"}, {"x", 0.25}, {"y", 1}, {"size", 0.3}, {"flip", true}}}}}}}}}}};
  const auto plan = plan_level_strips(one, "one.json");
  const auto& layers = plan.at(0).pictures.at(0).layers;
  ASSERT_EQ(layers.size(), 2u);
  // Fields left out put the part in the middle at full size: x and y 0.5, size 1, not flipped.
  EXPECT_EQ(layers[0],
            (SceneLayer{SceneLayer::Kind::emoji, "\xF0\x9F\x90\x88", 0.5, 0.5, 1, false}));
  // The y of 1 is written as a whole number and lies on the very edge of the allowed range; both
  // must be accepted.
  EXPECT_EQ(layers[1], (SceneLayer{SceneLayer::Kind::text, "0", 0.25, 1, 0.3, true}));
  EXPECT_EQ(level_frame_side(plan[0]), kSceneSide);
}

TEST(LevelPlan, ABadRecordIsNamedByRecordAndPicture) {
  struct Case {
    json pictures;
    std::string problem;
  };
  // A picture with nothing wrong in it, used to fill a list up to a wrong length or to move the
  // bad picture to index 1, which shows that the message counts pictures from 0.
  const json cat = {{"emoji", "\xF0\x9F\x90\x88"}};
  // The length limits are tried just outside, with no picture and with six. Parts of a scene are
  // numbered separately inside their picture, and they take fewer keys: "digits" is refused there.
  const Case cases[] = {
      {json::array(), "must list 1 to 5 pictures"},
      {json::array({cat, cat, cat, cat, cat, cat}), "must list 1 to 5 pictures"},
      {json::array({{{"text", "a b"}}}), "picture 0: text \"a b\" must be 1 to 4 characters"},
      {json::array({cat, {{"text", "XXXXX"}}}), "picture 1: text \"XXXXX\""},
      {json::array({{{"emoji", "\xF0\x9F\x90\x88"}, {"text", "0"}}}),
       "picture 0: needs exactly one of"},
      {json::array({{{"shape", "blob"}, {"text", "0"}}}),
       "shape \"blob\" is not one of the known shapes"},
      {json::array({{{"scene", json::array()}}}), "picture 0: \"scene\" must list 1 to 6 parts"},
      {json::array({{{"scene", {cat}}, {"label", "KUCING"}}}),
       "picture 0: a scene carries no label"},
      {json::array({cat, {{"scene", {{{"emoji", "\xF0\x9F\x90\x88"}, {"x", 2}}}}}}),
       "picture 1: scene part 0: \"x\" must lie from 0 to 1"},
      {json::array({{{"scene", {{{"digits", "7"}}}}}}),
       "scene part 0: has an unknown key \"digits\""},
      {json::array({{{"scene", {{{"shape", "blob"}, {"size", 0.5}}}}}}),
       "scene part 0: shape \"blob\" is not one of the known shapes"},
  };
  for (const Case& c : cases) {
    json table = real_levels();
    // Only the pictures are replaced; the record keeps its screen, which the message shows as
    // rm_l21.
    table["levels"][3]["pictures"] = c.pictures;
    const std::string e = level_plan_error(table);
    EXPECT_NE(e.find("levels.json: record 3 (rm_l21): "), std::string::npos) << e;
    EXPECT_NE(e.find(c.problem), std::string::npos) << e;
  }
  json table = real_levels();
  // Unlike entries of the question bank, level records may not share a strip, even by name alone,
  // so the second use is refused.
  table["levels"][4]["strip"] = table["levels"][3]["strip"];
  EXPECT_NE(level_plan_error(table).find(
                "record 4 (rm_l10): strip spr_lv_l21 is already another record's"),
            std::string::npos);
}

TEST(EmojiText, SplitsIntoTheGlyphsTheFontDraws) {
  // A flag, a base with its presentation selector, a skin tone, a joined sequence, a keycap.
  const auto parts = split_emoji(
      "\xF0\x9F\x87\xAE\xF0\x9F\x87\xA9"          // Indonesia
      "\xF0\x9F\x95\xB7\xEF\xB8\x8F"              // spider + VS16
      "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"          // thumbs up, medium skin
      "\xF0\x9F\x90\x88\xE2\x80\x8D\xE2\xAC\x9B"  // black cat
      "#\xEF\xB8\x8F\xE2\x83\xA3");               // keycap #
  // Five pictures come from twelve code points; splitting by code point would draw the skin tone,
  // the joiner and the selectors as pictures of their own.
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_TRUE(parts[0].flag);
  EXPECT_EQ(parts[0].code_points.size(), 2u);
  EXPECT_EQ(parts[1].utf8, "\xF0\x9F\x95\xB7\xEF\xB8\x8F");
  // The joiner U+200D holds the cat and the black square together, so all three code points stay
  // in one part.
  EXPECT_EQ(parts[3].code_points, (std::u32string{0x1F408, 0x200D, 0x2B1B}));
  EXPECT_EQ(parts[4].code_points, (std::u32string{U'#', 0xFE0F, 0x20E3}));
  // A joiner with nothing after it is an unfinished sequence and is refused, not drawn as a plain
  // cat.
  EXPECT_THROW(split_emoji("\xF0\x9F\x90\x88\xE2\x80\x8D"), std::invalid_argument);
  EXPECT_THROW(split_emoji("\xF0\x9F\x90"), std::invalid_argument);  // cut short
  EXPECT_THROW(split_emoji(""), std::invalid_argument);
}

TEST(Image, ScalingKeepsAFullPictureFullToItsEdgesAndSoftensOnlyWhereItShould) {
  Image img(136, 128);
  for (Rgba& p : img.px) p = {0.5f, 0.25f, 0.f, 1.f};
  // One size enlarges and the other shrinks, both close to the original proportions, since the
  // filter covers different numbers of source pixels in each direction.
  for (auto [w, h] : {std::pair{160, 151}, std::pair{60, 56}}) {
    const Image out = resampled(img, w, h);
    ASSERT_EQ(out.w, w);
    ASSERT_EQ(out.h, h);
    for (const Rgba& p : out.px) {
      // Checked for the border pixels too: a filter that counted the outside as transparent would
      // lower the alpha there and leave a faint rim.
      ASSERT_NEAR(p.a, 1.f, 1e-5);
      ASSERT_NEAR(p.r, 0.5f, 1e-5);
    }
  }
  // A hard edge becomes a short ramp, not a step and not a blur across the picture.
  Image half(100, 1);
  // The left half stays clear and the right half is opaque, so the only edge lies at x = 50.
  for (int x = 50; x < 100; ++x) half.at(x, 0) = {1, 1, 1, 1};
  const Image up = resampled(half, 200, 1);
  // At double width the edge moves from 50 to 100. Pixel 95 must still be exactly clear and 104
  // exactly opaque, so the ramp has to fit in 96 to 103, with 99 not yet full and 100 no longer
  // empty.
  EXPECT_EQ(up.at(95, 0).a, 0.f);
  EXPECT_GT(up.at(100, 0).a, 0.f);
  EXPECT_LT(up.at(99, 0).a, 1.f);
  EXPECT_EQ(up.at(104, 0).a, 1.f);
}

}  // namespace
}  // namespace picturebake
