// The input guards: the key filter of the number boxes and the completeness check before save and build.
#include "assistant/GUIfuerBahnen.h"
#include "assistant/Meldungen.h"

namespace assistant {

// Filters one key press for a number box by rewriting taste in place: anything but a digit, minus,
// backspace or the separator from zahlen_ is cleared to '\0' and false returned; the other paths
// return true even when they clear the key.
bool TForm4::CheckInput(plattform::Edit& box, char& taste) {
  const char trenner = zahlen_.Dezimaltrenner;
  const bool ziffer = taste >= '0' && taste <= '9';
  if (!ziffer && taste != '-' && taste != '\b' && taste != trenner) {
    taste = '\0';
    return false;
  }
  const bool minusVorn = !box.Text.empty() && box.Text.front() == '-';
  // A minus is allowed only once and is put in front by moving the caret to 0; with text already
  // starting with '-', the key is dropped.
  if (taste == '-') {
    if (minusVorn) {
      taste = '\0';
    } else {
      box.SelStart = 0;
      box.SelLength = 0;
    }
  } else if (taste == trenner) {
    // The separator is refused at position 0, when the text already has one, or right after a
    // leading minus; with text "-5" and the caret at 1, it is dropped.
    if (box.SelStart == 0 || box.Text.find(trenner) != std::string::npos || (minusVorn && box.SelStart == 1)) {
      taste = '\0';
    }
  }
  return true;
}

// Returns true after showing FehlerText when a required field is empty or unchosen, false when all
// is complete; Eingabefehler is reset to false on both paths.
bool TForm4::ErrorAnalyse() {
  Eingabefehler = false;
  const auto leer = [](const plattform::Edit& box) { return box.Text.empty(); };
  if (leer(txtBahnName) || leer(txtBahnBeschreibung)) Eingabefehler = true;
  if (lstKategorie.ItemIndex < 0) Eingabefehler = true;
  if (lstSelWagen.Items.empty()) Eingabefehler = true;
  if (lstStreckentypen.Ausgewaehlt() == nullptr) Eingabefehler = true;
  if (lstSelSektionen.Items.empty()) Eingabefehler = true;
  if (leer(txtMinRunden) || leer(txtMaxRunden) || leer(txtZugAnzahl)) Eingabefehler = true;
  if (lstStationstyp.SelCount() == 0) Eingabefehler = true;
  bool startart = false, preset = false;
  for (int i = 0; i < static_cast<int>(lstBahnStartArt.Items.size()); ++i) startart = startart || lstBahnStartArt.Checked(i);
  for (int i = 0; i < static_cast<int>(lstPreStart.Items.size()); ++i) preset = preset || lstPreStart.Checked(i);
  // At least one start mode and one preset must be checked.
  if (!startart || !preset) Eingabefehler = true;
  // Only emptiness is checked here, not whether the text is a number.
  for (const plattform::Edit* box :
       {&txtBauKostenHoehe, &txtMaxBauHoehe, &txtLichtraumProfilhoehe, &txtRollGeschwindigkeitStation,
        &txtMinStartgeschwindigkeit, &txtMaxStartgeschwindigkeit, &txtStdGeschwindigkeit,
        &txtMinLiftkettenGeschwindigkeit, &txtMaxLiftkettenGeschwindigkeit, &txtStdLiftkettenGeschwindigkeit,
        &txtMinKonstanteGeschwindigkeit, &txtMaxKonstanteGeschwindigkeit, &txtStdKonstanteGeschwindigkeit,
        &txtKonstWasserGeschwindigkeit, &txtWasserBeschleunigung, &txtWasserBremsFaktor, &txtKostenVorschau,
        &txtKostenBasis, &txtKostenProZug, &txtKostenProWagen, &txtKostenProStation, &txtZuverlaessigkeit,
        &txtAttraktionsAttraktivitaet, &txtBergAufAbEinfluss}) {
    if (leer(*box)) Eingabefehler = true;
  }
  if (!Eingabefehler) return false;
  form1_.ui().Hinweis(FehlerText, FehlerTitel);
  Eingabefehler = false;
  return true;
}

}  // namespace assistant
