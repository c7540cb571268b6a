#include "ovl/OvlLeser.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <utility>

#include "ovl/OvlMeldungen.h"
#include "ovl/Pufferleser.h"

namespace ovl {

// ---- OvlLeseDatei ----

bool OvlLeseDatei::Oeffnen(const std::string& pfad) { return OeffnenGanzBis(pfad, GanzLesenHoechstens); }

bool OvlLeseDatei::StueckweiseOeffnen(const std::string& pfad) { return OeffnenGanzBis(pfad, KleinGanzLesen); }

bool OvlLeseDatei::OeffnenGanzBis(const std::string& pfad, std::uint64_t ganzHoechstens) {
  Schliessen();
  pfad_ = pfad;
  switch (plattform::DateiGanzLesen(pfad, ganzHoechstens, eigene_)) {
    case plattform::GanzLesenErgebnis::Gelesen:
      speicher_ = &eigene_;
      groesse_ = eigene_.size();
      return true;
    case plattform::GanzLesenErgebnis::ZuGross:
      if (!datei_.Oeffnen(pfad, plattform::BinaerDatei::Modus::Lesen)) return false;
      groesse_ = datei_.Groesse();
      return true;
    case plattform::GanzLesenErgebnis::Fehler:
      break;
  }
  return false;
}

OvlLeseDatei::OvlLeseDatei(OvlLeseDatei&& andere) noexcept { *this = std::move(andere); }

OvlLeseDatei& OvlLeseDatei::operator=(OvlLeseDatei&& andere) noexcept {
  if (this == &andere) return *this;
  datei_ = std::move(andere.datei_);
  const bool eigene = andere.speicher_ == &andere.eigene_;
  eigene_ = std::move(andere.eigene_);
  speicher_ = eigene ? &eigene_ : andere.speicher_;
  pfad_ = std::move(andere.pfad_);
  groesse_ = andere.groesse_;
  position_ = andere.position_;
  andere.speicher_ = nullptr;
  andere.groesse_ = 0;
  andere.position_ = 0;
  return *this;
}

void OvlLeseDatei::ImSpeicherOeffnen(const std::string& pfad, const std::string& bytes) {
  Schliessen();
  pfad_ = pfad;
  speicher_ = &bytes;
  groesse_ = bytes.size();
}

void OvlLeseDatei::Schliessen() {
  datei_.Schliessen();
  speicher_ = nullptr;
  std::string().swap(eigene_);
  groesse_ = 0;
  position_ = 0;
}

bool OvlLeseDatei::Setzen(std::uint64_t position) {
  if (!IstOffen() || position > groesse_) return false;
  if (speicher_ == nullptr && !datei_.Setzen(position)) return false;
  position_ = position;
  return true;
}

bool OvlLeseDatei::Lesen(void* ziel, std::size_t n) {
  if (!IstOffen() || n > Rest()) return false;
  if (n == 0) return true;
  if (speicher_ != nullptr) {
    std::memcpy(ziel, speicher_->data() + position_, n);
  } else if (datei_.Lesen(ziel, n) != n) {
    // The file changed under us or could not be read: treat what is left as missing.
    datei_.Setzen(position_);
    groesse_ = position_;
    return false;
  }
  position_ += n;
  return true;
}

bool OvlLeseDatei::AnfangLesen(std::uint64_t ende, std::string& bytes) {
  if (!IstOffen() || ende > groesse_) return false;
  try {
    bytes.resize(static_cast<std::size_t>(ende));
  } catch (const std::exception&) {
    return false;
  }
  if (speicher_ != nullptr) {
    std::memcpy(bytes.data(), speicher_->data(), bytes.size());
    return true;
  }
  const std::uint64_t position = position_;
  if (Setzen(0) && Lesen(bytes.data(), bytes.size()) && Setzen(position)) return true;
  bytes.clear();
  return false;
}

bool OvlLeseDatei::LeseU8(std::uint8_t& wert) { return Lesen(&wert, 1); }

bool OvlLeseDatei::LeseU16(std::uint16_t& wert) {
  unsigned char b[2];
  if (!Lesen(b, 2)) return false;
  wert = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  return true;
}

bool OvlLeseDatei::LeseU32(std::uint32_t& wert) {
  unsigned char b[4];
  if (!Lesen(b, 4)) return false;
  wert = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

bool OvlLeseDatei::LeseF32(float& wert) {
  std::uint32_t bits = 0;
  if (!LeseU32(bits)) return false;
  wert = std::bit_cast<float>(bits);
  return true;
}

bool OvlLeseDatei::Ueberspringen(std::uint64_t n) {
  if (n > Rest()) return false;
  return Setzen(position_ + n);
}

OvlLeseErgebnis OvlLeseDatei::KopierenNach(plattform::BinaerDatei& ziel, std::uint64_t n) {
  if (n > Rest()) return OvlLeseErgebnis::Beschaedigt;
  if (speicher_ != nullptr) {
    if (!ziel.Schreiben(speicher_->data() + position_, static_cast<std::size_t>(n)))
      return OvlLeseErgebnis::HilfsdateiFehler;
    position_ += n;
    return OvlLeseErgebnis::Erfolg;
  }
  unsigned char puffer[1000];
  while (n > 0) {
    const std::size_t schritt = static_cast<std::size_t>(std::min<std::uint64_t>(n, sizeof puffer));
    if (!Lesen(puffer, schritt)) return OvlLeseErgebnis::Beschaedigt;
    if (!ziel.Schreiben(puffer, schritt)) return OvlLeseErgebnis::HilfsdateiFehler;
    n -= schritt;
  }
  return OvlLeseErgebnis::Erfolg;
}

OvlLeseErgebnis OvlLeseDatei::KopierenNach(std::string& ziel, std::uint64_t n) {
  if (n > Rest()) return OvlLeseErgebnis::Beschaedigt;
  const std::size_t alt = ziel.size();
  try {
    ziel.resize(alt + static_cast<std::size_t>(n));
  } catch (const std::exception&) {
    // Memory for the help file is what disk space was for a help file on disk.
    return OvlLeseErgebnis::HilfsdateiFehler;
  }
  if (!Lesen(ziel.data() + alt, static_cast<std::size_t>(n))) {
    ziel.resize(alt);
    return OvlLeseErgebnis::Beschaedigt;
  }
  return OvlLeseErgebnis::Erfolg;
}

OvlLeseStatus OvlLeseDatei::Status(OvlLeseErgebnis ergebnis) const {
  OvlLeseStatus status;
  status.Ergebnis = ergebnis;
  status.Datei = pfad_;
  status.Position = position_;
  return status;
}

// ---- Header walk, block passes, relocation skip ----

namespace {

OvlLeseStatus StatusAn(const OvlLeseDatei& datei, OvlLeseErgebnis ergebnis, std::uint64_t position) {
  OvlLeseStatus status = datei.Status(ergebnis);
  status.Position = position;
  return status;
}

// What a block pass checks besides the file's end: the first block of file type 0 (the common file's string
// table), the pair address space, and whether the name directory (block 1 of file type 2) and the Symbols (block 3
// of file type 2 of the unique file) are counted against OvlNamenHoechstens.
struct Blockregeln {
  std::uint32_t ersterBlock = std::numeric_limits<std::uint32_t>::max();
  std::uint64_t raum = std::numeric_limits<std::uint32_t>::max();
  bool namen = false;
  bool symbole = false;
};

// One block pass; copies into `hilfsdaten` when it is given. `namen` counts the name directory entries of the
// pair so far (both files together) and grows by this file's when the rules count them.
OvlLeseStatus Blockpass(OvlLeseDatei& datei, const OvlKopf& kopf, std::string* hilfsdaten, const Blockregeln& regeln,
                        std::uint32_t& adresse, std::uint32_t& namen, OvlBlockMap& map) {
  for (auto& typ : map.Bloecke) typ.clear();
  for (int typ = 0; typ < 9; ++typ) {
    // Every block needs at least its size word: a count that cannot fit is refused before anything is kept.
    if (kopf.Blockanzahl[typ] > datei.Rest() / 4) return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, datei.Position());
    map.Bloecke[typ].reserve(kopf.Blockanzahl[typ]);
    for (std::uint32_t b = 0; b < kopf.Blockanzahl[typ]; ++b) {
      const std::uint64_t feld = datei.Position();
      std::uint32_t groesse = 0;
      if (!datei.LeseU32(groesse) || groesse > datei.Rest() || (typ == 0 && b == 0 && groesse > regeln.ersterBlock) ||
          static_cast<std::uint64_t>(adresse) + groesse > regeln.raum)
        return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, feld);
      // A block's size word is the count of its 12-byte entries: a name directory or a Symbol list that claims
      // more than any writer declares is damaged here, before any entry is copied or read.
      if (typ == 2 && regeln.namen && b == 0) {
        if (!OvlNamenHoechstens.Haelt(std::uint64_t{namen} + groesse / 12))
          return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, feld);
        namen += groesse / 12;
      }
      if (typ == 2 && regeln.symbole && b == 2 && !OvlNamenHoechstens.Haelt(groesse / 12))
        return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, feld);
      map.Bloecke[typ].push_back({groesse, adresse});
      if (hilfsdaten != nullptr) {
        const OvlLeseErgebnis kopie = datei.KopierenNach(*hilfsdaten, groesse);
        if (kopie != OvlLeseErgebnis::Erfolg) return datei.Status(kopie);
      } else if (!datei.Ueberspringen(groesse)) {
        return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, feld);
      }
      adresse += groesse;
    }
  }
  return datei.Status(OvlLeseErgebnis::Erfolg);
}

}  // namespace

