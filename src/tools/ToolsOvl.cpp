/*
 * Gives the tools shared helpers for game files and folders, a recursive folder walk that stops at
 * link loops and at links leading out of the root, and a staged reader of OVL files. OvlHeaderWalk
 * checks the header and records counts and sizes in an OvlKopf. OvlBlockWalk and OvlTailWalk then
 * follow the blocks and the trailing records from Blockbeginn, and OvlAnhangVorhanden looks past
 * their end. For a common/unique pair, OvlPaarKopieren checks both files and copies their blocks
 * into one help file, filling an OvlBlockMap that maps pair addresses back to file positions. The
 * list readers read names and symbols out of that help file, so the header walk must precede the
 * copy, and the copy any look-up.
 */
#include "tools/ToolsOvl.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "ovl/OvlGrenzen.h"
#include "ovl/OvlKopflisten.h"
#include "ovl/Pufferleser.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "shell/DatendateiSchreiben.h"

namespace tools {

// ---------------------------------------------------------------------------------------------------------
// Shared conventions
// ---------------------------------------------------------------------------------------------------------

std::string HilfsdateiPfad(const std::string& tempOrdner) { return tempOrdner + "\\" + HilfsdateiName; }

// A file marked read-only is refused before any write; otherwise true only when the platform write
// reports ERROR_SUCCESS.
bool DateiGanzSchreiben(const std::string& pfad, const std::string& inhalt) {
  return !shell::DateiSchreibgeschuetzt(pfad) && plattform::DateiSicherSchreiben(pfad, inhalt) == plattform::ERROR_SUCCESS;
}

// Only a whole read within SpieldateiHoechstgroesse counts; a file too large and a failed read
// both give nullopt, so a caller cannot tell them apart.
std::optional<std::string> SpieldateiLesen(const std::string& pfad) {
  std::string inhalt;
  if (plattform::DateiGanzLesen(pfad, SpieldateiHoechstgroesse, inhalt) != plattform::GanzLesenErgebnis::Gelesen)
    return std::nullopt;
  return inhalt;
}

// On success the file stays open for the caller; a file over OvlDateiHoechstgroesse is closed
// again, so the caller never holds an over-large file.
bool SpieldateiOeffnen(ovl::OvlLeseDatei& datei, const std::string& pfad) {
  if (!datei.Oeffnen(pfad)) return false;
  if (ovl::OvlDateiHoechstgroesse.Haelt(datei.Groesse())) return true;
  datei.Schliessen();
  return false;
}

// A name joined to a folder with "\\" would reach into another folder when it holds a backslash
// itself.
bool NameMitBackslash(const std::string& name) { return name.find('\\') != std::string::npos; }

std::string BackslashMeldung(const std::string& name) {
  return "Info: Skipped file '" + name + "'. Its name holds a backslash, which would name another folder.";
}

bool WarnungBestaetigt(plattform::Ui& ui, const std::string& frage) { return ui.JaNein(frage, "Warning"); }

// A folder whose listing comes back empty, whether missing, unreadable or holding nothing, counts
// as not openable.
bool OrdnerOeffenbar(const std::string& ordner) {
  // An empty text would name the current folder here; the tools take it as no folder at all.
  if (ordner.empty()) return false;
  return !plattform::OrdnerAuflisten(ordner).empty();
}

// Checks the RCT3 path from the options and shows the error itself, so a caller only needs to stop
// on false.
bool SpielordnerPruefen(shell::TForm1& form1) {
  if (OrdnerOeffenbar(form1.Daten.Optionen.RCT3Pfad)) return true;
  form1.ui().Nachricht(
      "Error! RCT3 directory not found.\r\nMaybe the RCT3.exe-application path in the options is wrong?");
  return false;
}

// The work folder is fixed at C:\Temp; the error is shown here, as for the game folder.
bool ArbeitsordnerPruefen(plattform::Ui& ui) {
  if (OrdnerOeffenbar("C:\\Temp")) return true;
  ui.Nachricht("Error! Directory 'C:\\Temp\\' not found. Stopped.");
  return false;
}

namespace {

// The identity of a folder on disk, to recognise a link that leads back to a folder being walked.
std::string OrdnerKennung(const std::string& ordner) {
  // canonical resolves every link and fails for a missing path. On any error the identity is
  // empty: Walkschritt then never matches it against its ancestors, and as a root ImSpielordner
  // treats it as no limit.
  std::error_code fehler;
  const std::filesystem::path echt = std::filesystem::canonical(plattform::NativerPfad(ordner), fehler);
  return fehler ? std::string() : echt.string();
}

// Links are rare in a game folder: only they need resolving.
bool EintragImSpielordner(const Ordnerschritt& schritt, const std::string& name) {
  // "." and ".." and every entry that is not a symlink are kept as they are; only a symlink is
  // resolved, and it is kept only when its target stays under the root.
  if (name == "." || name == "..") return true;
  std::error_code fehler;
  if (!std::filesystem::is_symlink(plattform::NativerPfad(schritt.Ordner + "\\" + name), fehler)) return true;
  return ImSpielordner(schritt, schritt.Ordner + "\\" + name);
}

// Walks one folder in two passes: each entry goes to dateischritt, then ordnerende runs once, then
// each subfolder is walked, and the Aenderungen are summed. vorfahren holds the identities of the
// folders on the current path. Example: a link from Data\Sub back to Data resolves to the identity
// of Data, which is already in vorfahren, so that walk returns 0 at once.
std::uint64_t Walkschritt(const std::string& ordner, const std::string& wurzel,
                          const DateischrittFunktion& dateischritt, const OrdnerendeFunktion& ordnerende,
                          std::vector<std::string>& vorfahren) {
  const std::vector<plattform::Ordnereintrag> eintraege = plattform::OrdnerAuflisten(ordner);
  // A missing, unreadable or empty folder counts nothing and calls neither callback.
  if (eintraege.empty()) return 0;
  const std::string kennung = OrdnerKennung(ordner);
  // An empty identity, from a failed canonical, is never looked up, so such a folder is walked
  // even when it repeats.
  if (!kennung.empty() && std::find(vorfahren.begin(), vorfahren.end(), kennung) != vorfahren.end()) return 0;

  Ordnerschritt schritt;
  schritt.Ordner = ordner;
  schritt.Wurzel = wurzel;
  std::uint64_t anzahl = 0;
  for (const plattform::Ordnereintrag& eintrag : eintraege) {
    if (!EintragImSpielordner(schritt, eintrag.name)) continue;
    const Dateischritt ergebnis = dateischritt(schritt, eintrag.name);
    // OrdnerBeenden drops this folder's whole count, including changes already counted for earlier
    // entries, and skips ordnerende and all subfolders; the parent goes on with its other
    // subfolders.
    if (ergebnis.OrdnerBeenden) return 0;
    anzahl += ergebnis.Aenderungen;
  }
  // ordnerende is optional; it runs after all entries of the folder and before any subfolder.
  if (ordnerende) ordnerende(schritt);

  vorfahren.push_back(kennung);
  // The folder is listed a second time, so subfolders made or removed by the callbacks are taken
  // as they are now.
  for (const plattform::Ordnereintrag& eintrag : plattform::OrdnerAuflisten(ordner)) {
    // Any name with a dot is taken as a file and never entered. A folder with a dot in its name is
    // therefore not walked, and "." and ".." never recurse.
    if (eintrag.name.find('.') != std::string::npos || !EintragImSpielordner(schritt, eintrag.name)) continue;
    anzahl += Walkschritt(ordner + "\\" + eintrag.name, wurzel, dateischritt, ordnerende, vorfahren);
  }
  // Popping keeps vorfahren to the current path only, so a folder reached twice through different
  // links on different branches is walked both times.
  vorfahren.pop_back();
  return anzahl;
}

}  // namespace

// The root identity is fixed once, from the starting folder, and every link in every subfolder is
// checked against it.
std::uint64_t SpielordnerDurchlaufen(const std::string& ordner, const DateischrittFunktion& dateischritt,
                                     const OrdnerendeFunktion& ordnerende) {
  std::vector<std::string> vorfahren;
  return Walkschritt(ordner, OrdnerKennung(ordner), dateischritt, ordnerende, vorfahren);
}

// With an empty root, every path counts as inside. weakly_canonical resolves the existing part of
// the path, links included, and the result taken relative to the root must not start with "..".
// Example: root C:\Game, target C:\Game\Data\x gives "Data\x", inside; target C:\Other gives
// "..\Other", refused. A different drive makes lexically_relative empty, which is refused too.
bool ImSpielordner(const Ordnerschritt& schritt, const std::string& pfad) {
  if (schritt.Wurzel.empty()) return true;
  std::error_code fehler;
  const std::filesystem::path echt = std::filesystem::weakly_canonical(plattform::NativerPfad(pfad), fehler);
  if (fehler) return false;
  const std::filesystem::path relativ = echt.lexically_relative(std::filesystem::path(schritt.Wurzel));
  return !relativ.empty() && *relativ.begin() != "..";
}

// ---------------------------------------------------------------------------------------------------------
// Header walk
// ---------------------------------------------------------------------------------------------------------

namespace {

constexpr std::uint32_t FGRK = 0x4B524746;  // "FGRK" read as a little-endian word
// With the block-count check on, a count of 251 or more in any of the nine file types is refused.
constexpr std::uint32_t BlockanzahlGrenze = 251;
// For versions 4 and 5, a SetByteCount of 3600 or more is refused.
constexpr std::uint32_t SetByteCountGrenze = 3600;

bool Version45(std::uint32_t version) { return version == 4 || version == 5; }

}  // namespace

// Reads from offset 0 and returns the first check that fails, or Keine with kopf.Blockbeginn at
// the first block. Order as read: magic, header version and OVL version; for 4 and 5 a skipped
// word; for 5 an unknown word; the header lists; nine block counts with their sizes; for 4 and 5
// the set area and a word that must be 0.
OvlPruefung OvlHeaderWalk(ovl::OvlLeseDatei& datei, const OvlPruefungen& pruefungen, OvlKopf& kopf,
                          std::optional<ovl::OvlGesuchterLoader> loader) {
  // kopf is reset first, so a failed walk leaves no values of an earlier file.
  kopf = OvlKopf{};
  // A file too short to hold the version word has no version the tools know.
  std::uint32_t w0 = 0, w4 = 0, w8 = 0;
  if (!datei.Setzen(0) || !datei.LeseU32(w0) || !datei.LeseU32(w4) || !datei.LeseU32(w8)) {
    return OvlPruefung::Version;
  }
  kopf.Magie = w0;
  kopf.HeaderVersion = w4;
  kopf.HeaderOVLVersion = w8;
  const std::uint32_t version = w8;
  // NurVersion1 admits version 1 alone; otherwise versions 1, 4 and 5 are read. The version is
  // tested before the magic, so an unknown version reports Version even with a wrong magic.
  if (pruefungen.NurVersion1 ? version != 1 : (version != 1 && !Version45(version))) return OvlPruefung::Version;
  if (pruefungen.MagieUndHeaderVersion) {
    if (kopf.Magie != FGRK) return OvlPruefung::Magie;
    // With the check on, version 1 needs header version 0, and versions 4 and 5 need 2.
    if (kopf.HeaderVersion != (version == 1 ? 0u : 2u)) return OvlPruefung::HeaderVersion;
  }

  if (Version45(version) && !datei.Ueberspringen(4)) return OvlPruefung::Dateiende;
  if (version == 5) {
    if (!datei.LeseU32(kopf.HeaderUnknown5)) return OvlPruefung::Dateiende;
    // The word must be 0 or 1; with 1, a length word and that many bytes follow and are skipped
    // unread.
    if (kopf.HeaderUnknown5 > 1) return OvlPruefung::HeaderUnknown5;
    if (kopf.HeaderUnknown5 == 1) {
      std::uint32_t n = 0;
      if (!datei.LeseU32(n) || !datei.Ueberspringen(n)) return OvlPruefung::Dateiende;
    }
  }

  // The lists are read through a buffered reader; afterwards the file is set to where that reader
  // stopped, so the next reads continue right after the lists.
  ovl::Pufferleser leser(datei);
  ovl::OvlKopflistenWahl wahl;
  wahl.Loader = loader;
  wahl.Hoechstens = pruefungen.KopflisteHoechstens;
  const ovl::OvlKopflistenErgebnis listen = ovl::OvlKopflistenLesen(leser, wahl, kopf.Listen);
  // A list over its limit reports Kopfliste; any other failure of the list read reports Dateiende.
  if (!listen.Gelesen) return listen.UeberGrenze ? OvlPruefung::Kopfliste : OvlPruefung::Dateiende;
  if (!datei.Setzen(leser.Position())) return OvlPruefung::Dateiende;
  // Version 5 holds eight more bytes per loader after the lists, skipped unread.
  if (version == 5 && !datei.Ueberspringen(8ull * kopf.Listen.Loaderanzahl)) return OvlPruefung::Dateiende;

  for (int typ = 0; typ < 9; ++typ) {
    std::uint32_t anzahl = 0;
    if (!datei.LeseU32(anzahl)) return OvlPruefung::Dateiende;
    kopf.Blockanzahl[typ] = anzahl;
    // The raw count is tested before any size is read, so a refused count costs no reading.
    if (pruefungen.Blockanzahl && anzahl >= BlockanzahlGrenze) return OvlPruefung::Blockanzahl;
    if (version == 1) continue;
    if (!datei.Ueberspringen(4)) return OvlPruefung::Dateiende;
    if (version == 5 && kopf.HeaderUnknown5 == 1) {
      std::uint32_t extra = 0;
      if (!datei.LeseU32(extra)) return OvlPruefung::Dateiende;
      if (extra != 0) return OvlPruefung::BlockcountExtra;
    }
    // Each size is a 4-byte word, so a count larger than the remaining words cannot be real. This
    // bounds the memory even when the block-count check is off.
    if (anzahl > datei.Rest() / 4) return OvlPruefung::Dateiende;
    // Without the block-count check a count is bounded by the file alone: a hole of size words would be held
    // and read word by word. The only tool that walks so needs the first size alone.
    const std::uint32_t behalten = pruefungen.Blockanzahl ? anzahl : std::min<std::uint32_t>(anzahl, 1);
    std::vector<std::uint32_t>& groessen = kopf.Blockgroessen[typ];
    groessen.resize(behalten);
    for (std::uint32_t& groesse : groessen) {
      if (!datei.LeseU32(groesse)) return OvlPruefung::Dateiende;
    }
    // The sizes that are not kept are skipped. Example: with the check off and 1000 blocks, one
    // size is kept and 4 × 999 = 3996 bytes are skipped.
    if (!datei.Ueberspringen(4ull * (anzahl - behalten))) return OvlPruefung::Dateiende;
  }

  if (Version45(version)) {
    if (!datei.LeseU32(kopf.SetByteCount)) return OvlPruefung::Dateiende;
    if (kopf.SetByteCount >= SetByteCountGrenze) return OvlPruefung::SetByteCount;
    // Below 4 bytes the area holds no count, and nothing more is read. Example: SetByteCount 100
    // with 3 entries reads 4 + 42 = 46 bytes, the area is max(46, 100) = 100, and 96 bytes are
    // skipped after the count. With 10 entries, 4 + 140 = 144 exceeds 100, and 140 bytes are
    // skipped.
    if (kopf.SetByteCount >= 4) {
      // Count, entries of 14 bytes, then filler bytes until the area holds SetByteCount bytes.
      std::uint32_t eintraege = 0;
      if (!datei.LeseU32(eintraege)) return OvlPruefung::Dateiende;
      const std::uint64_t gelesen = 4 + 14ull * eintraege;
      const std::uint64_t bereich = std::max<std::uint64_t>(gelesen, kopf.SetByteCount);
      if (!datei.Ueberspringen(bereich - 4)) return OvlPruefung::Dateiende;
    }
    std::uint32_t unknown4 = 0;
    if (!datei.LeseU32(unknown4)) return OvlPruefung::Dateiende;
    if (unknown4 != 0) return OvlPruefung::HeaderUnknown4Count;
  }
  // Blockbeginn is where the block data starts; for version 1 this is the first block's size word.
  kopf.Blockbeginn = datei.Position();
  return OvlPruefung::Keine;
}

// ---------------------------------------------------------------------------------------------------------
// Block walk, tail walk, appendix
// ---------------------------------------------------------------------------------------------------------

namespace {

// A Symbol of the Symbolliste: the field's address, the name's and a word.
constexpr std::uint32_t SymbolGroesse = 12;
// A StructureDirectory entry: loader index, data pointer, kind, name entry pointer, symbol count.
constexpr std::uint32_t Verzeichniseintragsgroesse = 20;

// Reads a word at `position` without trusting it to lie inside the file.
bool WortAn(ovl::OvlLeseDatei& datei, std::uint64_t position, std::uint32_t& wert) {
  // Fails when the position lies outside the file or fewer than four bytes follow it.
  return datei.Setzen(position) && datei.LeseU32(wert);
}

// A position past the end: the walk ran off the file and found no regular end.
std::uint64_t UeberDemEnde(const ovl::OvlLeseDatei& datei, std::uint64_t position) {
  // Gives at least the file size plus one, so callers test Ende > Groesse to see that a walk ran
  // off; a position already beyond that is kept. Example: size 1000 and a position of 998 give
  // 1001.
  return std::max(position, datei.Groesse() + 1);
}

}  // namespace

// Follows the blocks from Blockbeginn without copying them. For version 1 each block starts with
// its own size word, read from the file; later versions take the sizes from the header. Sizes are
// summed into Blockbytes, and the sizes of blocks 1 to 3 of file type 2 are recorded. Ende is the
// position after the last block and may lie beyond the file.
OvlBlockWalkErgebnis OvlBlockWalk(ovl::OvlLeseDatei& datei, const OvlKopf& kopf, bool verzeichnisPruefen,
                                  const std::function<void(OvlVerzeichnisBefund)>& befund) {
  OvlBlockWalkErgebnis ergebnis;
  const bool v1 = kopf.HeaderOVLVersion == 1;
  std::uint64_t p = kopf.Blockbeginn;
  // Every finding marks the directory faulty; the callback is optional and may hear the same
  // finding once per entry.
  auto melden = [&](OvlVerzeichnisBefund b) {
    ergebnis.VerzeichnisFehlerhaft = true;
    if (befund) befund(b);
  };
  for (int typ = 0; typ < 9; ++typ) {
    for (std::uint32_t b = 1; b <= kopf.Blockanzahl[typ]; ++b) {
      std::uint32_t groesse = 0;
      if (v1) {
        if (!WortAn(datei, p, groesse)) {
          ergebnis.Ende = UeberDemEnde(datei, p + 4);
          return ergebnis;
        }
        p += 4;
      } else {
        // A block whose size the header walk did not keep counts as 0 bytes.
        groesse = b - 1 < kopf.Blockgroessen[typ].size() ? kopf.Blockgroessen[typ][b - 1] : 0;
      }
      // A remainder smaller than an entry is ignored: 50 bytes give 2 entries.
      const std::uint32_t eintraege = groesse / Verzeichniseintragsgroesse;
      const bool verzeichnis = verzeichnisPruefen && typ == 2 && b == 2;
      // A directory that claims more entries than a file holds structures is refused at its size, unread.
      if (verzeichnis && !ovl::OvlStrukturverzeichnisHoechstens.Haelt(eintraege)) {
        melden(OvlVerzeichnisBefund::ZuVieleEintraege);
      } else if (verzeichnis && datei.Setzen(p)) {
        for (std::uint32_t e = 0; e < eintraege; ++e) {
          std::uint16_t art = 0, null = 0;
          if (!datei.Ueberspringen(8) || !datei.LeseU16(art) || !datei.LeseU16(null) || !datei.Ueberspringen(8)) {
            break;  // the directory runs past the end; the walk ends above the file size below
          }
          // Kind 1 entries are counted as extra data. The count is tested after each entry, so
          // once it passes its limit, every further entry reports again.
          if (art == 1) ++ergebnis.StructureExtraDataCount;
          if (art > 2) melden(OvlVerzeichnisBefund::UnbekannterEintrag);
          if (null != 0) melden(OvlVerzeichnisBefund::UnbekannterEintrag);
          if (!ovl::OvlExtradatenHoechstens.Haelt(ergebnis.StructureExtraDataCount))
            melden(OvlVerzeichnisBefund::ZuVieleExtradaten);
        }
      }
      if (typ == 2 && b == 1) ergebnis.Namensverzeichnisbytes = groesse;
      if (typ == 2 && b == 2) ergebnis.Strukturverzeichnisbytes = groesse;
      if (typ == 2 && b == 3) ergebnis.Symbollistenbytes = groesse;
      // p moves by the block size whether or not the directory was read, so a failed Setzen still
      // leaves the later blocks at the right place.
      p += groesse;
      ergebnis.Blockbytes += groesse;
    }
  }
  ergebnis.Ende = p;
  return ergebnis;
}

// Follows the data after the blocks from start: a relocation count and its words, one more word
// for version 4, then the extra-data records. Ende is the position after the last record, or past
// the file when the data run out. Pruefung names the first value found wrong, and then Ende stays
// unset.
OvlTailWalkErgebnis OvlTailWalk(ovl::OvlLeseDatei& datei, const OvlKopf& kopf, std::uint64_t start,
                                std::uint32_t structureExtraDataCount) {
  OvlTailWalkErgebnis ergebnis;
  std::uint64_t p = start;
  // Records an end past the file and returns the result found so far.
  auto ueberDemEnde = [&](std::uint64_t position) {
    ergebnis.Ende = UeberDemEnde(datei, position);
    return ergebnis;
  };

  std::uint32_t relocations = 0;
  if (!WortAn(datei, p, relocations)) return ueberDemEnde(p + 4);
  // The 64-bit product keeps a huge count from overflowing: 10 relocations move p by 44 bytes.
  p += 4 + 4ull * relocations;
  if (kopf.HeaderOVLVersion == 4) p += 4;
  if (p > datei.Groesse()) return ueberDemEnde(p);

  if (kopf.HeaderOVLVersion == 1) {
    // For version 1 each record is a length word and that many bytes, one record per entry.
    for (std::uint32_t k = 0; k < structureExtraDataCount; ++k) {
      std::uint32_t laenge = 0;
      if (!WortAn(datei, p, laenge)) return ueberDemEnde(p + 4);
      p += 4 + static_cast<std::uint64_t>(laenge);
    }
    ergebnis.Ende = p;
    return ergebnis;
  }

  // In versions 4 and 5 one record may stand for several entries, so k advances by the entries
  // each record covers.
  for (std::uint64_t k = 1; k <= structureExtraDataCount;) {
    std::uint32_t erstes = 0;
    if (!WortAn(datei, p, erstes)) return ueberDemEnde(p + 4);
    // A first word of 4 marks a short record of 8 bytes that stands for one entry.
    if (erstes == 4) {
      p += 8;
      ++k;
      continue;
    }
    // The word looked at is the record's length.
    const std::uint32_t laenge = erstes;
    std::uint32_t unknown2 = 0, unknown3 = 0;
    if (!datei.LeseU32(unknown2) || !datei.LeseU32(unknown3)) return ueberDemEnde(p + 12);
    p += 12;
    if (unknown2 != 0) {
      ergebnis.Pruefung = OvlExtradatenPruefung::Unknown2;
      return ergebnis;
    }
    if (unknown3 != 0) {
      ergebnis.Pruefung = OvlExtradatenPruefung::Unknown3;
      return ergebnis;
    }
    // A record that stands for no entry would never bring the walk to its end.
    if (laenge < 24) {
      ergebnis.Pruefung = OvlExtradatenPruefung::Laenge;
      return ergebnis;
    }
    // A record is a 12-byte head, m items of 16 bytes each starting with a type of 2, 18 or 19, a
    // length word n with n bytes, and m pairs of 8 bytes whose first word must be 4. Example:
    // length 40 gives m = (40 − 8) / 16 = 2, and length 24 gives m = 1.
    const std::uint64_t m = (laenge - 8) / 16;
    // The item area is measured against the rest before anything is read, so a huge m ends the
    // walk at once, past the file.
    if (16 * m > datei.Rest()) return ueberDemEnde(p + 16 * m);
    for (std::uint64_t i = 0; i < m; ++i) {
      std::uint32_t typ = 0;
      if (!datei.LeseU32(typ) || !datei.Ueberspringen(12)) return ueberDemEnde(p + 16 * m);
      if (typ != 2 && typ != 18 && typ != 19) {
        ergebnis.Pruefung = OvlExtradatenPruefung::Datenformat;
        return ergebnis;
      }
    }
    p += 16 * m;
    std::uint32_t n = 0;
    if (!datei.LeseU32(n)) return ueberDemEnde(p + 4);
    p += 4 + static_cast<std::uint64_t>(n);
    // The file is set to the clamped position, so Rest below is measured from p; a p beyond the
    // size ends the walk.
    if (!datei.Setzen(std::min(p, datei.Groesse())) || p > datei.Groesse()) return ueberDemEnde(p);
    if (8 * m > datei.Rest()) return ueberDemEnde(p + 8 * m);
    for (std::uint64_t i = 0; i < m; ++i) {
      std::uint32_t vier = 0;
      if (!datei.LeseU32(vier) || !datei.Ueberspringen(4)) return ueberDemEnde(p + 8 * m);
      if (vier != 4) {
        ergebnis.Pruefung = OvlExtradatenPruefung::WertNicht4;
        return ergebnis;
      }
    }
    p += 8 * m;
    k += m;
  }
  ergebnis.Ende = p;
  return ergebnis;
}

// An appendix counts only when more than 26 bytes follow ende and the 12 bytes at ende + 14 match.
// Example: with ende 1000, a size of 1026 gives false, and a size of 1027 reads bytes 1014 to
// 1025.
bool OvlAnhangVorhanden(ovl::OvlLeseDatei& datei, std::uint64_t ende) {
  const std::uint64_t groesse = datei.Groesse();
  if (ende > groesse || ende + 26 >= groesse) return false;
  char text[12];
  if (!datei.Setzen(ende + 14) || !datei.Lesen(text, sizeof text)) return false;
  return std::memcmp(text, "FilesAndLine", sizeof text) == 0;
}

namespace {

// The size of the first block of file type 0 (0 when the file has none or its size word cannot be read).
std::uint32_t ErsteBlockgroesse(ovl::OvlLeseDatei& datei, const OvlKopf& kopf) {
  // For version 1 the first size word lies at Blockbeginn; later versions take the first kept size
  // from the header.
  if (kopf.Blockanzahl[0] == 0) return 0;
  if (kopf.HeaderOVLVersion != 1) return kopf.Blockgroessen[0].empty() ? 0 : kopf.Blockgroessen[0][0];
  std::uint32_t groesse = 0;
  return WortAn(datei, kopf.Blockbeginn, groesse) ? groesse : 0;
}

}  // namespace

// Version 1 name entries take 12 bytes, later ones 16; the name list reads a text address from the
// first word and a value from the second.
std::uint32_t OvlNamenseintragsgroesse(std::uint32_t version) { return version == 1 ? 12 : 16; }

// Walks the blocks without the directory check, then tests the limits in this order: file end, the
// string table (the first block of type 0) when asked, pair address space, names, symbols,
// structure directory. paar adds up over both files of a pair, so the second file is checked
// against the total. The sums made before a failed test stay in paar.
OvlBlockPruefung OvlBloeckePruefen(ovl::OvlLeseDatei& datei, const OvlKopf& kopf, bool stringtabelle,
                                   bool symbolliste, bool strukturverzeichnis, OvlPaarsumme& paar) {
  const OvlBlockWalkErgebnis bloecke = OvlBlockWalk(datei, kopf, /*verzeichnisPruefen=*/false);
  if (bloecke.Ende > datei.Groesse()) return OvlBlockPruefung::Dateiende;
  if (stringtabelle && !ovl::OvlStringtabelleHoechstgroesse.Haelt(ErsteBlockgroesse(datei, kopf)))
    return OvlBlockPruefung::StringtabelleZuGross;
  paar.Blockbytes += bloecke.Blockbytes;
  if (!ovl::PaaradressraumHoechstgroesse.Haelt(paar.Blockbytes)) return OvlBlockPruefung::AdressraumZuGross;
  // The lists are read entry by entry, and each entry may name the same text: a directory that claims more
  // entries than any writer declares (a hole of zero entries costs nothing on the disk) is no directory.
  paar.Namen += bloecke.Namensverzeichnisbytes / OvlNamenseintragsgroesse(kopf.HeaderOVLVersion);
  if (!ovl::OvlNamenHoechstens.Haelt(paar.Namen)) return OvlBlockPruefung::NamenZuViele;
  if (symbolliste && !ovl::OvlNamenHoechstens.Haelt(bloecke.Symbollistenbytes / SymbolGroesse))
    return OvlBlockPruefung::SymboleZuViele;
  if (strukturverzeichnis &&
      !ovl::OvlStrukturverzeichnisHoechstens.Haelt(bloecke.Strukturverzeichnisbytes / Verzeichniseintragsgroesse))
    return OvlBlockPruefung::VerzeichnisZuGross;
  return OvlBlockPruefung::Passend;
}

// ---------------------------------------------------------------------------------------------------------
// Pair copy, block map, address mapping
// ---------------------------------------------------------------------------------------------------------

const OvlBlockMapEintrag* OvlBlockMap::Block(OvlDateiTeil teil, int typ, int b) const {
  // typ runs from 0 to 8 and b counts from 1; any other value gives nullptr.
  if (typ < 0 || typ > 8 || b < 1) return nullptr;
  const auto& bloecke = Bloecke[static_cast<int>(teil)][typ];
  return static_cast<std::size_t>(b) <= bloecke.size() ? &bloecke[static_cast<std::size_t>(b) - 1] : nullptr;
}

std::uint32_t OvlBlockMap::Namenseintragsgroesse(OvlDateiTeil teil) const {
  return OvlNamenseintragsgroesse(Version[static_cast<int>(teil)]);
}

// Appends each block of one file, in order, to the help file. For each block it records the file
// position, the size, and a pair address equal to the help file's size before the copy. Only this
// part's lists are cleared; Hilfsdateigroesse keeps growing, so the second part's blocks follow
// the first part's in the address space.
OvlKopieErgebnis OvlBloeckeKopieren(ovl::OvlLeseDatei& datei, const OvlKopf& kopf, OvlDateiTeil teil,
                                    plattform::BinaerDatei& hilfsdatei, OvlBlockMap& map) {
  const int t = static_cast<int>(teil);
  const bool v1 = kopf.HeaderOVLVersion == 1;
  map.Version[t] = kopf.HeaderOVLVersion;
  for (auto& typ : map.Bloecke[t]) typ.clear();
  if (!datei.Setzen(kopf.Blockbeginn)) return OvlKopieErgebnis::Dateiende;
  for (int typ = 0; typ < 9; ++typ) {
    const std::uint32_t anzahl = kopf.Blockanzahl[typ];
    // Every version-1 block needs its size word: a count that cannot fit is refused before anything is kept.
    if (v1 && anzahl > datei.Rest() / 4) return OvlKopieErgebnis::Dateiende;
    if (!v1 && kopf.Blockgroessen[typ].size() < anzahl) return OvlKopieErgebnis::Dateiende;
    map.Bloecke[t][typ].reserve(anzahl);
    for (std::uint32_t b = 0; b < anzahl; ++b) {
      OvlBlockMapEintrag eintrag;
      // For version 1 the recorded position is that of the size word, which is why the address
      // look-ups add 4.
      eintrag.Dateiposition = datei.Position();
      if (v1) {
        if (!datei.LeseU32(eintrag.Groesse)) return OvlKopieErgebnis::Dateiende;
      } else {
        eintrag.Groesse = kopf.Blockgroessen[typ][b];
      }
      // Example: a help file of 0xFFFFFF00 bytes and a block of 0x200 bytes would pass 32 bits and
      // are refused.
      if (eintrag.Groesse > std::numeric_limits<std::uint32_t>::max() - map.Hilfsdateigroesse) {
        return OvlKopieErgebnis::Dateiende;  // no pair address space beyond 32 bits
      }
      eintrag.Paaradresse = map.Hilfsdateigroesse;
      switch (datei.KopierenNach(hilfsdatei, eintrag.Groesse)) {
        case ovl::OvlLeseErgebnis::Erfolg:
          break;
        case ovl::OvlLeseErgebnis::HilfsdateiFehler:
          return OvlKopieErgebnis::HilfsdateiFehler;
        default:
          return OvlKopieErgebnis::Dateiende;
      }
      map.Hilfsdateigroesse += eintrag.Groesse;
      map.Bloecke[t][typ].push_back(eintrag);
    }
  }
  return OvlKopieErgebnis::Erfolg;
}

// Resets the map, makes the temp folder (an existing one is fine) and opens the help file for
// writing. Both files are checked before anything is copied: the common one with the string-table
// test, the unique one without, summed in one OvlPaarsumme. Only when both pass are the blocks
// copied, common first, so common blocks hold the low pair addresses.
OvlKopieErgebnis OvlPaarKopieren(const std::string& commonPfad, const OvlKopf& commonKopf,
                                 const std::string& uniquePfad, const OvlKopf& uniqueKopf,
                                 const std::string& tempOrdner, OvlBlockMap& map) {
  map = OvlBlockMap{};
  const plattform::Fehlercode ordner = plattform::OrdnerAnlegen(tempOrdner);
  if (ordner != plattform::ERROR_SUCCESS && ordner != plattform::ERROR_ALREADY_EXISTS) {
    return OvlKopieErgebnis::HilfsdateiFehler;
  }
  plattform::BinaerDatei hilfsdatei;
  if (!hilfsdatei.Oeffnen(HilfsdateiPfad(tempOrdner), plattform::BinaerDatei::Modus::Schreiben)) {
    return OvlKopieErgebnis::HilfsdateiFehler;
  }
  const std::pair<const std::string*, const OvlKopf*> paar[2] = {{&commonPfad, &commonKopf},
                                                                 {&uniquePfad, &uniqueKopf}};
  ovl::OvlLeseDatei dateien[2];
  OvlPaarsumme summe;
  OvlKopieErgebnis ergebnis = OvlKopieErgebnis::Erfolg;
  for (int t = 0; t < 2 && ergebnis == OvlKopieErgebnis::Erfolg; ++t) {
    if (!SpieldateiOeffnen(dateien[t], *paar[t].first)) {
      ergebnis = OvlKopieErgebnis::NichtGeoeffnet;
    } else if (const OvlBlockPruefung p = OvlBloeckePruefen(dateien[t], *paar[t].second, t == 0,
                                                            /*symbolliste=*/false,
                                                            /*strukturverzeichnis=*/false, summe);
               p != OvlBlockPruefung::Passend) {
      // Every limit other than the file end is reported as UeberGrenze.
      ergebnis = p == OvlBlockPruefung::Dateiende ? OvlKopieErgebnis::Dateiende : OvlKopieErgebnis::UeberGrenze;
    }
  }
  for (int t = 0; t < 2 && ergebnis == OvlKopieErgebnis::Erfolg; ++t) {
    ergebnis = OvlBloeckeKopieren(dateien[t], *paar[t].second, static_cast<OvlDateiTeil>(t), hilfsdatei, map);
    dateien[t].Schliessen();
  }
  // A help file that fails to close turns a success into HilfsdateiFehler; an earlier error is
  // kept.
  if (!hilfsdatei.Schliessen() && ergebnis == OvlKopieErgebnis::Erfolg) ergebnis = OvlKopieErgebnis::HilfsdateiFehler;
  return ergebnis;
}

// Scans the blocks of both parts and keeps the last block whose pair address is at or below the
// address. Since blocks were appended in this order with rising addresses, that block is the one
// starting nearest below it. The block's size plays no part here; OvlAdresseImBlock also checks
// the length. Example: blocks at 0 and at 100 with address 130 give the second block, offset 30,
// plus 4 for version 1.
std::optional<OvlOrt> OvlAdresseAbbilden(const OvlBlockMap& map, std::uint32_t adresse) {
  std::optional<OvlOrt> gefunden;
  for (int t = 0; t < 2; ++t) {
    for (int typ = 0; typ < 9; ++typ) {
      const auto& bloecke = map.Bloecke[t][typ];
      for (std::size_t b = 0; b < bloecke.size(); ++b) {
        if (bloecke[b].Paaradresse > adresse) continue;
        OvlOrt ort;
        ort.Teil = static_cast<OvlDateiTeil>(t);
        ort.Typ = typ;
        ort.Block = static_cast<int>(b) + 1;
        ort.Dateiposition = bloecke[b].Dateiposition + (adresse - bloecke[b].Paaradresse) + (map.Version[t] == 1 ? 4 : 0);
        gefunden = ort;
      }
    }
  }
  return gefunden;
}

// Gives nullopt when the block is unknown, when the address lies before it, or when the range ends
// past its size. Example: a block at 100 of 50 bytes, with address 140 and length 12, needs 40 +
// 12 = 52 bytes and is refused.
std::optional<std::uint64_t> OvlAdresseImBlock(const OvlBlockMap& map, const OvlOrt& ort, std::uint32_t adresse,
                                               std::uint32_t laenge) {
  const OvlBlockMapEintrag* block = map.Block(ort.Teil, ort.Typ, ort.Block);
  if (block == nullptr || adresse < block->Paaradresse) return std::nullopt;
  const std::uint64_t versatz = adresse - block->Paaradresse;
  if (versatz + laenge > block->Groesse) return std::nullopt;
  return block->Dateiposition + versatz + (map.Version[static_cast<int>(ort.Teil)] == 1 ? 4 : 0);
}

// ---------------------------------------------------------------------------------------------------------
// Look-ups on the help file
// ---------------------------------------------------------------------------------------------------------

namespace {

// The bytes [anfang, anfang + groesse) of the help file, as far as the file holds them.
bool HilfsbereichLesen(const std::string& hilfsdateiPfad, std::uint32_t anfang, std::uint32_t groesse,
                       std::string& bytes) {
  // False only when the help file cannot be opened. A range starting at or past its end, or a
  // failed read, leaves bytes empty and still gives true. Reads are clipped: start 90 and size 20
  // in a file of 100 bytes give 10 bytes.
  bytes.clear();
  ovl::OvlLeseDatei datei;
  if (!datei.Oeffnen(hilfsdateiPfad)) return false;
  if (anfang < datei.Groesse()) {
    const std::uint64_t n = std::min<std::uint64_t>(groesse, datei.Groesse() - anfang);
    bytes.assign(static_cast<std::size_t>(n), '\0');
    if (!datei.Setzen(anfang) || !datei.Lesen(bytes.data(), bytes.size())) bytes.clear();
  }
  datei.Schliessen();
  return true;
}

// Joins four bytes at stelle as a little-endian word; the caller must make sure four bytes are
// there.
std::uint32_t Wort(const std::string& bytes, std::size_t stelle) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[stelle])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[stelle + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[stelle + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[stelle + 3])) << 24;
}

}  // namespace

