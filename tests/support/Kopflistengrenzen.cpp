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
      // The file holds the list (64 KiB or a hole of the large size): it is longer than its writers make.
      EXPECT_EQ(meldungen[0], "Error 939! The file " + ordner.text() + "/" + weg.Datei +
                                  " claims a reference list or loader table longer than the game's tools write (at "
                                  "most " +
                                  std::to_string(weg.Hoechstens) + " entries, offset " +
                                  std::to_string(fall.Zaehlerposition()) + ").");
    }
  }
  // A count the file cannot hold (a reference takes at least 2 bytes) makes it one that ends too early.
  SCOPED_TRACE(weg.Datei + ": references past what 64 KiB hold");
  TempVerzeichnis ordner;
  KopfMitLoch(ordner.pfad() / weg.Datei, Kopfliste::Referenzen, 40000, 64 << 10);
  KopfMitLoch(ordner.pfad() / weg.Partner, Kopfliste::Referenzen, 0, 64);
  EXPECT_EQ(weg.Lauf(ordner), std::vector<std::string>{"Error 939! The file " + ordner.text() + "/" + weg.Datei +
                                                        " is incomplete or damaged (offset 12)."});
}

}  // namespace testhilfe
