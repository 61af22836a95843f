// Click latency as the X server sees it: clicks a window at the given points through XTest and, for
// each click, waits until the window's damage has been quiet for a while, then prints the time from
// the press to the last damage (the moment its pixels settled), the number of damage rectangles and
// their bounding box; with --rects, every rectangle and its time on standard error. The pointer is moved onto
// each point and left to settle before the press, so that what the hover repaints is not counted.
//   quorvane-click-latency [--quiet MS] [--pause MS] [--rects] WINDOW X,Y [X,Y ...]
// Times come from the client's monotonic clock: the press is stamped as it is sent, each damage as it
// arrives. Exits 1 when a click brings no damage within two seconds.
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Point {
  int x = 0;
  int y = 0;
};

// What one wait for quiet saw.
struct Settled {
  bool damaged = false;
  Clock::time_point last;
  int rects = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};

class Session {
 public:
  Session(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, int damageEvent,
          bool listRects)
      : connection_(connection),
        root_(root),
        window_(window),
        damageEvent_(damageEvent),
        listRects_(listRects) {}

  // Waits until no damage has come for `quiet`, or `limit` has passed without any.
  Settled WaitQuiet(Clock::duration quiet, Clock::duration limit) {
    Settled seen;
    const Clock::time_point start = Clock::now();
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        Note(event, seen);
        std::free(event);
      }
      const Clock::time_point now = Clock::now();
      const Clock::time_point until = seen.damaged ? seen.last + quiet : start + limit;
      if (now >= until) return seen;
      pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
      if (poll(&fd, 1, static_cast<int>(left)) < 0 || xcb_connection_has_error(connection_)) return seen;
    }
  }

  void Move(Point root) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(root.x), static_cast<int16_t>(root.y), XCB_NONE);
    xcb_flush(connection_);
  }

  // Returns when the press was sent.
  Clock::time_point Click() {
    pressed_ = Clock::now();
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, XCB_NONE);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, XCB_NONE);
    xcb_flush(connection_);
    return pressed_;
  }

  bool Broken() const { return xcb_connection_has_error(connection_) != 0; }

 private:
  void Note(xcb_generic_event_t* event, Settled& seen) const {
    if ((event->response_type & 0x7f) != damageEvent_ + XCB_DAMAGE_NOTIFY) return;
    const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
    if (damage->drawable != window_) return;
    const xcb_rectangle_t& area = damage->area;
    const int right = area.x + area.width, bottom = area.y + area.height;
    if (!seen.damaged) {
      seen.left = area.x, seen.top = area.y, seen.right = right, seen.bottom = bottom;
    } else {
      seen.left = std::min(seen.left, int{area.x}), seen.top = std::min(seen.top, int{area.y});
      seen.right = std::max(seen.right, right), seen.bottom = std::max(seen.bottom, bottom);
    }
    seen.damaged = true;
    seen.last = Clock::now();
    ++seen.rects;
    if (listRects_)
      std::fprintf(stderr, "  %8.3f ms %dx%d+%d+%d\n",
                   std::chrono::duration<double, std::milli>(seen.last - pressed_).count(), area.width,
                   area.height, area.x, area.y);
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_window_t window_;
  int damageEvent_;
  bool listRects_;
  Clock::time_point pressed_;
};

bool ParsePoint(const char* text, Point& point) {
  char tail = 0;
  return std::sscanf(text, "%d,%d%c", &point.x, &point.y, &tail) == 2;
}

int Usage() {
  std::fprintf(stderr,
               "usage: quorvane-click-latency [--quiet MS] [--pause MS] [--rects] WINDOW X,Y [X,Y ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int quietMs = 30, pauseMs = 0, arg = 1;
  bool listRects = false;
  for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
    if (std::strcmp(argv[arg], "--rects") == 0) {
      listRects = true;
    } else if (arg + 1 < argc && std::strcmp(argv[arg], "--quiet") == 0) {
      quietMs = std::atoi(argv[++arg]);
    } else if (arg + 1 < argc && std::strcmp(argv[arg], "--pause") == 0) {
      pauseMs = std::atoi(argv[++arg]);
    } else {
      return Usage();
    }
  }
  if (argc - arg < 2 || quietMs <= 0 || pauseMs < 0) return Usage();
  char* end = nullptr;
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[arg], &end, 0));
  if (*end != '\0' || window == 0) return Usage();
  std::vector<Point> points;
  for (++arg; arg < argc; ++arg) {
    Point point;
    if (!ParsePoint(argv[arg], point)) return Usage();
    points.push_back(point);
  }

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "quorvane-click-latency: cannot open the display\n");
    return 1;
  }
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closer(connection, xcb_disconnect);
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection, &xcb_test_id);
  if (!damage || !damage->present || !test || !test->present) {
    std::fprintf(stderr, "quorvane-click-latency: the X server lacks DAMAGE or XTEST\n");
    return 1;
  }
  // DAMAGE answers nothing to a client that has not asked its version.
  std::free(xcb_damage_query_version_reply(
      connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));

  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const auto translate = [&](Point p, Point& onRoot) {
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, window, root, static_cast<int16_t>(p.x),
                                  static_cast<int16_t>(p.y)),
        nullptr);
    if (!reply) return false;
    onRoot = {reply->dst_x, reply->dst_y};
    std::free(reply);
    return true;
  };

  const xcb_damage_damage_t tracker = xcb_generate_id(connection);
  if (xcb_request_check(connection, xcb_damage_create_checked(connection, tracker, window,
                                                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES))) {
    std::fprintf(stderr, "quorvane-click-latency: no window 0x%x\n", window);
    return 1;
  }

  Session session(connection, root, window, damage->first_event, listRects);
  const auto quiet = std::chrono::milliseconds(quietMs);
  const auto limit = std::chrono::seconds(2);
  for (const Point& point : points) {
    Point onRoot;
    if (!translate(point, onRoot)) {
      std::fprintf(stderr, "quorvane-click-latency: window 0x%x is gone\n", window);
      return 1;
    }
    if (listRects) std::fprintf(stderr, "click at %d,%d\n", point.x, point.y);
    session.Move(onRoot);
    session.WaitQuiet(quiet, quiet);
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    session.WaitQuiet(std::chrono::milliseconds(0),
                      std::chrono::milliseconds(0));  // drops what came meanwhile
    const Clock::time_point pressed = session.Click();
    const Settled settled = session.WaitQuiet(quiet, limit);
    if (session.Broken() || !settled.damaged) {
      std::fprintf(stderr, "quorvane-click-latency: no damage after the click at %d,%d\n", point.x, point.y);
      return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(settled.last - pressed).count();
    std::printf("%.3f ms %d rects %dx%d+%d+%d\n", ms, settled.rects, settled.right - settled.left,
                settled.bottom - settled.top, settled.left, settled.top);
    std::fflush(stdout);
  }
  xcb_damage_destroy(connection, tracker);
  xcb_flush(connection);
  return 0;
}