// The block size given to the texts is the number of bytes actually read, which is smaller than
// groesse when the help file is shorter.
bool OvlStringtexteLesen(const std::string& hilfsdateiPfad, std::uint32_t anfang, std::uint32_t groesse,
                         OvlStringtexte& texte) {
  texte = OvlStringtexte{};
  std::string bytes;
  if (!HilfsbereichLesen(hilfsdateiPfad, anfang, groesse, bytes)) return false;
  const std::size_t blockgroesse = bytes.size();
  texte = OvlStringtexte(anfang, std::move(bytes), blockgroesse);
  return true;
}

// No string table when the common file has no first block of type 0, or when that block is empty.
bool OvlStringtabelleLeer(const OvlBlockMap& map) {
  const OvlBlockMapEintrag* block = map.Block(OvlDateiTeil::Common, 0, 1);
  return block == nullptr || block->Groesse == 0;
}

bool OvlStringtabelleLesen(const std::string& hilfsdateiPfad, const OvlBlockMap& map, OvlStringtexte& texte) {
  const OvlBlockMapEintrag* block = map.Block(OvlDateiTeil::Common, 0, 1);
  // Without a block, the read is from 0 with size 0, which leaves the texts empty.
  return OvlStringtexteLesen(hilfsdateiPfad, block ? block->Paaradresse : 0, block ? block->Groesse : 0, texte);
}

