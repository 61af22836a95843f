/*
 * Unpacks the one map file held in a zip package and packs a map file into a new one, both through
 * libzip and wholly in memory. For reading, UnpackMapFile loads the package, ChooseMember decides
 * which member is the map and ReadMember extracts it under a size limit. For writing, PackMap
 * builds the archive over a memory source and takes the bytes from it after the archive closes.
 * Outcomes travel as PackageResult, which PackageProblem words for the user.
 */
#include "MapPackage.h"

#include <zip.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <ctime>
#include <limits>
#include <vector>

#include "MapNames.h"
#include "files/RegularFile.h"

namespace quorvane {

namespace {

// A package holds one deflated map file; a file far larger than the biggest map is no package.
constexpr qint64 kPackageLimit = 2 * kMapFileLimit;
constexpr zip_int64_t kChunk = 64 * 1024;
constexpr zip_uint32_t kFileTypeMask = 0170000;
constexpr zip_uint32_t kRegularFile = 0100000;

void Report(const PackageProgress& progress, int percent, const QString& text) {
  if (progress) progress(percent, text);
}

// Owns a libzip handle. Unless Close succeeded, the destructor discards the archive, so early
// returns neither leak it nor write anything. Copying is barred because two owners would free the
// same handle.
class Archive {
 public:
  explicit Archive(zip_t* archive) : archive_(archive) {}
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  ~Archive() {
    if (archive_ != nullptr) zip_discard(archive_);
  }
  zip_t* get() const { return archive_; }
  // zip_close wrote the archive and freed it, or failed and left it to the destructor.
  bool Close() {
    if (zip_close(archive_) != 0) return false;
    archive_ = nullptr;
    return true;
  }

 private:
  zip_t* archive_;
};

// A member that can be the map: no folder, no symbolic link or other special file.
bool IsFileMember(zip_t* archive, zip_uint64_t index, const QString& name) {
  // Folders are stored as names ending in a slash; some archives use the backslash instead.
  if (name.endsWith('/') || name.endsWith('\\')) return false;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
      system == ZIP_OPSYS_UNIX) {
    // Unix archives keep the file mode in the upper 16 bits: mode 0100644 masked with 0170000
    // leaves 0100000, a regular file. A type of zero means that none was recorded, and the member
    // is accepted.
    const zip_uint32_t type = (attributes >> 16) & kFileTypeMask;
    if (type != 0 && type != kRegularFile) return false;
  }
  return true;
}

QString MemberName(zip_t* archive, zip_uint64_t index) {
  const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
  // A member without a readable name gets an empty one and still counts as a file in ChooseMember.
  return name != nullptr ? QString::fromUtf8(name) : QString();
}

bool IsNamedMapFile(const QString& memberName) {
  // Both separators are cut, so the member is recognised in any folder of the archive.
  const QString base = memberName.section('/', -1).section('\\', -1);
  return base.compare(QString::fromLatin1(kPackageMember), Qt::CaseInsensitive) == 0;
}

// The index has meaning only when result is Done.
struct Choice {
  PackageResult result;
  zip_uint64_t index = 0;
};

// A single file is taken whatever its name. Among several, exactly one must bear the expected
// name: three files with one so named give that one, while two so named in different folders give
// SeveralMaps.
Choice ChooseMember(zip_t* archive) {
  std::vector<zip_uint64_t> files;
  std::vector<zip_uint64_t> named;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const QString name = MemberName(archive, index);
    if (!IsFileMember(archive, index, name)) continue;
    files.push_back(index);
    if (IsNamedMapFile(name)) named.push_back(index);
  }
  if (files.empty()) return {PackageResult::NoMap};
  if (files.size() == 1) return {PackageResult::Done, files.front()};
  if (named.size() == 1) return {PackageResult::Done, named.front()};
  return {PackageResult::SeveralMaps};
}