OvlLeseStatus OvlHeaderWalk(OvlLeseDatei& datei, std::uint32_t grenze, OvlKopf& kopf,
                            std::span<const std::string> referenzen, std::uint32_t kopflisteHoechstens) {
  kopf = OvlKopf{};
  if (!datei.Setzen(0)) return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, 0);
  auto kaputt = [&](std::uint64_t feld) { return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, feld); };

  // A file too short to hold the version word has no version 1: it is refused as not version 1, not as damaged.
  if (!datei.LeseU32(kopf.Magie) || !datei.LeseU32(kopf.HeaderVersion) || !datei.LeseU32(kopf.HeaderOVLVersion))
    kopf.HeaderOVLVersion = 0;
  if (kopf.HeaderOVLVersion != 1) return StatusAn(datei, OvlLeseErgebnis::VersionAbgelehnt, 8);

  Pufferleser leser(datei);
  OvlKopflistenWahl wahl;
  wahl.Referenzen = referenzen;
  wahl.Hoechstens = kopflisteHoechstens;
  const OvlKopflistenErgebnis listen = OvlKopflistenLesen(leser, wahl, kopf.Listen);
  if (listen.UeberGrenze) {
    // The file may well hold the list: it is longer than its writers make, not cut short.
    OvlLeseStatus status = StatusAn(datei, OvlLeseErgebnis::KopflisteUeberGrenze, listen.Feld);
    status.Grenze = kopflisteHoechstens;
    return status;
  }
  if (!listen.Gelesen) return kaputt(listen.Feld);
  if (!datei.Setzen(leser.Position())) return kaputt(leser.Position());

  for (int typ = 0; typ < 9; ++typ) {
    const std::uint64_t feld = datei.Position();
    if (!datei.LeseU32(kopf.Blockanzahl[typ])) return kaputt(feld);
    if (kopf.Blockanzahl[typ] > grenze) return StatusAn(datei, OvlLeseErgebnis::BlockanzahlUeberGrenze, feld);
  }
  return datei.Status(OvlLeseErgebnis::Erfolg);
}

