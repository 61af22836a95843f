#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace quorvane::testing {

// Runs work on a thread of its own and waits a few seconds for it. A read that never ends cannot
// be stopped, so the test program ends there, as a failure.
template <typename Result>
Result Within(const char* what, std::function<Result()> work) {
  auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
  std::future<Result> done = task->get_future();
  std::thread([task] { (*task)(); }).detach();
  if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    std::fprintf(stderr, "%s did not end within 5 s\n", what);
    std::_Exit(EXIT_FAILURE);
  }
  return done.get();
}

}  // namespace quorvane::testing
