/*
 * Keeps a pair's string table, data area, name directories, structure directories and Symbols as
 * separate buffers whose pair addresses the constructor fixes, so tests can write pointers before
 * the files exist. Overflow is reported as a test failure without stopping. Dateien pads the
 * buffers into the blocks of two OvlTestdatei, and Schreiben writes those, optionally with a hole.
 */
#include "support/RecoverTestpaar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace testhilfe {

namespace {
constexpr std::uint32_t NamenGroesse = RecoverTestpaar::NamenMax * 12;
}

RecoverTestpaar::RecoverTestpaar(std::uint32_t datenGroesse, bool stringsImUnique, std::uint32_t stringGroesse)
    : stringsImUnique_(stringsImUnique),
      stringGroesse_(stringGroesse),
      strings_(1, '\0'),
      datenbereich_(datenGroesse, '\0'),
      dirCommonBytes_(DirGroesse, '\0'),
      dirUniqueBytes_(DirGroesse, '\0') {
  // Addresses follow the block order, common file first. With stringsImUnique and the default
  // sizes, the data area starts at 352, the string table at 16736, the unique names at 20832 and
  // the unique structure directory at 21024.
  if (stringsImUnique) {
    namenCommon_ = 0;
    dirCommon_ = NamenGroesse;
    daten_ = dirCommon_ + DirGroesse;
    stringAnfang_ = daten_ + datenGroesse;
    namenAnfang_ = stringAnfang_ + stringGroesse;
  } else {
    stringAnfang_ = 0;
    namenCommon_ = stringGroesse;
    dirCommon_ = namenCommon_ + NamenGroesse;
    daten_ = dirCommon_ + DirGroesse;
    namenAnfang_ = daten_ + datenGroesse;
  }
  dirUnique_ = namenAnfang_ + NamenGroesse;
}

// strings_ starts with one NUL, so address stringAnfang_ reads as an empty text. An overflowing
// text still gets its address, and Dateien's resize later cuts the table off.
std::uint32_t RecoverTestpaar::Text(const std::string& text) {
  const auto adresse = stringAnfang_ + static_cast<std::uint32_t>(strings_.size());
  strings_ += text + '\0';
  if (strings_.size() > stringGroesse_) ADD_FAILURE() << "string table of the test pair is full";
  return adresse;
}

std::uint32_t RecoverTestpaar::GuiText(const std::string& text) {
  std::string breit;
  // "ab" becomes a, 0, b, 0, 0, 0: six bytes.
  for (char c : text) breit += std::string(1, c) + '\0';
  breit += std::string(2, '\0');
  const auto adresse = stringAnfang_ + static_cast<std::uint32_t>(strings_.size());
  strings_ += breit;
  if (strings_.size() > stringGroesse_) ADD_FAILURE() << "string table of the test pair is full";
  return adresse;
}

std::uint32_t RecoverTestpaar::Platz(std::uint32_t n) {
  const std::uint32_t adresse = daten_ + belegt_;
  // Rounding to a multiple of 4 keeps every reservation aligned: Platz(5) advances belegt_ by 8.
  belegt_ += (n + 3) & ~3u;
  if (belegt_ > datenbereich_.size()) ADD_FAILURE() << "data area of the test pair is full";
  return adresse;
}

void RecoverTestpaar::Bytes(std::uint32_t adresse, const std::string& bytes) {
  if (adresse < daten_ || adresse - daten_ + bytes.size() > datenbereich_.size()) {
    ADD_FAILURE() << "write outside the data area at " << adresse;
    return;
  }
  datenbereich_.replace(adresse - daten_, bytes.size(), bytes);
}

void RecoverTestpaar::U32(std::uint32_t adresse, std::uint32_t wert) { Bytes(adresse, Le32(wert)); }
std::uint32_t RecoverTestpaar::U32Lesen(std::uint32_t adresse) const {
  if (adresse < daten_ || adresse - daten_ + 4 > datenbereich_.size()) return 0;
  std::uint32_t wert = 0;
  for (int i = 3; i >= 0; --i)
    wert = (wert << 8) | static_cast<unsigned char>(datenbereich_[adresse - daten_ + static_cast<std::uint32_t>(i)]);
  return wert;
}

void RecoverTestpaar::F32(std::uint32_t adresse, float wert) { Bytes(adresse, LeF32(wert)); }
void RecoverTestpaar::U16(std::uint32_t adresse, std::uint16_t wert) { Bytes(adresse, Le16(wert)); }

void RecoverTestpaar::Name(const std::string& name, std::uint32_t daten, bool imCommon) {
  NameAufText(Text(name), daten, imCommon);
}