OvlBlockEintrag OvlBlockMap::Block(int typ, int b) const {
  if (typ < 0 || typ > 8 || b < 1 || static_cast<std::size_t>(b) > Bloecke[typ].size()) return {};
  return Bloecke[typ][static_cast<std::size_t>(b) - 1];
}

namespace {

// The rules of a pair's reading for one of its files: the string table in the common file (any block in the
// unique file may be large), the pair address space, the name directory in both files and the Symbols in the
// unique file. The copy of a file that was measured before is checked for its sizes only.
// The help file takes its measured size at once: grown block by block it would be moved, and held twice for a
// moment, each time it outgrew its room. False when memory for it cannot be had.
bool HilfsdatenReservieren(std::string& hilfsdaten, std::uint64_t groesse) {
  try {
    hilfsdaten.reserve(static_cast<std::size_t>(groesse));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

Blockregeln PaarRegeln(OvlLeseTeil teil, bool gemessen) {
  Blockregeln regeln;
  if (teil == OvlLeseTeil::Common) regeln.ersterBlock = OvlStringtabelleHoechstgroesse;
  regeln.raum = PaaradressraumHoechstgroesse;
  regeln.namen = !gemessen;
  regeln.symbole = !gemessen && teil == OvlLeseTeil::Unique;
  return regeln;
}

}  // namespace

OvlLeseStatus OvlBloeckeMessen(OvlLeseDatei& datei, OvlLeseTeil teil, const OvlKopf& kopf, std::uint32_t& adresse,
                               std::uint32_t* namen) {
  const std::uint64_t anfang = datei.Position();
  OvlBlockMap map;
  std::uint32_t eigene = 0;
  const OvlLeseStatus status =
      Blockpass(datei, kopf, nullptr, PaarRegeln(teil, false), adresse, namen != nullptr ? *namen : eigene, map);
  if (status.Ok()) datei.Setzen(anfang);
  return status;
}

OvlLeseStatus OvlBlockpassMitKopie(OvlLeseDatei& datei, OvlLeseTeil teil, const OvlKopf& kopf,
                                   std::string& hilfsdaten, std::uint32_t& adresse, OvlBlockMap& map) {
  std::uint32_t ende = adresse;
  const OvlLeseStatus gemessen = OvlBloeckeMessen(datei, teil, kopf, ende);
  if (!gemessen.Ok()) return gemessen;
  if (!HilfsdatenReservieren(hilfsdaten, hilfsdaten.size() + (ende - adresse)))
    return datei.Status(OvlLeseErgebnis::HilfsdateiFehler);
  std::uint32_t namen = 0;
  return Blockpass(datei, kopf, &hilfsdaten, PaarRegeln(teil, true), adresse, namen, map);
}

OvlLeseStatus OvlBlockpassOhneKopie(OvlLeseDatei& datei, const OvlKopf& kopf, OvlBlockMap& map) {
  std::uint32_t adresse = 0, namen = 0;
  return Blockpass(datei, kopf, nullptr, Blockregeln{}, adresse, namen, map);
}

OvlLeseStatus OvlRelocationsUeberspringen(OvlLeseDatei& datei) {
  const std::uint64_t feld = datei.Position();
  std::uint32_t anzahl = 0;
  if (!datei.LeseU32(anzahl) || anzahl > datei.Rest() / 4 || !datei.Ueberspringen(std::uint64_t{anzahl} * 4))
    return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, feld);
  return datei.Status(OvlLeseErgebnis::Erfolg);
}

// ---- String table and name list ----

OvlStringtabelle::OvlStringtabelle(std::uint32_t anfang, std::string bytes, std::size_t blockgroesse)
    : anfang_(anfang),
      bytes_(std::make_shared<const std::string>(std::move(bytes))),
      blockgroesse_(std::min(blockgroesse, bytes_->size())) {
  // A text starts at the first byte and behind every 0 byte but a last one.
  if (blockgroesse_ > 0)
    anzahl_ = 1 + static_cast<std::size_t>(std::count(bytes_->begin(), bytes_->begin() + blockgroesse_ - 1, '\0'));
}

std::string_view OvlStringtabelle::Ausschnitt(std::uint32_t adresse, std::size_t hoechstens) const {
  if (adresse < anfang_ || adresse - anfang_ >= blockgroesse_) return {};
  const std::size_t p = adresse - anfang_;
  const std::string_view bytes(*bytes_);
  if (p > 0 && bytes[p - 1] != '\0') return {};
  const std::string_view rest = bytes.substr(p, hoechstens);
  return rest.substr(0, rest.find('\0'));
}

std::string_view OvlStringtabelle::Text(std::uint32_t adresse) const {
  return Ausschnitt(adresse, std::string_view::npos);
}

std::optional<std::string_view> OvlStringtabelle::Name(std::uint32_t adresse) const {
  // One byte more than a name may hold tells a name at the bound from a longer text.
  const std::string_view name = Ausschnitt(adresse, OvlStrukturnameHoechstlaenge + 1);
  if (!OvlStrukturnameHoechstlaenge.Haelt(name.size())) return std::nullopt;
  return name;
}

OvlLeseStatus OvlStringtabelleLesen(const std::string& hilfsdateiPfad, const std::string& hilfsdaten,
                                    const OvlBlockMap& common, OvlStringtabelle& tabelle) {
  tabelle = OvlStringtabelle{};
  const OvlBlockEintrag block = common.Block(0, 1);
  OvlLeseStatus status;
  status.Teil = OvlLeseTeil::Hilfsdatei;
  status.Datei = hilfsdateiPfad;
  if (block.Groesse == 0) {
    status.Ergebnis = OvlLeseErgebnis::LeereStringtabelle;
    return status;
  }
  if (std::uint64_t{block.Start} + block.Groesse > hilfsdaten.size()) {
    status.Ergebnis = OvlLeseErgebnis::Beschaedigt;
    status.Position = block.Start;
    return status;
  }
  const std::string_view hilfe(hilfsdaten);
  std::size_t ende = std::size_t{block.Start} + block.Groesse;
  // The last text runs on behind the block, up to its 0 byte or the end of the help file, but no further than a
  // name may be long: it holds a byte of its own in the block, so a run-on of that length makes it longer than a
  // name, which is all that is read from there.
  if (hilfe[ende - 1] != '\0') {
    const std::string_view lauf = hilfe.substr(ende, OvlStrukturnameHoechstlaenge);
    ende += std::min(lauf.find('\0'), lauf.size());
  }
  tabelle = OvlStringtabelle(block.Start, std::string(hilfe.substr(block.Start, ende - block.Start)), block.Groesse);
  status.Ergebnis = OvlLeseErgebnis::Erfolg;
  return status;
}

namespace {

OvlLeseStatus NamenLesen(OvlLeseDatei& datei, const OvlBlockEintrag& block, const OvlStringtabelle& tabelle,
                         OvlNamensliste& liste) {
  const std::uint32_t anzahl = block.Groesse / 12;
  if (anzahl == 0) return datei.Status(OvlLeseErgebnis::Erfolg);
  if (std::uint64_t{block.Start} + std::uint64_t{anzahl} * 12 > datei.Groesse() || !datei.Setzen(block.Start))
    return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, block.Start);
  for (std::uint32_t e = 0; e < anzahl; ++e) {
    const std::uint64_t eintrag = datei.Position();
    std::uint32_t name = 0, daten = 0, flag = 0;
    if (!datei.LeseU32(name) || !datei.LeseU32(daten) || !datei.LeseU32(flag))
      return datei.Status(OvlLeseErgebnis::Beschaedigt);
    const std::optional<std::string_view> text = tabelle.Name(name);
    if (!text) return StatusAn(datei, OvlLeseErgebnis::Beschaedigt, eintrag);
    liste.push_back({*text, daten});
  }
  return datei.Status(OvlLeseErgebnis::Erfolg);
}

}  // namespace

