#include "CreditsLoop.h"

#include <algorithm>

namespace quorvane {

int CreditsLoop::FittedHeight(int viewportHeight, int contentHeight) {
  return std::max(viewportHeight, contentHeight);
}

CreditsLoop::CreditsLoop(int viewportHeight, int boxHeight, int step)
    : viewportHeight_(viewportHeight), boxHeight_(std::max(1, boxHeight)), step_(std::max(1, step)) {}

void CreditsLoop::Step() {
  firstTop_ -= step_;
  // Out of the viewport: back to where the copy stands (the top, for a step that divides the height).
  if (firstTop_ + boxHeight_ <= 0) {
    firstTop_ += boxHeight_;
    secondShown_ = false;
  }
  if (firstTop_ + boxHeight_ <= viewportHeight_) {
    secondTop_ = firstTop_ + boxHeight_;
    secondShown_ = true;
  }
}

}  // namespace quorvane