std::optional<std::string_view> OvlEintragsname(const OvlStringtexte& texte, std::uint32_t adresse,
                                                std::uint32_t eintrag, OvlListenStatus& status) {
  // When the texts refuse a name, status records NameZuLang with the entry's pair address; the
  // result is passed on unchanged.
  const std::optional<std::string_view> name = texte.Name(adresse);
  if (!name) status = {OvlListenErgebnis::NameZuLang, eintrag};
  return name;
}

// Reads block 1 of file type 2 from the common part, then from the unique part. Each entry's first
// word is a text address in the string texts, and its second word is kept with the name. The first
// refused name ends the read with its status. Entries stop at the bytes actually read, so a short
// help file ends the list early without error. Example: 40 bytes of version 1 give 3 entries, and
// 4 bytes are ignored.
OvlListenStatus OvlNamenslisteLesen(const std::string& hilfsdateiPfad, const OvlBlockMap& map,
                                    const OvlStringtexte& texte, OvlNamensliste& liste) {
  liste = OvlNamensliste(texte);
  OvlListenStatus status;
  for (OvlDateiTeil teil : {OvlDateiTeil::Common, OvlDateiTeil::Unique}) {
    const OvlBlockMapEintrag* block = map.Block(teil, 2, 1);
    if (block == nullptr) continue;
    std::string bytes;
    if (!HilfsbereichLesen(hilfsdateiPfad, block->Paaradresse, block->Groesse, bytes))
      return {OvlListenErgebnis::HilfsdateiFehler};
    const std::size_t eintrag = map.Namenseintragsgroesse(teil);
    for (std::size_t i = 0; i < block->Groesse / eintrag && (i + 1) * eintrag <= bytes.size(); ++i) {
      const auto adresse = static_cast<std::uint32_t>(block->Paaradresse + i * eintrag);
      const std::optional<std::string_view> name = OvlEintragsname(texte, Wort(bytes, i * eintrag), adresse, status);
      if (!name) return status;
      liste.push_back({*name, Wort(bytes, i * eintrag + 4)});
    }
  }
  return status;
}

