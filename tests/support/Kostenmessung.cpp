/*
 * Measures the cost of a piece of work and records the state of files. KostenMessen runs the work
 * under MitSpeichermessung and passes three numbers back through an array. Dateistand takes a
 * snapshot of a file's size, blocks, inode, modification time and first bytes. Dateibestand lists
 * the regular files below a folder with their sizes.
 */
#include "support/Kostenmessung.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <system_error>

#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/Speichermessung.h"

namespace testhilfe {

std::optional<Kostenlauf> KostenMessen(const std::function<bool()>& arbeit) {
  // Whether it was right, the bytes read, the bytes written; -1 where the kernel counted nothing.
  std::array<long, 3> werte{};
  // The counters are read just around the work inside the lambda, so only its own reads and writes
  // count; werte carries them back out of the child.
  const std::optional<long> zuwachs = MitSpeichermessung(werte, [&] {
    const std::optional<std::uint64_t> gelesen = GeleseneBytes(), geschrieben = GeschriebeneBytes();
    werte[0] = arbeit() ? 1 : 0;
    const std::optional<std::uint64_t> gelesenDanach = GeleseneBytes(), geschriebenDanach = GeschriebeneBytes();
    werte[1] = gelesen && gelesenDanach ? static_cast<long>(*gelesenDanach - *gelesen) : -1;
    werte[2] = geschrieben && geschriebenDanach ? static_cast<long>(*geschriebenDanach - *geschrieben) : -1;
  });
  // A counter missing before or after the work becomes -1 and so nullopt, as does a child that
  // failed.
  if (!zuwachs || werte[1] < 0 || werte[2] < 0) return std::nullopt;
  return Kostenlauf{werte[0] == 1, static_cast<std::uint64_t>(werte[1]), static_cast<std::uint64_t>(werte[2]),
                    *zuwachs};
}

Dateistand::Dateistand(const std::filesystem::path& pfad) {
  struct stat info {};
  EXPECT_EQ(::stat(pfad.c_str(), &info), 0) << pfad;
  groesse = static_cast<std::uintmax_t>(info.st_size);
  belegt = BelegteBytes(pfad);
  inode = info.st_ino;
  // Seconds and nanoseconds are joined into one count, so two snapshots compare equal only with
  // the same nanosecond modification time.
  geaendertNs = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
  std::ifstream ein(pfad, std::ios::binary);
  anfang.resize(4096);
  ein.read(anfang.data(), static_cast<std::streamsize>(anfang.size()));
  // A file shorter than 4096 bytes keeps just what was read.
  anfang.resize(static_cast<std::size_t>(ein.gcount()));
}

std::map<std::string, std::uintmax_t> Dateibestand(const std::filesystem::path& ordner) {
  std::map<std::string, std::uintmax_t> dateien;
  std::error_code fehler;
  for (auto it = std::filesystem::recursive_directory_iterator(ordner, fehler);
       !fehler && it != std::filesystem::recursive_directory_iterator(); it.increment(fehler)) {
    if (it->is_regular_file(fehler))
      dateien[it->path().lexically_relative(ordner).generic_string()] = it->file_size(fehler);
  }
  return dateien;
}

}  // namespace testhilfe