// The member's bytes, read in chunks up to the limit; the size the archive states is used for
// the progress figure only.
PackageResult ReadMember(zip_t* archive, zip_uint64_t index, QByteArray& content,
                         const PackageProgress& progress, const QString& text) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  // Zero stands for an unknown size; the loop then reports no progress and does not divide by it.
  zip_uint64_t stated = 0;
  if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) stated = stat.size;
  zip_file_t* member = zip_fopen_index(archive, index, 0);
  if (member == nullptr) return PackageResult::Damaged;
  std::vector<char> chunk(kChunk);
  PackageResult result = PackageResult::Done;
  for (;;) {
    const zip_int64_t got = zip_fread(member, chunk.data(), kChunk);
    if (got < 0) {
      result = PackageResult::Damaged;
      break;
    }
    if (got == 0) break;
    // Checked before the append, so content stays within the limit even if the archive states a
    // smaller size than it unpacks to.
    if (content.size() + got > kMapFileLimit) {
      result = PackageResult::TooLarge;
      break;
    }
    content.append(chunk.data(), static_cast<qsizetype>(got));
    if (stated > 0) {
      const auto done = static_cast<zip_uint64_t>(content.size());
      // With 200000 bytes stated and 131072 read this reports 65. The cap at 100 covers a member
      // longer than its stated size.
      Report(progress, static_cast<int>(std::min<zip_uint64_t>(100, done * 100 / stated)), text);
    }
  }
  // A failing close spoils only a read that had gone well; an earlier result is kept.
  if (zip_fclose(member) != 0 && result == PackageResult::Done) result = PackageResult::Damaged;
  return result;
}

}  // namespace

PackageResult UnpackMap(const QString& packageFolder, const QString& name, QByteArray& mapFile,
                        const PackageProgress& progress) {
  // The name becomes part of a path, so one with a separator or a full stop is turned away before
  // the path is built.
  if (!IsLoadableMapName(name)) return PackageResult::UnsafeName;
  return UnpackMapFile(PackageFile(packageFolder, name), mapFile, progress);
}

PackageResult UnpackMapFile(const QString& packagePath, QByteArray& mapFile,
                            const PackageProgress& progress) {
  const QString text =
      QCoreApplication::translate("MapPackage", "Загрузка карты: %1").arg(QFileInfo(packagePath).fileName());
  Report(progress, 0, text);
  // A folder, pipe or device is no package; the size is checked as the file is read.
  QFile file;
  switch (OpenRegularFile(file, packagePath, std::numeric_limits<qint64>::max())) {
    case RegularFileOpen::Opened:
      break;
    case RegularFileOpen::Missing:
      return PackageResult::NotFound;
    case RegularFileOpen::Refused:
      // A regular file that would not open is one this user may not read.
      return QFileInfo(packagePath).isFile() ? PackageResult::Unreadable : PackageResult::NotAFile;
  }
  // One byte beyond the limit is asked for, which tells a package of exactly the limit from a
  // larger one without reading the rest.
  const QByteArray package = file.read(kPackageLimit + 1);
  file.close();
  if (package.size() > kPackageLimit) return PackageResult::TooLarge;

  zip_error_t error;
  zip_error_init(&error);
  // libzip reads from these bytes without copying them. package is declared before archive and so
  // is destroyed after it.
  zip_source_t* source =
      zip_source_buffer_create(package.constData(), static_cast<zip_uint64_t>(package.size()), 0, &error);
  zip_t* opened =
      source != nullptr ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  zip_error_fini(&error);
  if (opened == nullptr) {
    // A failed open leaves the source with the caller; after a successful one the archive owns it.
    if (source != nullptr) zip_source_free(source);
    return PackageResult::Damaged;
  }
  Archive archive(opened);
  const Choice choice = ChooseMember(archive.get());
  if (choice.result != PackageResult::Done) return choice.result;
  // Filled apart from mapFile, so the caller's bytes stay unchanged when reading fails.
  QByteArray content;
  if (const PackageResult read = ReadMember(archive.get(), choice.index, content, progress, text);
      read != PackageResult::Done) {
    return read;
  }
  mapFile = std::move(content);
  Report(progress, 100, text);
  return PackageResult::Done;
}