// Only block 3 of file type 2 in the unique part is read, in 12-byte entries: the first word is
// kept as the value, and the second word is the name's text address. A missing block gives an
// empty table and a plain status.
OvlListenStatus OvlSymboltabelleLesen(const std::string& hilfsdateiPfad, const OvlBlockMap& map,
                                      const OvlStringtexte& texte, OvlSymboltabelle& tabelle) {
  tabelle = OvlSymboltabelle(texte);
  OvlListenStatus status;
  const OvlBlockMapEintrag* block = map.Block(OvlDateiTeil::Unique, 2, 3);
  if (block == nullptr) return status;
  std::string bytes;
  if (!HilfsbereichLesen(hilfsdateiPfad, block->Paaradresse, block->Groesse, bytes))
    return {OvlListenErgebnis::HilfsdateiFehler};
  for (std::size_t i = 0; i < block->Groesse / SymbolGroesse && (i + 1) * SymbolGroesse <= bytes.size(); ++i) {
    const auto adresse = static_cast<std::uint32_t>(block->Paaradresse + i * SymbolGroesse);
    const std::optional<std::string_view> name =
        OvlEintragsname(texte, Wort(bytes, i * SymbolGroesse + 4), adresse, status);
    if (!name) return status;
    tabelle.push_back({Wort(bytes, i * SymbolGroesse), *name});
  }
  return status;
}

// True only for a tag of exactly four characters that ends the name. Example: tag "abcd" with name
// "xyzabcd" gives true; a tag of three characters always gives false.
bool OvlNameEndetAuf(std::string_view name, const char* tag) {
  const std::size_t n = std::strlen(tag);
  return name.size() >= 4 && n == 4 && name.substr(name.size() - 4) == tag;
}

}  // namespace tools