OvlLeseStatus OvlNamenslisteLesen(const std::string& hilfsdateiPfad, const std::string& hilfsdaten,
                                  const OvlBlockMap& common, const OvlBlockMap& unique, const OvlStringtabelle& tabelle,
                                  OvlNamensliste& liste) {
  liste = OvlNamensliste(tabelle);
  const OvlBlockEintrag c = common.Block(2, 1);
  const OvlBlockEintrag u = unique.Block(2, 1);
  OvlLeseStatus status;
  status.Teil = OvlLeseTeil::Hilfsdatei;
  status.Datei = hilfsdateiPfad;
  if (c.Groesse / 12 == 0 && u.Groesse / 12 == 0) return status;
  OvlLeseDatei datei;
  datei.ImSpeicherOeffnen(hilfsdateiPfad, hilfsdaten);
  for (const OvlBlockEintrag& block : {c, u}) {
    OvlLeseStatus teil = NamenLesen(datei, block, tabelle, liste);
    if (!teil.Ok()) {
      teil.Teil = OvlLeseTeil::Hilfsdatei;
      return teil;
    }
  }
  return status;
}

std::string OvlTag(std::string_view name) {
  return name.size() < 4 ? std::string() : std::string(name.substr(name.size() - 4));
}

std::string OvlHilfsdateiPfad(const std::string& tempOrdner) { return tempOrdner + "\\_TempOVLHelp.ovl"; }

