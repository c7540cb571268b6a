/*
 * Checks that a build reads model files only up to their last blocks. It builds once on the files
 * as written, keeps the outputs and removes them, then lets every file run on behind its end as a
 * hole. It then builds again and compares the outputs, the bytes read and the memory with the
 * first run. Both runs go through MitLaufkosten, whose Gelesen and SpeicherKiB give the measures,
 * and Ordnerinhalt takes the folder's snapshot.
 */
#include "support/Modellenden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "support/Laufkosten.h"
#include "support/OvlTestpaar.h"

namespace testhilfe {

namespace fs = std::filesystem;

// For Relocations the size is rounded down to whole count words. From 1000 bytes towards 2^31 - 1,
// the count becomes 536870661 and the file 2147483644 bytes long, 3 short. The count must fit the
// 32-bit word it replaces.
void DateiAuslaufenLassen(const fs::path& pfad, Dateiende ende, std::uintmax_t groesse) {
  const std::uintmax_t jetzt = fs::file_size(pfad);
  ASSERT_GT(groesse, jetzt);
  if (ende == Dateiende::Relocations) {
    std::string bytes = DateiLesenBinaer(pfad);
    ASSERT_EQ(bytes.substr(bytes.size() - 4), Le32(0)) << pfad << ": the last word is no empty relocation count";
    const std::uintmax_t anzahl = (groesse - jetzt) / 4;
    ASSERT_LE(anzahl, std::uintmax_t{0xFFFFFFFF});
    bytes.replace(bytes.size() - 4, 4, Le32(static_cast<std::uint32_t>(anzahl)));
    DateiSchreibenBinaer(pfad, bytes);
    groesse = jetzt + 4 * anzahl;
  }
  // Growing the file writes no bytes, so the new tail stays unallocated; under 1 MiB in use shows
  // it became a hole.
  fs::resize_file(pfad, groesse);
  EXPECT_LT(BelegteBytes(pfad), std::uint64_t{1} << 20) << pfad;
}

std::map<std::string, std::string> Ordnerinhalt(const fs::path& ordner) {
  std::map<std::string, std::string> dateien;
  for (const fs::directory_entry& e : fs::directory_iterator(ordner)) {
    if (e.is_regular_file()) dateien[e.path().filename().string()] = DateiLesenBinaer(e.path());
  }
  return dateien;
}

void AuslaufendeModellePruefen(const std::vector<fs::path>& dateien, const fs::path& ausgabe,
                               const std::function<bool()>& bauen, const Auslauf& auslauf,
                               std::uint64_t aufschlagJeDatei) {
  SCOPED_TRACE(auslauf.Name);
  // The build's bool is turned into long, so Ergebnis 1 means the build succeeded.
  const auto messen = [&] { return MitLaufkosten({}, [&] { return long{bauen()}; }); };
  const std::optional<Laufkosten> wieGeschrieben = messen();
  ASSERT_TRUE(wieGeschrieben && wieGeschrieben->Ergebnis == 1) << "the build on the files as written failed";
  // The files as written end behind their last blocks, so each opening from the disk reads one whole: a file
  // opened once per pass would be read as often. Besides their bytes the build reads nothing but the measure's
  // first look at its counters, far less than the smallest model file.
  std::uintmax_t summe = 0, kleinste = UINTMAX_MAX;
  for (const fs::path& datei : dateien) {
    summe += fs::file_size(datei);
    kleinste = std::min(kleinste, fs::file_size(datei));
  }
  EXPECT_LT(wieGeschrieben->Gelesen, summe + kleinste)
      << "the model files hold " << summe << " bytes, the smallest " << kleinste << ": one was read twice";
  const std::map<std::string, std::string> erwartet = Ordnerinhalt(ausgabe);
  ASSERT_FALSE(erwartet.empty());
  // The outputs are removed so the second build must write each of them again instead of leaving
  // the old files in place.
  for (const auto& [name, inhalt] : erwartet) fs::remove(ausgabe / name);

  std::uintmax_t gross = 0;
  for (const fs::path& datei : dateien) {
    DateiAuslaufenLassen(datei, auslauf.Ende, auslauf.Groesse);
    gross += fs::file_size(datei);
  }
  const std::optional<Laufkosten> ausgelaufen = messen();
  ASSERT_TRUE(ausgelaufen && ausgelaufen->Ergebnis == 1) << "the build on the files that run on failed";

  const std::map<std::string, std::string> gebaut = Ordnerinhalt(ausgabe);
  EXPECT_EQ(gebaut.size(), erwartet.size());
  for (const auto& [name, inhalt] : erwartet) {
    const auto it = gebaut.find(name);
    ASSERT_NE(it, gebaut.end()) << name << " was not built";
    EXPECT_TRUE(it->second == inhalt) << name << " differs from the build on the files as written";
  }
  // The second run may read only what the first did plus one header read per file; a file walked
  // to its new size would cost far more.
  const std::uint64_t grenze = wieGeschrieben->Gelesen + aufschlagJeDatei * dateien.size();
  EXPECT_LE(ausgelaufen->Gelesen, grenze)
      << "read " << ausgelaufen->Gelesen << " bytes; the files as written cost " << wieGeschrieben->Gelesen
      << ", the files now hold " << gross << " bytes";
  // 32 * 1024 KiB is the 32 MiB of room over the first run.
  EXPECT_LE(ausgelaufen->SpeicherKiB, wieGeschrieben->SpeicherKiB + 32 * 1024)
      << "the files as written rose by " << wieGeschrieben->SpeicherKiB << " KiB";
}

}  // namespace testhilfe