void RecoverTestpaar::NameAufText(std::uint32_t text, std::uint32_t daten, bool imCommon) {
  // A full directory is reported, but the entry is still kept, and Dateien's resize to
  // NamenGroesse drops the bytes beyond it.
  auto& liste = imCommon ? namenCommonListe_ : namen_;
  if (liste.size() >= NamenMax) ADD_FAILURE() << "name directory of the test pair is full";
  liste.emplace_back(text, daten);
}

void RecoverTestpaar::Symbol(std::uint32_t feld, const std::string& name) { SymbolAufText(feld, Text(name)); }
void RecoverTestpaar::SymbolAufText(std::uint32_t feld, std::uint32_t text) { symbole_.emplace_back(feld, text); }

void RecoverTestpaar::Verzeichnis(bool unique, int index, std::uint16_t art, std::uint16_t zweites) {
  std::string& dir = unique ? dirUniqueBytes_ : dirCommonBytes_;
  dir.replace(static_cast<std::size_t>(index) * 20 + 8, 4, Le16(art) + Le16(zweites));
}

std::pair<OvlTestdatei, OvlTestdatei> RecoverTestpaar::Dateien() const {
  // Padding to fixed sizes keeps block sizes, and so the constructor's addresses, independent of
  // how much was written.
  std::string tabelle = strings_;
  tabelle.resize(stringGroesse_, '\0');
  auto verzeichnis = [](const std::vector<std::pair<std::uint32_t, std::uint32_t>>& liste) {
    std::string namen;
    for (const auto& [name, daten] : liste) namen += Namenseintrag(name, daten);
    namen.resize(NamenGroesse, '\0');
    return namen;
  };
  const std::string namen = verzeichnis(namen_);
  std::string symbole;
  for (const auto& [feld, name] : symbole_) symbole += Le32(feld) + Le32(name) + Le32(0);

  OvlTestdatei common, unique;
  common.Bloecke[0] = {stringsImUnique_ ? std::string() : tabelle};
  common.Bloecke[2] = {verzeichnis(namenCommonListe_), dirCommonBytes_};
  common.Bloecke[4] = {datenbereich_};
  if (stringsImUnique_) unique.Bloecke[0] = {tabelle};
  unique.Bloecke[2] = {namen, dirUniqueBytes_, symbole};
  return {common, unique};
}

void RecoverTestpaar::Schreiben(const std::string& basis, std::uint32_t loch) const {
  const auto [common, unique] = Dateien();
  if (loch != 0) {
    DateiMitLochblockSchreiben(basis + ".common.ovl", common, loch);
  } else {
    DateiSchreibenBinaer(basis + ".common.ovl", common.Bytes());
  }
  DateiSchreibenBinaer(basis + ".unique.ovl", unique.Bytes());
}

std::uint32_t RecoverTestpaar::LochAdresse() const {
  return static_cast<std::uint32_t>(Dateien().first.Blockbytes());
}

std::filesystem::path BlockAlsLochSchreiben(const std::filesystem::path& pfad, OvlTestdatei datei, int typ,
                                            std::size_t b, std::uint32_t groesse) {
  const auto t = static_cast<std::size_t>(typ);
  if (datei.Blockanzahl || t >= datei.Bloecke.size() || b == 0 || b > datei.Bloecke[t].size()) {
    ADD_FAILURE() << "BlockAlsLochSchreiben: no block " << b << " of file type " << typ;
    return pfad;
  }
  datei.Bloecke[t][b - 1].clear();
  // What follows the block: the later blocks with their size words, the relocations and the tail.
  std::uint64_t hinter = 4 + 4 * std::uint64_t{datei.Relocations.size()} + datei.Nachspann.size();
  for (std::size_t u = t; u < datei.Bloecke.size(); ++u)
    for (std::size_t k = u == t ? b : 0; k < datei.Bloecke[u].size(); ++k) hinter += 4 + datei.Bloecke[u][k].size();
  const std::string bytes = datei.Bytes();
  const std::size_t wort = bytes.size() - static_cast<std::size_t>(hinter) - 4;
  // The block's size word now says groesse, and the resize fills the block's span with zeros,
  // which sparse-file systems need not store.
  DateiSchreibenBinaer(pfad, bytes.substr(0, wort) + Le32(groesse));
  std::filesystem::resize_file(pfad, wort + 4 + std::uintmax_t{groesse});
  std::ofstream aus(pfad, std::ios::binary | std::ios::app);
  // Appended behind the hole, the later blocks, relocations and tail move by groesse less the
  // removed bytes.
  aus.write(bytes.data() + wort + 4, static_cast<std::streamsize>(hinter));
  return pfad;
}

}  // namespace testhilfe