// ---- The whole pair ----

namespace {

// The block pass with copy of a file that OvlPaardateiOeffnen measured already, so it is not measured again.
OvlLeseStatus BloeckeKopieren(OvlLeseDatei& datei, OvlLeseTeil teil, const OvlKopf& kopf, std::string& hilfsdaten,
                              const std::string& hilfsdateiPfad, std::uint32_t& adresse, OvlBlockMap& map) {
  std::uint32_t namen = 0;
  OvlLeseStatus status = Blockpass(datei, kopf, &hilfsdaten, PaarRegeln(teil, true), adresse, namen, map);
  status.Teil = teil;
  if (status.Ergebnis == OvlLeseErgebnis::HilfsdateiFehler) {
    status.Teil = OvlLeseTeil::Hilfsdatei;
    status.Datei = hilfsdateiPfad;
    status.Position = adresse;
  }
  datei.Schliessen();
  return status;
}

}  // namespace

OvlLeseStatus OvlPaardateiOeffnen(OvlLeseDatei& datei, const std::string& pfad, OvlLeseTeil teil,
                                  std::uint32_t grenze, std::span<const std::string> referenzen,
                                  std::uint32_t kopflisteHoechstens, OvlKopf& kopf, std::uint32_t& adresse,
                                  std::uint64_t& blockende, std::uint32_t* namen) {
  OvlLeseStatus status = OvlPaardateienBehalten::Oeffnen(datei, pfad)
                             ? OvlHeaderWalk(datei, grenze, kopf, referenzen, kopflisteHoechstens)
                             : datei.Status(OvlLeseErgebnis::NichtGeoeffnet);
  blockende = 0;
  if (status.Ok()) {
    const std::uint64_t ersterBlock = datei.Position();
    const std::uint32_t vorher = adresse;
    status = OvlBloeckeMessen(datei, teil, kopf, adresse, namen);
    if (status.Ok()) {
      // Every block is its size word and its bytes, back to back from the first block on.
      std::uint64_t groessenworte = 0;
      for (const std::uint32_t anzahl : kopf.Blockanzahl) groessenworte += 4 * std::uint64_t{anzahl};
      blockende = ersterBlock + groessenworte + (adresse - vorher);
    }
  }
  status.Teil = teil;
  return status;
}

