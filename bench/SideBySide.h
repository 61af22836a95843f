#pragma once

#include <functional>

namespace quorvane::bench {

// Milliseconds one run of `work` takes, `prepare` run untimed before each, the median of `runs`
// after one untimed run: figures a benchmark prints beside its own where its aim is a multiple of
// another measurement.
double MedianMilliseconds(int runs, const std::function<void()>& prepare, const std::function<void()>& work);

}  // namespace quorvane::bench
