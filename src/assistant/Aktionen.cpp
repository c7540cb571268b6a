// The tool bar's actions: new ride, open, save, build and close, and the donation link.
#include <optional>
#include <string>

#include "assistant/GUIfuerBahnen.h"
#include "assistant/Meldungen.h"
#include "ovl/BahnOVLsErstellen.h"
#include "shell/Datendatei.h"
#include "shell/DatendateiMeldungen.h"

namespace assistant {

void TForm4::Meldung(const char* deutsch, const char* englisch) {
  form1_.ui().Nachricht(form1_.Daten.Optionen.SpracheEnglisch == 1 ? englisch : deutsch);
}

void TForm4::ToolButton1Click() { BahnNeustart(); }

void TForm4::ToolButton2Click() {
  if (form1_.QBVBahnDatenLesenAuslagerung() != 1) return;
  VerborgeneWerteUebertragen(bahn_, verborgen_);
  BahnReset();
  if (AddOnEinstellungen()) {
    chkAddOn.SetChecked(true);
    form1_.ui().Hinweis(AddOnText, AddOnTitel);
  } else {
    chkAddOn.SetChecked(false);
  }
  Fuellen();
}

// A typed name must pass the coaster reader's name rule (A-Z, a-z, 0-9), or the file or folder could not be
// read back, or would land outside its folder; a refused name is shown with the reader's message and asked
// again.
bool TForm4::NamenErfragen(const std::string& titel, const std::string& frage, std::string vorgabe,
                           std::string& name, bool ordnername) {
  const std::int32_t sprache = form1_.Daten.Optionen.SpracheEnglisch;
  for (;;) {
    const std::optional<std::string> eingabe = form1_.ui().Eingabe(titel, frage, vorgabe);
    if (!eingabe) return false;
    std::optional<std::string> abgelehnt;
    if (ordnername) {
      name = eingabe->compare(0, 4, "QBV_") == 0 ? *eingabe : "QBV_" + *eingabe;
      abgelehnt = ovl::BahnInternNameAbgelehnt(name);
    } else {
      name = *eingabe;
      if (!shell::NamensteilZulaessig(name)) abgelehnt = name;
    }
    if (!abgelehnt) return true;
    form1_.ui().Nachricht(shell::Meldung935Text(*abgelehnt, sprache));
    vorgabe = *eingabe;
  }
}

void TForm4::ToolButton3Click() {
  if (ErrorAnalyse()) return;
  try {
    if (!SetOvlInformation()) return;
  } catch (const plattform::Konvertierungsfehler& fehler) {
    form1_.ui().Nachricht(fehler.what());
    return;
  }
  std::string name;
  if (!NamenErfragen("Bahnname", "Tragen Sie hier den Namen ihrer Bahn ein:", "MeinEigenerQBV", name, false)) return;
  bahn_.BahnInternName = "    " + name;
  form1_.QBVBahnDatenSchreibenAuslagerung();
}

void TForm4::ToolButton4Click() {
  if (ErrorAnalyse() || !ListenPassen()) return;
  form1_.Daten.Optionen.BahnDatenOrdner = form1_.Daten.Optionen.StartVerzeichnis + "\\";
  std::string name;
  if (!NamenErfragen("Ordnername", "Geben Sie Bitte einen Namen für den Ordnernamen an:", "QBV_MeinEigenerQBV", name,
                     true)) {
    return;
  }
  bahn_.BahnInternName = name;
  try {
    if (!SetOvlInformation()) return;
  } catch (const plattform::Konvertierungsfehler& fehler) {
    Meldung((std::string(MeldungErstellenAbgebrochen.deutsch) + fehler.what()).c_str(),
            (std::string(MeldungErstellenAbgebrochen.englisch) + fehler.what()).c_str());
    return;
  }
  // Only a ride that was built can be installed.
  if (form1_.BahnOVLsErstellenAuslagerung() != 1) return;
  if (form1_.ui().OkAbbrechen("Installieren?", "Möchten Sie die Bahn in RCT3 installieren?") &&
      form1_.Form3 != nullptr) {
    form1_.ui().ModalZeigen(*form1_.Form3);
  }
}

void TForm4::ToolButton8Click() {
  BahnNeustart();
  ModalResult = 1;
}

void TForm4::FormClose() {
  BahnNeustart();
  ModalResult = 1;
}

void TForm4::Label1Click() {
  if (!Spendenadresse.empty()) form1_.ui().WebseiteOeffnen(Spendenadresse);
}

}  // namespace assistant