OvlLeseStatus OvlPaarEinlesen(const std::string& commonPfad, const std::string& uniquePfad,
                              const std::string& hilfsdateiPfad, std::uint32_t grenze, OvlGelesenesPaar& paar,
                              std::span<const std::string> referenzen, std::uint32_t kopflisteHoechstens) {
  paar = OvlGelesenesPaar{};
  // Both files are checked before any block is copied: a pair whose blocks together pass the bound of a pair
  // address space is refused with nothing copied, at the size word of the block that passes it.
  // Neither file is kept before both have passed: the common file's blocks are not read when the unique file's
  // take the pair past its bound.
  OvlLeseDatei common, unique;
  std::uint32_t groesse = 0, eintraege = 0;
  std::uint64_t commonEnde = 0, uniqueEnde = 0;
  OvlLeseStatus status = OvlPaardateiOeffnen(common, commonPfad, OvlLeseTeil::Common, grenze, referenzen,
                                             kopflisteHoechstens, paar.CommonKopf, groesse, commonEnde, &eintraege);
  if (!status.Ok()) return status;
  status = OvlPaardateiOeffnen(unique, uniquePfad, OvlLeseTeil::Unique, grenze, referenzen, kopflisteHoechstens,
                               paar.UniqueKopf, groesse, uniqueEnde, &eintraege);
  if (!status.Ok()) return status;
  OvlPaardateienBehalten::Gemessen(common, commonEnde, groesse);
  OvlPaardateienBehalten::Gemessen(unique, uniqueEnde, groesse);

  if (!HilfsdatenReservieren(paar.Hilfsdaten, groesse)) {
    OvlLeseStatus fehler;
    fehler.Ergebnis = OvlLeseErgebnis::HilfsdateiFehler;
    fehler.Teil = OvlLeseTeil::Hilfsdatei;
    fehler.Datei = hilfsdateiPfad;
    return fehler;
  }
  std::uint32_t adresse = 0;
  status = BloeckeKopieren(common, OvlLeseTeil::Common, paar.CommonKopf, paar.Hilfsdaten, hilfsdateiPfad, adresse,
                           paar.Common);
  if (!status.Ok()) return status;
  status = BloeckeKopieren(unique, OvlLeseTeil::Unique, paar.UniqueKopf, paar.Hilfsdaten, hilfsdateiPfad, adresse,
                           paar.Unique);
  if (!status.Ok()) return status;
  paar.Hilfsdateigroesse = adresse;

  status = OvlStringtabelleLesen(hilfsdateiPfad, paar.Hilfsdaten, paar.Common, paar.Stringtabelle);
  const bool leer = status.Ergebnis == OvlLeseErgebnis::LeereStringtabelle;
  if (!status.Ok() && !leer) return status;
  OvlLeseStatus namen = OvlNamenslisteLesen(hilfsdateiPfad, paar.Hilfsdaten, paar.Common, paar.Unique,
                                            paar.Stringtabelle, paar.Namensliste);
  if (!namen.Ok()) return namen;
  return status;
}

