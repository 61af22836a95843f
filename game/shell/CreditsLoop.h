#pragma once

namespace quorvane {

// The endless upward scroll of the credits: the text box rtb1(0) and its copy rtb1(1), stacked in
// a viewport. The copy follows the end of the text; once the text has left the viewport it jumps
// back to the top, where the copy stood at that moment, so the loop shows no seam.
class CreditsLoop {
 public:
  // The text box's height fitted to its content: a text that needs no scrolling keeps the
  // viewport's (designed) height.
  static int FittedHeight(int viewportHeight, int contentHeight);

  CreditsLoop(int viewportHeight, int boxHeight, int step);

  // One pass of the scrolling.
  void Step();

  int BoxHeight() const { return boxHeight_; }
  int FirstTop() const { return firstTop_; }
  int SecondTop() const { return secondTop_; }
  bool SecondShown() const { return secondShown_; }

 private:
  int viewportHeight_;
  int boxHeight_;
  int step_;
  int firstTop_ = 0;
  int secondTop_ = 0;
  bool secondShown_ = false;
};

}  // namespace quorvane
