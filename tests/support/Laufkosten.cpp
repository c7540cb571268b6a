/*
 * Measures one run of a road in a child process and brings its costs back as five longs: the
 * result, the bytes read and written, the files created and the processor time. The parent adds
 * the rise in peak memory and then the files left below the folder. Dateistand takes a snapshot of
 * one file on disk, and Dateibestand lists a folder's regular files with their sizes.
 */
#include "support/Laufkosten.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/Schreibzaehler.h"
#include "support/Speichermessung.h"

namespace testhilfe {

namespace {

// The processor time this process has taken so far, user and system together.
long CpuMikrosekundenJetzt() {
  struct rusage nutzung {};
  // A failed call gives 0, so a difference taken across it can turn negative; the parent clamps
  // that to 0.
  if (::getrusage(RUSAGE_SELF, &nutzung) != 0) return 0;
  // For example, 1 s and 250000 us give 1250000.
  const auto mikro = [](const timeval& t) { return long{t.tv_sec} * 1000000 + long{t.tv_usec}; };
  return mikro(nutzung.ru_utime) + mikro(nutzung.ru_stime);
}

}  // namespace

std::optional<Laufkosten> MitLaufkosten(const std::filesystem::path& ordner, const std::function<long()>& arbeit,
                                        const std::function<long(const Laufkosten&)>& befund) {
  // Ergebnis, Gelesen, Geschrieben, Angelegt, CpuMikrosekunden; Gelesen -1 where the kernel counted nothing,
  // Angelegt -1 where the files could not be counted.
  std::array<long, 5> werte{};
  const std::optional<long> zuwachs = MitSpeichermessung(werte, [&] {
    // It is set up before the work, so it counts only the files created during the run.
    Schreibzaehler angelegt(ordner);
    const std::optional<EinUndAusgabe> vorher = EinUndAusgabeJetzt();
    // The I/O counters are read outside the processor clock on both sides, so the clock readings
    // sit innermost around the work.
    const long cpuVorher = CpuMikrosekundenJetzt();
    Laufkosten kosten;
    kosten.Ergebnis = arbeit();
    const long cpu = CpuMikrosekundenJetzt() - cpuVorher;
    const std::optional<EinUndAusgabe> nachher = EinUndAusgabeJetzt();
    // Without the I/O counters the child reports -1 for Gelesen and the parent returns nullopt;
    // the other values stay zero.
    if (!vorher || !nachher) {
      werte[1] = -1;
      return;
    }
    kosten.Gelesen = nachher->gelesen - vorher->gelesen;
    kosten.Geschrieben = nachher->geschrieben - vorher->geschrieben;
    if (const std::optional<std::size_t> anzahl = angelegt.Anzahl()) kosten.Angelegt = *anzahl;
    // befund sees the measured costs before werte is filled in, and its answer replaces the run's
    // own value.
    if (befund) kosten.Ergebnis = befund(kosten);
    // Angelegt is sent as -1 when the created files could not be counted.
    werte = {kosten.Ergebnis, static_cast<long>(kosten.Gelesen), static_cast<long>(kosten.Geschrieben),
             kosten.Angelegt ? static_cast<long>(*kosten.Angelegt) : -1, cpu};
  });
  if (!zuwachs || werte[1] < 0) return std::nullopt;
  Laufkosten kosten;
  kosten.Ergebnis = werte[0];
  kosten.Gelesen = static_cast<std::uint64_t>(werte[1]);
  kosten.Geschrieben = static_cast<std::uint64_t>(werte[2]);
  if (werte[3] >= 0) kosten.Angelegt = static_cast<std::uint64_t>(werte[3]);
  // A negative processor time, left by a failed getrusage, is clamped to 0.
  kosten.CpuMikrosekunden = static_cast<std::uint64_t>(std::max(werte[4], 0L));
  kosten.SpeicherKiB = *zuwachs;
  // The files are counted in the parent after the child has ended, since they outlive it; an empty
  // path counts none.
  if (!ordner.empty()) {
    for (const auto& [name, groesse] : Dateibestand(ordner)) {
      ++kosten.Dateien;
      kosten.Dateibytes += groesse;
    }
  }
  return kosten;
}

Dateistand::Dateistand(const std::filesystem::path& pfad) {
  struct stat info {};
  EXPECT_EQ(::stat(pfad.c_str(), &info), 0) << pfad;
  groesse = static_cast<std::uintmax_t>(info.st_size);
  belegt = BelegteBytes(pfad);
  inode = info.st_ino;
  geaendertNs = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
  std::ifstream ein(pfad, std::ios::binary);
  anfang.resize(4096);
  ein.read(anfang.data(), static_cast<std::streamsize>(anfang.size()));
  anfang.resize(static_cast<std::size_t>(ein.gcount()));
}

std::map<std::string, std::uintmax_t> Dateibestand(const std::filesystem::path& ordner) {
  std::map<std::string, std::uintmax_t> dateien;
  std::error_code fehler;
  for (auto it = std::filesystem::recursive_directory_iterator(ordner, fehler);
       !fehler && it != std::filesystem::recursive_directory_iterator(); it.increment(fehler)) {
    // A separate error code is used so that a file whose type or size cannot be read is skipped
    // without ending the walk.
    std::error_code f;
    if (!it->is_regular_file(f)) continue;
    const std::uintmax_t groesse = it->file_size(f);
    if (!f) dateien[it->path().lexically_relative(ordner).generic_string()] = groesse;
  }
  return dateien;
}

}  // namespace testhilfe
