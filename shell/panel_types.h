#pragma once
// What a message panel is (its layout and buttons) and what its Yes or No asks the screen
// controller to do. The numbers are the game's own; a switch over either names every case, so
// a new one is found wherever it must be handled.
namespace game {

enum class PanelType : int {
  Message = 1,       // a message with a close button; closing it is Yes
  Question = 2,      // Yes and No
  LevelSolved = 5,   // a Challenge level solved: the fun fact and the ways on
  WrongAnswer = 6,   // a wrong pick in a multiple-choice level
  RunLength = 7,     // the choice of a Time Trial run's length
  Instructions = 8,  // before a Time Trial run: a press on it starts the run
  RunResult = 9,     // a Time Trial run's score, counted up
};

enum class PanelAction : int {
  None = 0,
  EndGame = 1,
  ToSubmode = 2,   // leave a Time Trial run for the submode screen
  ToTutorial = 3,  // leave a lesson for the lesson board
  ShowVideo = 4,   // a rewarded video, paid for by the shop when it completes
  BuyItem = 5,     // the shop item asked about
};

}  // namespace game