namespace {

// What the libzip callback gets through its untyped state pointer. It points to the caller's
// progress function and so must not outlive it.
struct PackProgress {
  const PackageProgress* progress;
  QString text;
};

void OnPackProgress(zip_t*, double done, void* state) {
  const auto* pack = static_cast<const PackProgress*>(state);
  // libzip counts from 0.0 to 1.0, the progress function in percent: 0.5 becomes 50.
  Report(*pack->progress, static_cast<int>(done * 100.0), pack->text);
}

// Copies out the whole content of a source, or gives nothing when its size is unknown or the read
// comes up short, so a cut package is not returned as a whole one.
std::optional<QByteArray> SourceBytes(zip_source_t* source) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return std::nullopt;
  if (zip_source_open(source) != 0) return std::nullopt;
  QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
  const zip_int64_t got = zip_source_read(source, bytes.data(), stat.size);
  zip_source_close(source);
  if (got != static_cast<zip_int64_t>(stat.size)) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<QByteArray> PackMap(const QByteArray& mapFile, const QString& packageName,
                                  const PackageProgress& progress) {
  zip_error_t error;
  zip_error_init(&error);
  // An empty memory buffer that takes the new archive in place of a file.
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* opened = target != nullptr ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
  zip_error_fini(&error);
  if (opened == nullptr) {
    if (target != nullptr) zip_source_free(target);
    return std::nullopt;
  }
  // The archive is written into target when it closes; target must outlive it.
  zip_source_keep(target);
  std::optional<QByteArray> bytes;
  {
    // The inner block ends the archive's life before the last reference to target is released
    // below.
    Archive archive(opened);
    // The map's bytes are only referred to here and are read when the archive closes, so mapFile
    // must stay unchanged until then.
    zip_source_t* member =
        zip_source_buffer(archive.get(), mapFile.constData(), static_cast<zip_uint64_t>(mapFile.size()), 0);
    const zip_int64_t index =
        member != nullptr ? zip_file_add(archive.get(), kPackageMember, member, ZIP_FL_ENC_UTF_8) : -1;
    // A source that was not added still belongs to this function. The archive is then discarded
    // and the result stays empty.
    if (index < 0) {
      if (member != nullptr) zip_source_free(member);
    } else {
      const auto entry = static_cast<zip_uint64_t>(index);
      zip_set_file_compression(archive.get(), entry, ZIP_CM_DEFLATE, 9);
      // A plain file, readable by all, as Info-ZIP's unzip expects from a Unix archive.
      zip_file_set_external_attributes(archive.get(), entry, 0, ZIP_OPSYS_UNIX, (kRegularFile | 0644u) << 16);
      zip_file_set_mtime(archive.get(), entry, std::time(nullptr), 0);
      // Must live until Close returns, because the callback runs while the archive is being
      // written.
      PackProgress state{&progress,
                         QCoreApplication::translate("MapPackage", "Упаковка карты: %1").arg(packageName)};
      if (progress)
        zip_register_progress_callback_with_state(archive.get(), 0.01, OnPackProgress, nullptr, &state);
      // target holds the package only after a successful close, so its bytes are read no earlier.
      if (archive.Close()) bytes = SourceBytes(target);
    }
  }
  // Drops the reference taken by zip_source_keep; the archive has already given up its own.
  zip_source_free(target);
  return bytes;
}

// Done gives an empty text, which ReadPackageFromOutside's callers take as no problem, so each
// other result needs a text of its own here.
QString PackageProblem(PackageResult result, const QString& name) {
  const QString package = QCoreApplication::translate("MapPackage", "«%1.qvm»").arg(name);
  switch (result) {
    case PackageResult::Done:
      return {};
    case PackageResult::UnsafeName:
      return MapNameProblem(MapNameCheck::NotAFileName);
    case PackageResult::NotFound:
      return QCoreApplication::translate("MapPackage", "Нет пакета карты %1.").arg(package);
    case PackageResult::Unreadable:
      return QCoreApplication::translate("MapPackage", "Пакет карты %1 нельзя прочитать: нет прав.")
          .arg(package);
    case PackageResult::NotAFile:
      return QCoreApplication::translate("MapPackage", "Пакет карты %1 не является файлом.").arg(package);
    case PackageResult::Damaged:
      return QCoreApplication::translate("MapPackage", "Пакет карты %1 поврежден.").arg(package);
    case PackageResult::NoMap:
      return QCoreApplication::translate("MapPackage", "В пакете %1 нет карты.").arg(package);
    case PackageResult::SeveralMaps:
      return QCoreApplication::translate("MapPackage", "В пакете %1 несколько карт.").arg(package);
    case PackageResult::TooLarge:
      return QCoreApplication::translate("MapPackage", "Карта в пакете %1 слишком велика.").arg(package);
    case PackageResult::NotWritten:
      return QCoreApplication::translate("MapPackage", "Не удалось записать карту в папку maps.");
  }
  return {};
}

}  // namespace quorvane
