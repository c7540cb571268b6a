// Reflection removal: the replacement table, the bytes written into the string tables of version 1, 4 and 5
// files (length and offsets kept), the files looked at, the refusals and the summary texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PatchTestdateien.h"
#include "PatchTesthilfe.h"
#include "support/AlsBenutzer.h"
#include "support/PatchOvlTestdatei.h"
#include "tools/PatchReflexionen.h"

namespace {

using patchtest::MitTabelle;
using patchtest::Tabelle;
using testhilfe::Le32;
using testhilfe::PatchOvlDatei;
using Namen = std::vector<std::string>;

// The closing message of a run that replaced nothing. The tests expect it last after any refusal
// notes. The "Checked ..." summary shows up only when at least one name was replaced.
const std::string Nichts = "No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.";
// Each refusal note ends with this sentence.
const std::string Nachsatz = "\r\nReflections in this .ovl cannot be removed.";

// The five groups hold 17 + 8 + 8 + 6 + 5 = 44 variants, each mapping to its group's base name.
TEST(Reflexionen, TabelleKenntGenauDieVierundvierzigVarianten) {
  struct Gruppe {
    const char* basis;
    Namen varianten;
  };
  const std::vector<Gruppe> gruppen = {
      {"SIOpaque:txs",
       {"SIOpaqueCaustics:txs", "SIOpaqueCausticsGlossSpecular100:txs", "SIOpaqueCausticsReflection:txs",
        "SIOpaqueCausticsSpecular50:txs", "SIOpaqueCausticsSpecular100:txs", "SIOpaqueChrome:txs",
        "SIOpaqueChromeModulate:txs", "SIOpaqueGlossReflection:txs", "SIOpaqueGlossSpecular50:txs",
        "SIOpaqueGlossSpecular100:txs", "SIOpaqueReflection:txs", "SIOpaqueSpecular50:txs",
        "SIOpaqueSpecular50Reflection:txs", "SIOpaqueSpecular100:txs", "SIOpaqueSpecular100Reflection:txs",
        "SIOpaqueText:txs", "SIOpaqueUnlit:txs"}},
      {"SIAlpha:txs",
       {"SIAlphaChrome:txs", "SIAlphaReflection:txs", "SIAlphaSpecular50:txs", "SIAlphaSpecular50Reflection:txs",
        "SIAlphaSpecular100:txs", "SIAlphaSpecular100Reflection:txs", "SIAlphaText:txs", "SIAlphaUnlit:txs"}},
      {"SIAlphaMask:txs",
       {"SIAlphaMaskCaustics:txs", "SIAlphaMaskChrome:txs", "SIAlphaMaskReflection:txs", "SIAlphaMaskSpecular50:txs",
        "SIAlphaMaskSpecular50Reflection:txs", "SIAlphaMaskSpecular100:txs", "SIAlphaMaskSpecular100Reflection:txs",
        "SIAlphaMaskUnlit:txs"}},
      {"SIAlphaMaskLow:txs",
       {"SIAlphaMaskLowCaustics:txs", "SIAlphaMaskLowSpecular50:txs", "SIAlphaMaskLowSpecular50Reflection:txs",
        "SIAlphaMaskLowSpecular100:txs", "SIAlphaMaskLowSpecular100Reflection:txs", "SIAlphaMaskUnlitLow:txs"}},
      {"SIEmissiveMask:txs",
       {"SIEmissiveMaskReflection:txs", "SIEmissiveMaskSpecular50:txs", "SIEmissiveMaskSpecular50Reflection:txs",
        "SIEmissiveMaskSpecular100:txs", "SIEmissiveMaskSpecular100Reflection:txs"}},
  };
  std::size_t anzahl = 0;
  for (const Gruppe& g : gruppen) {
    // A base name has no entry. That is why a second run over an already patched table finds
    // nothing to do.
    EXPECT_EQ(tools::ReflexionsfreierShader(g.basis), nullptr) << g.basis;
    for (const std::string& v : g.varianten) {
      const char* basis = tools::ReflexionsfreierShader(v);
      ASSERT_NE(basis, nullptr) << v;
      EXPECT_STREQ(basis, g.basis) << v;
      // Each variant is longer than its base, so the base always fits in the variant's bytes, with
      // NULs filling the rest.
      EXPECT_GT(v.size(), std::string(g.basis).size()) << v;
      ++anzahl;
    }
  }
  EXPECT_EQ(anzahl, 44u);
  // Lookup is exact. A name without ":txs", with a trailing character, in another case, or empty
  // returns nullptr.
  for (const char* n : {"SIOpaqueChrome", "SIOpaqueChrome:txsX", "siopaquechrome:txs", "SIOpaqueChrome:TXS", ""})
    EXPECT_EQ(tools::ReflexionsfreierShader(n), nullptr) << n;
}

TEST(Reflexionen, ErsetztImOrtUndBehaeltLaengeUndVersaetze) {
  // The same table is checked in each of the three header versions the removal accepts.
  for (const std::uint32_t version : {1u, 4u, 5u}) {
    patchtest::Arbeitsordner a;
    // "Tree:sid" and "SIOpaqueChrome:txsX" are not variants and must keep their bytes.
    const Namen vorher1 = {"Tree:sid", "SIOpaqueChrome:txs", "SIAlphaMaskLowSpecular50Reflection:txs",
                           "SIOpaqueChrome:txsX", "SIEmissiveMaskSpecular100:txs"};
    const Namen vorher2 = {"SIAlphaUnlit:txs", "SIAlpha:txs", "SIAlphaMaskUnlit:txs"};
    a.Schreiben("A.common.ovl", MitTabelle(version, Tabelle(vorher1)).Bytes());
    a.Schreiben("B.common.ovl", MitTabelle(version, Tabelle(vorher2)).Bytes());
    // The unique file gets the same table, yet it must stay as written, because only .common.ovl
    // files are looked at.
    const std::string unique = MitTabelle(version, Tabelle(vorher2)).Bytes();
    a.Schreiben("B.unique.ovl", unique);
    // MitTabelle also puts "SIOpaqueChrome:txs" in a second block of file type 0. That copy lies
    // outside the string table and must stay.
    tools::RemoveReflectionsButtonClick(a.form5, a.form1);

    // Worked sizes: "SIOpaqueChrome:txs" plus its NUL is 19 bytes, and 12 for "SIOpaque:txs"
    // leaves 7 NULs. "SIAlphaMaskLowSpecular50Reflection:txs" is 39 bytes, and 18 leaves 21.
    // "SIEmissiveMaskSpecular100:txs" is 30, and 18 leaves 12.
    const std::string nachher1 = std::string("Tree:sid\0", 9) + "SIOpaque:txs" + std::string(7, '\0') +
                                 "SIAlphaMaskLow:txs" + std::string(21, '\0') + "SIOpaqueChrome:txsX" +
                                 std::string(1, '\0') + "SIEmissiveMask:txs" + std::string(12, '\0');
    // "SIAlphaUnlit:txs" is 17 bytes with its NUL, so 11 + 6 NULs. "SIAlpha:txs" stays as it is.
    // "SIAlphaMaskUnlit:txs" is 21 bytes, so 15 + 6 NULs.
    const std::string nachher2 = "SIAlpha:txs" + std::string(6, '\0') + "SIAlpha:txs" + std::string(1, '\0') +
                                 "SIAlphaMask:txs" + std::string(6, '\0');
    // The table keeps its size, so every later byte of the file keeps its offset.
    ASSERT_EQ(nachher1.size(), Tabelle(vorher1).size());
    EXPECT_EQ(testhilfe::AlsHex(a.Lesen("A.common.ovl")),
              testhilfe::AlsHex(MitTabelle(version, nachher1).Bytes()))
        << version;
    EXPECT_EQ(a.Lesen("B.common.ovl"), MitTabelle(version, nachher2).Bytes()) << version;
    EXPECT_EQ(a.Lesen("B.unique.ovl"), unique) << version;
    // Two files were checked, and 3 names in A plus 2 in B were replaced.
    EXPECT_EQ(a.ui.Nachrichten(),
              Namen{"Checked 2 .ovl files in 'C:\\Temp\\'.\r\nRemoved 5 reflections successfully."})
        << version;

    // Once more: only base names are left.
    tools::RemoveReflectionsButtonClick(a.form5, a.form1);
    // Nothing is left to replace, so the run reports nothing done and leaves the bytes of A
    // unchanged.
    EXPECT_EQ(a.ui.Nachrichten().back(), Nichts) << version;
    EXPECT_EQ(a.Lesen("A.common.ovl"), MitTabelle(version, nachher1).Bytes()) << version;
  }
}

// A file larger than any the game holds is not read (a hole of 3 GiB behind a table with reflections): it is
// reported as a file that cannot be opened and left as it is.
TEST(Reflexionen, EineDateiGroesserAlsJedeDesSpielsWirdNichtGelesen) {
  patchtest::Arbeitsordner a;
  a.Schreiben("A.common.ovl", MitTabelle(1, Tabelle({"SIOpaqueChrome:txs"})).Bytes());
  // 3 << 30 is 3221225472 bytes. resize_file extends the file with zeros behind the table.
  const std::uintmax_t gross = std::uintmax_t{3} << 30;
  std::filesystem::resize_file(a.temp / "A.common.ovl", gross);
  tools::RemoveReflectionsButtonClick(a.form5, a.form1);
  // The oversized file only yields a refusal, so no summary follows, just the closing message.
  EXPECT_EQ(a.ui.Nachrichten(), (Namen{"Info: Cannot open file 'C:\\Temp\\A.common.ovl'." + Nachsatz, Nichts}));
  EXPECT_EQ(std::filesystem::file_size(a.temp / "A.common.ovl"), gross);
}

TEST(Reflexionen, OhneArbeitsordnerOderPassendeDateienGeschiehtNichts) {
  {
    // With false, C:\Temp is never created, so the run stops with an error before looking for
    // files.
    patchtest::Arbeitsordner a(false);
    tools::RemoveReflectionsButtonClick(a.form5, a.form1);
    EXPECT_EQ(a.ui.Nachrichten(), Namen{"Error! Directory 'C:\\Temp\\' not found. Stopped."});
  }
  {
    patchtest::Arbeitsordner a;
    // The empty folder gives the closing message.
    tools::RemoveReflectionsButtonClick(a.form5, a.form1);
    const std::string bytes = MitTabelle(1, Tabelle({"SIOpaqueChrome:txs"})).Bytes();
    // Only the exact lowercase ending ".common.ovl" is taken. The upper-case, mixed-case and
    // unique files are neither counted nor changed.
    a.Schreiben("X.COMMON.OVL", bytes);
    a.Schreiben("X.unique.ovl", bytes);
    a.Schreiben("X.Common.ovl", bytes);
    tools::RemoveReflectionsButtonClick(a.form5, a.form1);
    EXPECT_EQ(a.ui.Nachrichten(), (Namen{Nichts, Nichts}));
    for (const char* n : {"X.COMMON.OVL", "X.unique.ovl", "X.Common.ovl"}) EXPECT_EQ(a.Lesen(n), bytes) << n;
  }
}

TEST(Reflexionen, AbgelehnteDateienZaehlenMitUndBleibenUnveraendert) {
  patchtest::Arbeitsordner a;
  const std::string tabelle = Tabelle({"SIAlphaChrome:txs"});
  // Builds a file holding the table with one field changed by `aendern`.
  auto mit = [&](std::uint32_t version, auto aendern) {
    PatchOvlDatei d = MitTabelle(version, tabelle);
    aendern(d);
    return d.Bytes();
  };
  // Each entry from a to h breaks a different header rule. j breaks none, because a large block
  // count in slot 6 is not checked.
  const std::vector<std::pair<std::string, std::string>> dateien = {
      {"a.common.ovl", "This is a text file, not an .ovl file.\r\n"},
      {"b.common.ovl", mit(1, [](auto& d) { d.Magie = "FGRX"; })},
      {"c.common.ovl", mit(1, [](auto& d) { d.HeaderVersion = 2; })},
      {"d.common.ovl", mit(4, [](auto& d) { d.HeaderVersion = 0; })},
      {"e.common.ovl", mit(5, [](auto& d) { d.HeaderUnknown5 = 7; })},
      {"f.common.ovl", mit(5, [](auto& d) { d.HeaderUnknown5 = 1; d.BlockcountExtra[8] = 1; })},
      {"g.common.ovl", mit(4, [](auto& d) { d.SetByteCount = 3600; })},
      {"h.common.ovl", mit(5, [](auto& d) { d.HeaderUnknown4Count = 2; })},
      {"i.common.ovl", mit(1, [](auto& d) { d.Bloecke[0].clear(); })},
      {"j.common.ovl", mit(1, [](auto& d) { d.Bloecke[6].assign(300, "z"); })},  // no block-count limit here
  };
  for (const auto& [name, bytes] : dateien) a.Schreiben(name, bytes);
  // A folder named like a common file is counted, but it cannot be opened as a file.
  a.Schreiben("Ordner.common.ovl/x", "");
  tools::RemoveReflectionsButtonClick(a.form5, a.form1);

  // Every file except j, the last one, must keep its bytes.
  for (std::size_t i = 0; i + 1 < dateien.size(); ++i) EXPECT_EQ(a.Lesen(dateien[i].first), dateien[i].second);
  std::string j = tabelle;
  // "SIAlphaChrome:txs" is 17 bytes: the 11 of "SIAlpha:txs" plus 6 NULs. The table's own NUL at
  // byte 17 stays.
  j.replace(0, 17, std::string("SIAlpha:txs") + std::string(6, '\0'));
  EXPECT_EQ(a.Lesen("j.common.ovl"), mit(1, [&](auto& d) {
              d.Bloecke[0][0] = j;
              d.Bloecke[6].assign(300, "z");
            }));
  auto pfad = [](const char* n) { return std::string("C:\\Temp\\") + n; };
  const Namen abgelehnt = {
      "Info: HeaderOVLVersion of file '" + pfad("a.common.ovl") + "' is neither 1, 4 nor 5." + Nachsatz,
      "Info: No 'FGRK' in file header '" + pfad("b.common.ovl") + "'." + Nachsatz,
      "Info: HeaderVersion of file '" + pfad("c.common.ovl") + "' is not 0." + Nachsatz,
      "Info: HeaderVersion of file '" + pfad("d.common.ovl") + "' is not 2." + Nachsatz,
      "Info: HeaderUnknown5 of file '" + pfad("e.common.ovl") + "' is neither 0 nor 1." + Nachsatz,
      "Info: BlockcountExtra in file '" + pfad("f.common.ovl") + "' is not 0." + Nachsatz,
      "Info: SetByteCount in header of file '" + pfad("g.common.ovl") + "' is greater than 3600." + Nachsatz,
      "Info: HeaderUnknown4Count in file '" + pfad("h.common.ovl") + "' is not 0." + Nachsatz,
      "Info: Cannot open file '" + pfad("Ordner.common.ovl") + "'." + Nachsatz};
  // Each refusal is of a kind of its own: the run shows them all.
  Namen erwartet = abgelehnt;
  // 11 counts the ten files plus the folder. The one reflection is j's name.
  erwartet.push_back("Checked 11 .ovl files in 'C:\\Temp\\'.\r\nRemoved 1 reflections successfully.");
  EXPECT_EQ(a.ui.Nachrichten(), erwartet);

  // Without the first five files a run shows the other four refusals; j has nothing left to replace.
  for (const char* n : {"a.common.ovl", "b.common.ovl", "c.common.ovl", "d.common.ovl", "e.common.ovl"})
    std::filesystem::remove(a.temp / n);
  // Later checks look only at messages after this count.
  const std::size_t vorher = a.ui.Nachrichten().size();
  tools::RemoveReflectionsButtonClick(a.form5, a.form1);
  const Namen nachrichten = a.ui.Nachrichten();
  // Refusals f to h and the folder remain. Then j, now holding only a base name, gives the closing
  // message.
  erwartet.assign(abgelehnt.begin() + 5, abgelehnt.end());
  erwartet.push_back("No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.");
  EXPECT_EQ(Namen(nachrichten.begin() + static_cast<std::ptrdiff_t>(vorher), nachrichten.end()), erwartet);
}

TEST(Reflexionen, SchreibtNurInnerhalbDerStringtabelle) {
  patchtest::Arbeitsordner a;
  // The table's last string runs over the block's end: the name's characters would lie in the next block.
  PatchOvlDatei ueber = MitTabelle(1, "Tree:sid" + std::string(1, '\0') + "SIOpaqueChr");
  ueber.Bloecke[0][1] = "ome:txs" + std::string(1, '\0');
  // Here the name ends exactly at the block's end and its terminator is the next block's first byte.
  PatchOvlDatei genau = MitTabelle(4, "SIAlphaText:txs");
  // The next block begins with the NUL of "SIAlphaText:txs", so the name ends right at the table's
  // end.
  genau.Bloecke[0][1] = std::string(1, '\0') + "rest";
  // And a version-1 file whose table claims more bytes than the file holds.
  std::string kurz = MitTabelle(1, "").Bytes();
  // The table comes straight after the header, with a claimed size of 1000. The file then ends
  // after 17 name bytes and no NUL.
  kurz = kurz.substr(0, MitTabelle(1, "").Blockanfang()) + Le32(1000) + "SIOpaqueUnlit:txs";
  a.Schreiben("1.common.ovl", ueber.Bytes());
  a.Schreiben("2.common.ovl", genau.Bytes());
  a.Schreiben("3.common.ovl", kurz);
  tools::RemoveReflectionsButtonClick(a.form5, a.form1);
  EXPECT_EQ(a.Lesen("1.common.ovl"), ueber.Bytes());
  // 15 bytes become 11 + 4 NULs, all inside the table. The next block's first byte is not written.
  genau.Bloecke[0][0] = "SIAlpha:txs" + std::string(4, '\0');
  EXPECT_EQ(a.Lesen("2.common.ovl"), genau.Bytes());
  // The name cut off by the file's end is still replaced within its 17 bytes: 12 + 5 NULs.
  EXPECT_EQ(a.Lesen("3.common.ovl"), kurz.substr(0, kurz.size() - 17) + "SIOpaque:txs" + std::string(5, '\0'));
  // Files 2 and 3 each gave one replacement, and file 1 gave none.
  EXPECT_EQ(a.ui.Nachrichten(), Namen{"Checked 3 .ovl files in 'C:\\Temp\\'.\r\nRemoved 2 reflections successfully."});
}

}  // namespace

