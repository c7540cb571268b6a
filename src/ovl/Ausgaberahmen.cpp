#include "ovl/Ausgaberahmen.h"

#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlLeser.h"
#include "ovl/OvlMeldungen.h"
#include "ovl/OvlPaar.h"
#include "platform/Dateien.h"

namespace ovl {

bool UeberschreibenErlaubt(shell::TForm1& form, bool vorhanden, const char* frageDeutsch) {
  const shell::Programmoptionen& opt = form.Optionen();
  if (opt.Ueberschreiben != 0 || !vorhanden) return true;
  if (opt.SpracheEnglisch == 1) return form.ui().JaNein("File already exists. Overwrite?", "Warning");
  return form.ui().JaNein(frageDeutsch, "Warnung");
}

bool AusgabeordnerBereit(shell::TForm1& form, const std::string& datenOrdner, const std::string& name,
                         const std::vector<std::string>& dateien, const char* frageDeutsch,
                         const std::function<void()>& ordnerMeldung, const std::function<void()>& verknuepfungMeldung) {
  const std::string ordner = datenOrdner + name;
  // Checked before anything is made: a link would lead the whole build elsewhere, and a file or the like at the
  // name is a folder that cannot be made.
  if (!plattform::OrdnerDarunterEcht(datenOrdner, name)) {
    if (plattform::IstVerknuepfung(ordner))
      verknuepfungMeldung();
    else
      ordnerMeldung();
    return false;
  }
  if (plattform::OrdnerAnlegen(ordner) == plattform::ERROR_SUCCESS) return true;
  // A folder that neither exists nor can be made would only fail later, when the output is written.
  if (!plattform::OrdnerExistiert(ordner)) {
    ordnerMeldung();
    return false;
  }
  bool vorhanden = false;
  for (const std::string& datei : dateien) vorhanden = vorhanden || plattform::DateiExistiert(datei);
  return UeberschreibenErlaubt(form, vorhanden, frageDeutsch);
}

bool TexturdateienKopieren(plattform::Ui& ui, std::int32_t spracheEnglisch, const std::string& datenOrdner,
                           const std::string& ausgabeordner, std::initializer_list<const char*> dateien) {
  for (const char* datei : dateien) {
    const std::string quelle = datenOrdner + datei;
    if (!plattform::EintragExistiert(quelle)) continue;
    const std::string ziel = ausgabeordner + "\\" + datei;
    if (plattform::DateiKopieren(quelle, ziel, true) != plattform::ERROR_SUCCESS) {
      OvlMeldungZeigen(ui, spracheEnglisch, 938, {{"<Datei>", ziel}});
      return false;
    }
  }
  return true;
}

namespace {

void DateienLoeschen(const std::string& tempOrdner, bool hilfsdatei, bool icondatei) {
  if (hilfsdatei) plattform::DateiLoeschen(OvlHilfsdateiPfad(tempOrdner));
  for (int k = 1; k <= OvlSlotAnzahl; ++k) plattform::DateiLoeschen(OvlSlotDateiPfad(tempOrdner, k));
  if (icondatei) plattform::DateiLoeschen(IconExtradatenPfad(tempOrdner));
}

}  // namespace

void ArbeitsdateienLoeschen(const std::string& tempOrdner, bool hilfsdatei, bool icondatei) {
  DateienLoeschen(tempOrdner, hilfsdatei, icondatei);
  plattform::OrdnerEntfernen(tempOrdner);
}

Arbeitsdateiwache::~Arbeitsdateiwache() {
  ArbeitsbereichSchliessen(ws_);
  // Nothing may leave a destructor; a clean-up that cannot run (no memory left for a path) leaves the files.
  try {
    DateienLoeschen(tempOrdner_, true, true);
  } catch (...) {
  }
}

}  // namespace ovl
