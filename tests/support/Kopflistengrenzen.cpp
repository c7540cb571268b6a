#include "support/Kopflistengrenzen.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"

namespace testhilfe {

void KopflistenWegPruefen(const KopflistenWeg& weg, std::uintmax_t grosseDatei) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const KopflistenFall& fall : KopflistenFaelle(weg.Hoechstens, grosseDatei)) {
    SCOPED_TRACE(weg.Datei + ": " + fall.Name);
    TempVerzeichnis ordner;
    fall.Schreiben(ordner.pfad() / weg.Datei);
    KopfMitLoch(ordner.pfad() / weg.Partner, Kopfliste::Referenzen, 0, 64);
    const std::optional<std::uint64_t> vorher = GeleseneBytes();
    const std::vector<std::string> meldungen = weg.Lauf(ordner);
    // A file of 64 KiB is read whole; of the large one no more than its header.
    EXPECT_LT(*GeleseneBytes() - *vorher, std::uint64_t{1} << 20);
    ASSERT_EQ(meldungen.size(), 1u);
    if (fall.Angenommen) {
      EXPECT_NE(meldungen[0].find(weg.Innerhalb), std::string::npos) << meldungen[0];
    } else {
      EXPECT_EQ(meldungen[0], "Error 939! The file " + ordner.text() + "/" + weg.Datei +
                                  " is incomplete or damaged (offset " + std::to_string(fall.Zaehlerposition()) +
                                  ").");
    }
  }
}

}  // namespace testhilfe