namespace {

using patchtest::Dateigroessengrenze;

TEST(Reflexionen, NichtGeschriebeneErsetzungenZaehlenNicht) {
  patchtest::Arbeitsordner a;
  const std::string bytes = MitTabelle(1, Tabelle({"SIOpaqueChrome:txs", "SIAlphaChrome:txs"})).Bytes();
  a.Schreiben("A.common.ovl", bytes);
  {
    // The string table lies beyond the first 40 bytes: none of its writes can reach the file.
    Dateigroessengrenze grenze(40);
    // The limit lasts only for this run. After the scope ends, Lesen reads the file as usual.
    tools::RemoveReflectionsButtonClick(a.form5, a.form1);
  }
  const std::string pfad = "C:\\Temp\\A.common.ovl";
  // A refused write is counted as no replacement, so only the closing message follows the note.
  EXPECT_EQ(a.ui.Nachrichten(), (Namen{"Info: Cannot write file '" + pfad + "'." + Nachsatz, Nichts}));
  EXPECT_EQ(a.Lesen("A.common.ovl"), bytes);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A write cut short between two names: the file keeps both old names (all or nothing), so the message that the
// reflections cannot be removed is true.
TEST(Reflexionen, AbgebrochenesSchreibenLaesstDieDateiGanz) {
  patchtest::Arbeitsordner a;
  // The two names take 19 and 18 bytes, so the second one starts at table byte 19.
  const PatchOvlDatei datei = MitTabelle(1, Tabelle({"SIOpaqueChrome:txs", "SIAlphaChrome:txs"}));
  const std::string bytes = datei.Bytes();
  a.Schreiben("A.common.ovl", bytes);
  {
    // The first name (19 bytes with its NUL) lies below the limit, the second one reaches past it.
    patchtest::Dateigroessengrenze grenze(datei.BlockPosition(0, 0, 19 + 5));
    // The limit falls at table byte 24, five bytes into the second name.
    tools::RemoveReflectionsButtonClick(a.form5, a.form1);
  }
  const std::string pfad = "C:\\Temp\\A.common.ovl";
  EXPECT_EQ(a.ui.Nachrichten(), (Namen{"Info: Cannot write file '" + pfad + "'." + Nachsatz, Nichts}));
  // Both names keep their old bytes, so the first name's replacement is not left alone on disk.
  EXPECT_EQ(testhilfe::AlsHex(a.Lesen("A.common.ovl")), testhilfe::AlsHex(bytes));
}

// A read-only file is not opened for the replacement and stays as it is.
TEST(Reflexionen, SchreibgeschuetzteDateiBleibtUnveraendert) {
  patchtest::Arbeitsordner a;
  const std::string bytes = MitTabelle(1, Tabelle({"SIOpaqueChrome:txs"})).Bytes();
  a.Schreiben("A.common.ovl", bytes);
  // All write bits are removed, so an ordinary user can only read the file.
  fs::permissions(a.temp / "A.common.ovl", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The prefix gets full permissions so the ordinary user can reach C:\Temp.
  fs::permissions(a.prefix.pfad(), fs::perms::all);
  // The run happens as an ordinary user, for whom the file's permissions apply. The lambda's
  // result reports whether the messages matched.
  const bool wieErwartet = testhilfe::AlsGewoehnlicherBenutzer([&a] {
    tools::RemoveReflectionsButtonClick(a.form5, a.form1);
    return a.ui.Nachrichten() == Namen{"Info: Cannot open file 'C:\\Temp\\A.common.ovl'." + Nachsatz, Nichts};
  });
  EXPECT_TRUE(wieErwartet);
  EXPECT_EQ(a.Lesen("A.common.ovl"), bytes);
}

// A listed name holding a backslash would lead out of the working folder: it is skipped with a note.
TEST(Reflexionen, NamenMitBackslashWerdenUebersprungen) {
  patchtest::Arbeitsordner a;
  const std::string bytes = MitTabelle(1, Tabelle({"SIOpaqueChrome:txs"})).Bytes();
  // On this file system the name is one file inside C:\Temp, with backslashes as plain characters.
  a.Schreiben("..\\Out.common.ovl", bytes);
  // This is the file the name would point to if the backslashes were read as folder separators.
  testhilfe::DateiSchreibenBinaer(a.prefix.pfad() / "drive_c" / "Out.common.ovl", bytes);
  tools::RemoveReflectionsButtonClick(a.form5, a.form1);
  // The skipped name gets a note and is not counted, so the closing message follows.
  EXPECT_EQ(a.ui.Nachrichten(),
            (Namen{"Info: Skipped file '..\\Out.common.ovl'. Its name holds a backslash, which would name another "
                   "folder.",
                   Nichts}));
  // Neither the file outside C:\Temp nor the listed one may change.
  EXPECT_EQ(testhilfe::DateiLesenBinaer(a.prefix.pfad() / "drive_c" / "Out.common.ovl"), bytes);
  EXPECT_EQ(a.Lesen("..\\Out.common.ovl"), bytes);
}

}  // namespace
