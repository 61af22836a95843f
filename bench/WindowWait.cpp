// Waits through X events for a program's window to be mapped and first painted, so that a start-up
// figure is the program's own and not that of a polling loop. Prints "ready" once it listens for
// new windows on the root window; the caller then starts the program. For the first top-level
// window of WIDTH x HEIGHT titled TITLE it prints, in nanoseconds of the real-time clock (which a
// shell reads as $EPOCHREALTIME), the moment it was mapped and the moment its first damage (paint)
// came, then its id:
//   quorvane-window-wait TITLE WIDTH HEIGHT [TIMEOUT_MS]
//   ready
//   MAP_NS PAINT_NS WINDOW
// Exits 1 when no such window is painted within TIMEOUT_MS (default 20000).
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

std::string Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
  std::string value;
  if (reply && xcb_get_property_value_length(reply) > 0)
    value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                 static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return value;
}

bool Sized(xcb_connection_t* connection, xcb_window_t window, int width, int height) {
  xcb_get_geometry_reply_t* reply =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  const bool sized = reply && reply->width == width && reply->height == height;
  std::free(reply);
  return sized;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: quorvane-window-wait TITLE WIDTH HEIGHT [TIMEOUT_MS]\n");
    return 2;
  }
  const std::string title = argv[1];
  const int width = std::atoi(argv[2]);
  const int height = std::atoi(argv[3]);
  const long long timeout = argc == 5 ? std::atoll(argv[4]) : 20000;
  // A display just started, or one busy with other clients, may refuse a first connection.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  for (int tries = 0; xcb_connection_has_error(connection) && tries < 20; ++tries) {
    xcb_disconnect(connection);
    poll(nullptr, 0, 100);
    connection = xcb_connect(nullptr, nullptr);
  }
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "quorvane-window-wait: no X display\n");
    return 1;
  }
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closer(connection, xcb_disconnect);
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fprintf(stderr, "quorvane-window-wait: the X server has no DAMAGE\n");
    return 1;
  }
  std::free(xcb_damage_query_version_reply(
      connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  // Known to be listening once the server has answered a request sent after the selection.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  std::printf("ready\n");
  std::fflush(stdout);

  const long long deadline = Now() + timeout * 1000000;
  xcb_window_t window = XCB_NONE;
  long long mapped = 0;
  for (;;) {
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (!event) {
      const long long left = (deadline - Now()) / 1000000;
      if (left <= 0 || xcb_connection_has_error(connection)) break;
      pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left));
      continue;
    }
    const long long at = Now();
    const int type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      // Every new top-level window is watched from its creation, so that no paint slips by.
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                        XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      xcb_flush(connection);
    } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      std::string name = Property(connection, map->window, netName, utf8);
      if (name.empty()) name = Property(connection, map->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
      if (name == title && Sized(connection, map->window, width, height)) {
        window = map->window;
        mapped = at;
      }
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && window != XCB_NONE) {
      const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      if (damaged->drawable == window) {
        std::printf("%lld %lld %u\n", mapped, at, window);
        std::free(event);
        return 0;
      }
    }
    std::free(event);
  }
  std::fprintf(stderr, "quorvane-window-wait: no window \"%s\" of %dx%d painted\n", title.c_str(), width,
               height);
  return 1;
}
