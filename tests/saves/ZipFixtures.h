#pragma once

#include <zip.h>

#include <QByteArray>
#include <string>
#include <vector>

namespace quorvane::testing {

// One member of a test archive. mode: Unix file type and permissions, 0 for none stored.
struct FixtureMember {
  std::string name;
  QByteArray content;
  zip_uint32_t mode = 0100644;
  zip_int32_t method = ZIP_CM_DEFLATE;
};

inline constexpr zip_uint32_t kLinkMode = 0120777;
inline constexpr zip_uint32_t kFolderMode = 040755;

// A ZIP archive of the members, built in memory with libzip.
inline QByteArray ArchiveOf(const std::vector<FixtureMember>& members) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  zip_source_keep(target);
  for (const FixtureMember& m : members) {
    zip_source_t* source = zip_source_buffer(archive, m.content.constData(), m.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, m.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      continue;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    zip_set_file_compression(archive, entry, m.method, 0);
    if (m.mode != 0) zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, m.mode << 16);
  }
  zip_close(archive);
  zip_stat_t stat;
  zip_source_stat(target, &stat);
  zip_source_open(target);
  QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
  zip_source_read(target, bytes.data(), stat.size);
  zip_source_close(target);
  zip_source_free(target);
  zip_error_fini(&error);
  return bytes;
}

// The archive with the uncompressed size of its members set to size in the local and the
// central headers alike.
inline QByteArray WithStatedSize(QByteArray archive, quint32 size) {
  const auto put = [&](qsizetype at) {
    for (int i = 0; i < 4; ++i) archive[at + i] = static_cast<char>((size >> (8 * i)) & 0xff);
  };
  for (qsizetype at = archive.indexOf("PK\3\4"); at >= 0; at = archive.indexOf("PK\3\4", at + 4))
    put(at + 22);
  for (qsizetype at = archive.indexOf("PK\1\2"); at >= 0; at = archive.indexOf("PK\1\2", at + 4))
    put(at + 24);
  return archive;
}

}  // namespace quorvane::testing
