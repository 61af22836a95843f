/*
 * Times repeated calls on the monotonic clock and reduces the samples to their middle value, so a
 * few slow runs barely shift it.
 */
#include "SideBySide.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace quorvane::bench {

double MedianMilliseconds(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
  prepare();
  work();
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Only index runs / 2 needs its sorted place: 15 of 31 runs, or the upper middle of an even
  // count. Needs runs of at least 1.
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[runs / 2];
}

}  // namespace quorvane::bench
