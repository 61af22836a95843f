// The libzip functions the map packages use, bound on first call: libzip (with the crypto and
// compression libraries it loads) is opened only when a map package is first read or written, not
// at every start of the programs. Without libzip every call fails as libzip's own failures do, so
// a package then reads as damaged.
#include <dlfcn.h>
#include <zip.h>

#include <cstring>

namespace {

// The static is initialised once, even when several threads call, so a failed load is remembered
// as null and not tried again. The handle is never closed, which keeps the bound function pointers
// valid. RTLD_LOCAL keeps libzip's symbols out of the global scope, where they would share names
// with the functions defined here.
void* Library() {
  static void* const library = dlopen(QUORVANE_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
  return library;
}

template <typename Function>
Function* Bind(const char* name) {
  // Looking a name up through the handle searches libzip and its dependencies, not the program, so
  // zip_close finds libzip's function and not the wrapper that is asking. A symbol the loaded
  // libzip lacks gives null, and just that one wrapper then fails.
  void* const library = Library();
  return library != nullptr ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

}  // namespace

// Each function calls libzip's, found once, or gives the failure value.
#define QV_CALL(function, failure, ...)                           \
  static auto* const bound = Bind<decltype(function)>(#function); \
  if (bound == nullptr) return failure;                           \
  return bound(__VA_ARGS__)

extern "C" {

// The macro uses the function's name only for its type and as text, so the wrapper does not call
// itself. The type comes from the declaration in zip.h, which the signature here must match.
int zip_close(zip_t* archive) {
  QV_CALL(zip_close, -1, archive);
}
// void() serves as the failure value of a function without a result, since the macro's return is
// given an expression.
void zip_discard(zip_t* archive) {
  QV_CALL(zip_discard, void(), archive);
}
// Cleared before the call, so the struct has defined contents even when libzip cannot fill it.
void zip_error_init(zip_error_t* error) {
  std::memset(error, 0, sizeof *error);
  QV_CALL(zip_error_init, void(), error);
}
void zip_error_fini(zip_error_t* error) {
  QV_CALL(zip_error_fini, void(), error);
}
int zip_fclose(zip_file_t* file) {
  QV_CALL(zip_fclose, -1, file);
}
zip_int64_t zip_file_add(zip_t* archive, const char* name, zip_source_t* source, zip_flags_t flags) {
  QV_CALL(zip_file_add, -1, archive, name, source, flags);
}
int zip_file_get_external_attributes(zip_t* archive, zip_uint64_t index, zip_flags_t flags,
                                     zip_uint8_t* system, zip_uint32_t* attributes) {
  QV_CALL(zip_file_get_external_attributes, -1, archive, index, flags, system, attributes);
}
int zip_file_set_external_attributes(zip_t* archive, zip_uint64_t index, zip_flags_t flags,
                                     zip_uint8_t system, zip_uint32_t attributes) {
  QV_CALL(zip_file_set_external_attributes, -1, archive, index, flags, system, attributes);
}
int zip_file_set_mtime(zip_t* archive, zip_uint64_t index, time_t time, zip_flags_t flags) {
  QV_CALL(zip_file_set_mtime, -1, archive, index, time, flags);
}
zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
  QV_CALL(zip_fopen_index, nullptr, archive, index, flags);
}
zip_int64_t zip_fread(zip_file_t* file, void* into, zip_uint64_t length) {
  QV_CALL(zip_fread, -1, file, into, length);
}
const char* zip_get_name(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
  QV_CALL(zip_get_name, nullptr, archive, index, flags);
}
zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags) {
  QV_CALL(zip_get_num_entries, -1, archive, flags);
}
// When libzip is not there, error stays as the caller set it up, so the null result is the only
// sign of failure.
zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error) {
  QV_CALL(zip_open_from_source, nullptr, source, flags, error);
}
int zip_register_progress_callback_with_state(zip_t* archive, double precision,
                                              zip_progress_callback callback, void (*free)(void*),
                                              void* state) {
  QV_CALL(zip_register_progress_callback_with_state, -1, archive, precision, callback, free, state);
}
int zip_set_file_compression(zip_t* archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level) {
  QV_CALL(zip_set_file_compression, -1, archive, index, method, level);
}
// If libzip could not be bound, data has not been freed, whatever free says.
zip_source_t* zip_source_buffer(zip_t* archive, const void* data, zip_uint64_t length, int free) {
  QV_CALL(zip_source_buffer, nullptr, archive, data, length, free);
}
zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t length, int free, zip_error_t* error) {
  QV_CALL(zip_source_buffer_create, nullptr, data, length, free, error);
}
int zip_source_close(zip_source_t* source) {
  QV_CALL(zip_source_close, -1, source);
}
void zip_source_free(zip_source_t* source) {
  QV_CALL(zip_source_free, void(), source);
}
void zip_source_keep(zip_source_t* source) {
  QV_CALL(zip_source_keep, void(), source);
}
int zip_source_open(zip_source_t* source) {
  QV_CALL(zip_source_open, -1, source);
}
// -1 keeps a failure apart from 0, the end of the data.
zip_int64_t zip_source_read(zip_source_t* source, void* into, zip_uint64_t length) {
  QV_CALL(zip_source_read, -1, source, into, length);
}
int zip_source_stat(zip_source_t* source, zip_stat_t* stat) {
  QV_CALL(zip_source_stat, -1, source, stat);
}
int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat) {
  QV_CALL(zip_stat_index, -1, archive, index, flags, stat);
}
// Zeroing also clears the valid mask, so no field counts as filled in before a stat call succeeds.
void zip_stat_init(zip_stat_t* stat) {
  std::memset(stat, 0, sizeof *stat);
  QV_CALL(zip_stat_init, void(), stat);
}

}  // extern "C"