namespace {
thread_local OvlPaardateienBehalten* aktiveBehalten = nullptr;
}  // namespace

OvlPaardateienBehalten::OvlPaardateienBehalten(std::uint64_t budget) : budget_(budget), vorher_(aktiveBehalten) {
  aktiveBehalten = this;
}

OvlPaardateienBehalten::~OvlPaardateienBehalten() { aktiveBehalten = vorher_; }

bool OvlPaardateienBehalten::Oeffnen(OvlLeseDatei& datei, const std::string& pfad) {
  if (const OvlPaardateienBehalten* b = aktiveBehalten; b != nullptr) {
    if (const auto it = b->dateien_.find(pfad); it != b->dateien_.end()) {
      datei.ImSpeicherOeffnen(pfad, it->second);
      return true;
    }
  }
  return datei.StueckweiseOeffnen(pfad);
}

void OvlPaardateienBehalten::Gemessen(OvlLeseDatei& datei, std::uint64_t ende, std::uint64_t kopie) {
  OvlPaardateienBehalten* b = aktiveBehalten;
  if (b == nullptr || b->dateien_.contains(datei.Pfad())) return;
  // The copy of the blocks is held beside what is kept, so both together stay within the budget.
  const std::uint64_t frei = b->budget_ - b->belegt_;
  if (ende > frei || kopie > frei - ende) return;
  std::string bytes;
  if (!datei.AnfangLesen(ende, bytes)) return;  // not kept: the next pass reads it again
  const std::string pfad = datei.Pfad();
  const std::uint64_t position = datei.Position();
  b->belegt_ += ende;
  const std::string& behalten = b->dateien_.emplace(pfad, std::move(bytes)).first->second;
  datei.ImSpeicherOeffnen(pfad, behalten);
  datei.Setzen(position);
}

bool OvlLesefehlerMelden(plattform::Ui& ui, std::int32_t spracheEnglisch, const OvlLeseStatus& status) {
  switch (status.Ergebnis) {
    case OvlLeseErgebnis::Beschaedigt:
      OvlMeldungZeigen(ui, spracheEnglisch, 939,
                       {{"<Datei>", status.Datei}, {"<Position>", std::to_string(status.Position)}});
      return true;
    case OvlLeseErgebnis::KopflisteUeberGrenze:
      // The numbers first, so that no marker is looked for inside the file's name.
      OvlMeldungZeigen(ui, spracheEnglisch, 939,
                       {{"<Grenze>", std::to_string(status.Grenze)},
                        {"<Position>", std::to_string(status.Position)},
                        {"<Datei>", status.Datei}},
                       /*stelle=*/1);
      return true;
    case OvlLeseErgebnis::HilfsdateiFehler:
      OvlMeldungZeigen(ui, spracheEnglisch, 937, {{"<Datei>", status.Datei}});
      return true;
    default:
      return false;
  }
}

}  // namespace ovl
