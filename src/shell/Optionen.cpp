/*
 * Reads and writes the options file and runs the options window. The reader opens the file in the
 * start folder, rejects it by size and cuts out up to six quoted values. It checks them in a fixed
 * order (language, game folder, AddOns, Ueberschreiben, HiddenSettings, AlphanumSort), showing a
 * message and setting the first-start flag for each faulty value while still reading the rest. A
 * missing file shows the welcome text and looks the game folder up in the registry. The window
 * loads its controls from the options, and OK writes a fresh file in the same order, then ends the
 * first-start state through the main window.
 */
#include "shell/Optionen.h"

#include "platform/Dateien.h"
#include "platform/Registry.h"

namespace shell {

// One entry per error constant. The registry entry has no English text, so it shows in German in
// both languages.
const std::array<Meldungstext, 6> OptionenMeldungen = {{
    {FehlerHiddenSettings,
     "Fehler 088! Haha, netter Versuch an die Hidden Settings zu kommen...! Automatische Umschaltung auf 0.\r\n"
     "Bitte Optionsbildschirm aufrufen, um eine fehlerfreie Optionsdatei zu erstellen.",
     "Error 088! Haha, nice try to access the hidden settings...! Automatical reset to 0.\r\n"
     "Please call up the options screen in order to create an options file without errors."},
    {FehlerOptionsdateiInhalt,
     "Fehler 221! Dateiinhalt von Velmontaris_Options.txt ist falsch.\r\n"
     "Bitte Optionsbildschirm aufrufen, um eine fehlerfreie Optionsdatei neu zu erstellen.",
     "Error 221! File content of Velmontaris_Options.txt is wrong.\r\n"
     "Please call up the options screen in order to create a new file without errors."},
    {FehlerOptionsdateiSchreiben,
     "Fehler 222! Velmontaris_Options.txt konnte nicht geschrieben werden.\r\n"
     "Bitte prüfen, ob der Ordner von Velmontaris beschreibbar ist, und die Optionen erneut mit OK bestätigen.",
     "Error 222! Velmontaris_Options.txt cannot be written.\r\n"
     "Please check that the folder of Velmontaris is writable and confirm the options again with OK."},
    {FehlerSpielordnerZuLang,
     "Fehler 223! Der RCT3.exe-Programmpfad ist zu lang; er darf höchstens 415 Zeichen haben.\r\n"
     "Bitte einen kürzeren Pfad eingeben.",
     "Error 223! The RCT3.exe-application path is too long; it may have at most 415 characters.\r\n"
     "Please enter a shorter path."},
    {FehlerSpielordnerHochkomma,
     "Fehler 224! Der RCT3.exe-Programmpfad darf kein Hochkomma (') enthalten, da die Optionsdatei ihre Werte "
     "damit einschließt.\r\n"
     "Bitte den Ordner umbenennen oder einen anderen Pfad eingeben.",
     "Error 224! The RCT3.exe-application path must not contain a single quote ('), since the options file encloses "
     "its values in single quotes.\r\n"
     "Please rename the folder or enter another path."},
    {FehlerRegistry,
     "Fehler 231! Automatisches Lesen des RCT3.exe-Programmpfads aus Registry nicht erfolgreich.\r\n"
     "Es wird der standard RCT3.exe-Programmpfad verwendet; bitte gegebenenfalls in den Optionen per Hand ändern.",
     nullptr},
}};

// Shown only when the options file is missing. At that point no language is known yet, so the text
// is German.
const char* const WillkommenText =
    "Willkommen bei Velmontaris!\r\n"
    "Dieses Tool dient zur Erstellung von QuobvanMirtelzoxes für das Spiel\r\n"
    "RollercoasterTycoon3 von Atari/Frontier. Bitte zunächst den Optionsbildschirm\r\n"
    "aufrufen, um für die Benutzung wichtige Daten festzulegen. Zur Bedienung\r\n"
    "von Velmontaris bitte das Tutorial lesen.\r\n"
    "\r\n"
    "Hinweis:\r\n"
    "Es wird keine Verantwortung für vom Programm verursachte Schäden über-\r\n"
    "nommen. Die Benutzung erfolgt auf eigenes Risiko. Das Erstellen einer Sicher-\r\n"
    "heitskopie der RCT3-Daten wird empfohlen, auch wenn bisher keine Probleme\r\n"
    " bekannt sind, bei denen RCT3-Daten beschädigt wurden.";

namespace {

const char* const SprachhinweisDeutsch =
    "Bitte Velmontaris neustarten, um die Umschaltung der Sprache wirksam zu machen.";
const char* const SprachhinweisEnglisch = "Please restart Velmontaris for the change of language to take effect.";

const char* const VersprechenTitelDeutsch = "Wichtiges Versprechen";
const char* const VersprechenTitelEnglisch = "Important Promise";
const char* const VersprechenDeutsch =
    "Alle Downloads von QBV-Bahnen, die für RCT3 MIT ADDONS gemacht sind, müssen ein README mit folgendem Text "
    "beinhalten:\r\n\r\n"
    "'Diese QBV-Bahn funktioniert nur in RCT3 MIT BEIDEN ADDONS Soaked/Wild! Die Installation ohne AddOns führt zum "
    "Absturz von RCT3.\r\n"
    "This QBV-Ride requires RCT3 WITH BOTH ADDONS Soaked/Wild! The installation without AddOns will cause RCT3 to "
    "crash.'\r\n\r\n"
    "Versprechen Sie, dass Sie ein solches README zu Ihren downloadbaren QBV-Bahnen erstellen?";
const char* const VersprechenEnglisch =
    "All downloads of QBV-Rides, which are made for RCT3 WITH ADDONS, have to include a README with the following "
    "text:\r\n\r\n"
    "'This QBV-Ride requires RCT3 WITH BOTH ADDONS Soaked/Wild! The installation without AddOns will cause RCT3 to "
    "crash.\r\n"
    "Diese QBV-Bahn funktioniert nur in RCT3 MIT BEIDEN ADDONS Soaked/Wild! Die Installation ohne AddOns führt zum "
    "Absturz von RCT3.'\r\n\r\n"
    "Do you promise to write such a README for your downloadable QBV-Rides?";

// The keys that may name the game folder, in the order they are asked.
const char* const SpielordnerSchluessel[3] = {
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{907B4640-266B-4A21-92FB-CD1A86CD0F63}",
    "SOFTWARE\\Atari\\RCT3",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RollerCoaster Tycoon 3_is1",
};

void Meldung(TForm1& form1, int nummer, std::int32_t spracheEnglisch) {
  // Every message of this file comes from OptionenMeldungen.
  MeldungZeigen(form1.ui(), OptionenMeldungen, nummer, spracheEnglisch);
}

// A value that is either `aus` (0) or `an` (1); anything else is faulty: Error 221 in the language set so far,
// the option 0 and the first-start state.
std::int32_t SchalterLesen(TForm1& form1, const std::string& wert, const char* aus, const char* an) {
  Programmoptionen& optionen = form1.Optionen();
  // Only exact text matches count: "AddOns 1" gives 1, while "AddOns 2" or an empty value give the
  // error.
  if (wert == aus) return 0;
  if (wert == an) return 1;
  // The message uses the language already read from the first value, which is why the language is
  // read before the switches.
  Meldung(form1, FehlerOptionsdateiInhalt, optionen.SpracheEnglisch);
  optionen.OptionenFehlerhaft = 1;
  return 0;
}

}  // namespace

std::string OptionsDateiPfad(const Programmoptionen& optionen) {
  // StartVerzeichnis must already be set; an empty one gives a path starting with a single
  // backslash.
  return optionen.StartVerzeichnis + "\\" + OptionsDateiname;
}

std::optional<std::string> Spielordnersuche() {
  // The keys are asked in order, and the first one with a non-empty InstallLocation wins. If none
  // has one, the result is nullopt.
  for (const char* schluessel : SpielordnerSchluessel) {
    // A key without the value, or with an empty one, names no folder; the next key may.
    std::optional<std::string> ordner = plattform::RegistryHKLMLesen(schluessel, "InstallLocation");
    if (ordner && !ordner->empty()) return ordner;
  }
  return std::nullopt;
}

std::string Pfadnormalisierung(std::string pfad) {
  // For example, "C:/Spiele/X/" becomes "C:\Spiele\X". Only one trailing separator is removed, and
  // an empty path stays empty.
  for (char& zeichen : pfad) {
    if (zeichen == '/') zeichen = '\\';
  }
  if (!pfad.empty() && pfad.back() == '\\') pfad.pop_back();
  return pfad;
}

std::array<std::string, 6> Optionswerte(const std::string& inhalt) {
  // The values are the texts between pairs of single quotes, in order; text outside the quotes,
  // such as line breaks, is skipped. Fewer than six pairs leave the rest empty. For example,
  // "'Deutsch'\r\n'C:\X'" gives Deutsch, C:\X and four empty strings.
  std::array<std::string, 6> werte;
  std::size_t position = 0;
  for (std::string& wert : werte) {
    // Each search starts after the previous closing quote, so the values are read strictly in
    // sequence.
    const std::size_t auf = inhalt.find('\'', position);
    if (auf == std::string::npos) break;
    const std::size_t zu = inhalt.find('\'', auf + 1);
    if (zu == std::string::npos) {
      // An unclosed value runs to the end of the file; nothing follows it.
      wert = inhalt.substr(auf + 1);
      break;
    }
    // For "'Deutsch'" the quotes are at 0 and 8, so substr(1, 7) is "Deutsch", and the next search
    // starts at 9.
    wert = inhalt.substr(auf + 1, zu - auf - 1);
    position = zu + 1;
  }
  return werte;
}

namespace {

// The options file as the reader finds it. The size decides before anything is read, so a stray large file is
// never loaded.
struct Optionsdatei {
  bool offen = false;           // false: the file cannot be opened (it is missing)
  bool groesseGueltig = false;  // false: faulty as a whole, nothing read
  std::string inhalt;
};

Optionsdatei OptionsdateiLesen(const std::string& pfad) {
  // A file that cannot be opened leaves both flags false and the content empty.
  Optionsdatei ergebnis;
  plattform::BinaerDatei datei;
  ergebnis.offen = datei.Oeffnen(pfad, plattform::BinaerDatei::Modus::Lesen);
  if (!ergebnis.offen) return ergebnis;
  const std::uint64_t groesse = datei.Groesse();
  // The size is checked before any byte is read, so a file outside the range leaves inhalt empty.
  ergebnis.groesseGueltig = groesse >= OptionsDateiMindestgroesse && groesse <= OptionsDateiHoechstgroesse;
  if (!ergebnis.groesseGueltig) return ergebnis;
  ergebnis.inhalt.resize(static_cast<std::size_t>(groesse));
  // The text shrinks to the number of bytes actually read, so a short read gives a shorter text
  // rather than trailing zero bytes.
  ergebnis.inhalt.resize(datei.Lesen(ergebnis.inhalt.data(), ergebnis.inhalt.size()));
  return ergebnis;
}

}  // namespace

std::int32_t OptionsdateiSprache(const std::string& startVerzeichnis) {
  // A throwaway record serves only to build the path. No messages appear and no state changes.
  Programmoptionen optionen;
  optionen.StartVerzeichnis = startVerzeichnis;
  const Optionsdatei datei = OptionsdateiLesen(OptionsDateiPfad(optionen));
  // Any fault (missing file, wrong size or an unknown first value) gives 0, which is German.
  return datei.groesseGueltig && Optionswerte(datei.inhalt)[0] == "English" ? 1 : 0;
}

void OptionenEinlesen(TForm1& form1) {
  Programmoptionen& optionen = form1.Optionen();
  const Optionsdatei datei = OptionsdateiLesen(OptionsDateiPfad(optionen));

  // A missing file is the first start: welcome text, registry look-up and the first-start flag.
  // None of the other values are read.
  if (!datei.offen) {
    form1.ui().Nachricht(WillkommenText);
    optionen.SpracheEnglisch = 0;
    if (std::optional<std::string> ordner = Spielordnersuche()) {
      optionen.RCT3Pfad = *ordner;
    } else {
      // The message is in German, since the language was just set to 0.
      Meldung(form1, FehlerRegistry, optionen.SpracheEnglisch);
      optionen.RCT3Pfad = StandardSpielordner;
    }
    optionen.OptionenFehlerhaft = 1;
    return;
  }

  // A file of the wrong size resets every option and shows Error 221 in German, since the language
  // was never read.
  if (!datei.groesseGueltig) {
    Meldung(form1, FehlerOptionsdateiInhalt, 0);
    optionen.SpracheEnglisch = 0;
    optionen.AddOns = 0;
    optionen.Ueberschreiben = 0;
    optionen.HiddenSettings = 0;
    optionen.AlphanumSort = 0;
    optionen.RCT3Pfad = StandardSpielordner;
    optionen.OptionenFehlerhaft = 1;
    return;
  }

  const std::array<std::string, 6> werte = Optionswerte(datei.inhalt);

  // The language must match exactly; "english" or an empty value is faulty.
  if (werte[0] == "Deutsch") {
    optionen.SpracheEnglisch = 0;
  } else if (werte[0] == "English") {
    optionen.SpracheEnglisch = 1;
    // At once, so the window and the messages about the later values are English.
    form1.EnglischeBeschriftungen();
  } else {
    // The language falls back to German, but the other values are still read and checked.
    Meldung(form1, FehlerOptionsdateiInhalt, 0);
    optionen.SpracheEnglisch = 0;
    optionen.OptionenFehlerhaft = 1;
  }

  if (werte[1].empty()) {
    Meldung(form1, FehlerOptionsdateiInhalt, optionen.SpracheEnglisch);
    optionen.RCT3Pfad = StandardSpielordner;
    optionen.OptionenFehlerhaft = 1;
  } else {
    // The path is normalised so one written with "/" or a trailing separator reads back the way
    // the writer stores it.
    optionen.RCT3Pfad = Pfadnormalisierung(werte[1]);
  }

  optionen.AddOns = SchalterLesen(form1, werte[2], "AddOns 0", "AddOns 1");
  optionen.Ueberschreiben = SchalterLesen(form1, werte[3], "Ueberschreiben 0", "Ueberschreiben 1");

  // HiddenSettings always ends at 0. A value of 1 brings Error 088 instead of turning the setting
  // on.
  optionen.HiddenSettings = 0;
  if (werte[4] == "HiddenSettings 1") {
    Meldung(form1, FehlerHiddenSettings, optionen.SpracheEnglisch);
    optionen.OptionenFehlerhaft = 1;
  } else if (werte[4] != "HiddenSettings 0") {
    Meldung(form1, FehlerOptionsdateiInhalt, optionen.SpracheEnglisch);
    optionen.OptionenFehlerhaft = 1;
  }

  // The sort value is taken as off when it is anything but on, and never makes the file faulty.
  optionen.AlphanumSort = werte[5] == "AlphanumSort 1" ? 1 : 0;
}

// ---- The options window ----

TForm2::TForm2(TForm1& form1) : Form("Form2"), form1_(form1) {
  // Captions are switched before the controls are loaded, and the controls are loaded from the
  // options read by the main window's constructor.
  Entwurf();
  if (form1_.Optionen().SpracheEnglisch == 1) EnglischeBeschriftungen();
  FormCreate();
}

void TForm2::Entwurf() {
  Caption = "Optionen";
  ClientWidth = 329;
  ClientHeight = 312;
  FontName = "Arial Narrow";

  Anlegen(SpracheGroupBox, nullptr, 8, 8, 153, 73, " Sprache ");
  Anlegen(DeutschRadioButton, &SpracheGroupBox, 12, 20, 133, 17, "Deutsch");
  Anlegen(EnglischRadioButton, &SpracheGroupBox, 12, 44, 133, 17, "Englisch");
  Anlegen(AddOnGroupBox, nullptr, 168, 8, 153, 73, " AddOns ");
  Anlegen(ohneAddOnsRadioButton, &AddOnGroupBox, 12, 20, 133, 17, "RCT3 ohne AddOns");
  Anlegen(mitAddOnsRadioButton, &AddOnGroupBox, 12, 44, 133, 17, "RCT3 mit AddOns");
  Anlegen(RCT3PfadGroupBox, nullptr, 8, 88, 313, 53, " RCT3.exe-Programmpfad ");
  Anlegen(RCT3PfadEdit, &RCT3PfadGroupBox, 12, 20, 289, 21, "");
  Anlegen(ZusatzoptionenGroupBox, nullptr, 8, 148, 313, 113, " Zusatzoptionen ");
  Anlegen(UeberschreibenCheckBox, &ZusatzoptionenGroupBox, 12, 22, 289, 17, "Überschreiben ohne Warnung");
  Anlegen(HiddenSettingsCheckBox, &ZusatzoptionenGroupBox, 12, 50, 289, 17, "Anzeigen der Hidden Settings");
  Anlegen(AlphanumSortCheckBox, &ZusatzoptionenGroupBox, 12, 78, 289, 17, "TrackSections alphanumerisch sortieren");
  Anlegen(OkayButton, nullptr, 72, 272, 81, 27, "OK");
  Anlegen(CancelButton, nullptr, 176, 272, 81, 27, "Cancel");
  // This runs after every radio button exists, because the grouping works on the created controls.
  RadioGruppenBilden();

  // These are design defaults; SteuerelementeLaden overwrites them from the options.
  DeutschRadioButton.SetChecked(true);
  ohneAddOnsRadioButton.SetChecked(true);
  // Disabled in the design, so the user can never tick it. The writer also always stores 0.
  HiddenSettingsCheckBox.Enabled = false;

  OkayButton.OnClick = [this] { OkayButtonClick(); };
  CancelButton.OnClick = [this] { CancelButtonClick(); };
}

void TForm2::EnglischeBeschriftungen() {
  Caption = "Options";
  SpracheGroupBox.Caption = " Language ";
  DeutschRadioButton.Caption = "German";
  EnglischRadioButton.Caption = "English";
  AddOnGroupBox.Caption = " AddOns ";
  ohneAddOnsRadioButton.Caption = "RCT3 without AddOns";
  mitAddOnsRadioButton.Caption = "RCT3 with AddOns";
  RCT3PfadGroupBox.Caption = " RCT3.exe-application path ";
  ZusatzoptionenGroupBox.Caption = " Additional options ";
  UeberschreibenCheckBox.Caption = "Overwrite without prompting";
  HiddenSettingsCheckBox.Caption = "Show hidden settings";
  AlphanumSortCheckBox.Caption = "Alphanumeric sort of TrackSections";
  OkayButton.Caption = "OK";
  CancelButton.Caption = "Cancel";
}

void TForm2::SteuerelementeLaden() {
  // Copies the stored options into the controls; any value other than 1 shows as German or off.
  const Programmoptionen& optionen = form1_.Optionen();
  if (optionen.SpracheEnglisch == 1) {
    EnglischRadioButton.SetChecked(true);
  } else {
    DeutschRadioButton.SetChecked(true);
  }
  RCT3PfadEdit.SetText(optionen.RCT3Pfad);
  if (optionen.AddOns == 1) {
    mitAddOnsRadioButton.SetChecked(true);
  } else {
    ohneAddOnsRadioButton.SetChecked(true);
  }
  UeberschreibenCheckBox.SetChecked(optionen.Ueberschreiben == 1);
  HiddenSettingsCheckBox.SetChecked(optionen.HiddenSettings == 1);
  AlphanumSortCheckBox.SetChecked(optionen.AlphanumSort == 1);
}

void TForm2::FormCreate() { SteuerelementeLaden(); }

// Closing reloads the stored options, so edits that were not written are gone the next time the
// window opens.
void TForm2::FormClose() { SteuerelementeLaden(); }

void TForm2::CancelButtonClick() {
  SteuerelementeLaden();
  // Cancel leaves the options untouched and only resets the controls.
  ModalResult = mrCancel;
}

void TForm2::OkayButtonClick() {
  // A refused or failed write keeps the window open and the first-start state as it was.
  if (Optionstxtschreiben() == 1) ModalResult = mrOk;
}

std::int32_t TForm2::Optionstxtschreiben() {
  // Builds the file text in the order the reader expects and stores each option in memory as it
  // goes. Returns 1 only when the file was written.
  Programmoptionen& optionen = form1_.Optionen();
  plattform::Ui& ui = form1_.ui();
  // Messages about the folder use the chosen language, because the stored one may be about to
  // change.
  const std::int32_t gewaehlteSprache = DeutschRadioButton.Checked() ? 0 : 1;

  // The game folder comes first: a folder the reader could not take back is refused before any option changes.
  // The edit box shows the folder in question, also one the registry look-up filled in.
  std::string ordner = RCT3PfadEdit.Text;
  // An empty edit box is filled from the registry, or failing that the default folder.
  if (ordner.empty()) ordner = Spielordnersuche().value_or(StandardSpielordner);
  ordner = Pfadnormalisierung(ordner);
  RCT3PfadEdit.SetText(ordner);
  // The file must stay within the size the reader accepts. A longer folder would give a file that
  // is rejected as a whole at the next start.
  if (OptionsDateiFesterAnteil + ordner.size() > OptionsDateiHoechstgroesse) {
    Meldung(form1_, FehlerSpielordnerZuLang, gewaehlteSprache);
    return 0;
  }
  // The reader takes a single quote for the end of the value, so the lines after it would read shifted.
  if (ordner.find('\'') != std::string::npos) {
    Meldung(form1_, FehlerSpielordnerHochkomma, gewaehlteSprache);
    return 0;
  }

  std::string text;
  if (gewaehlteSprache == 0) {
    text = "'Deutsch'\r\n";
    // The message appears only when the language actually changes. The window's captions are not
    // switched here, hence the restart hint.
    if (optionen.SpracheEnglisch == 1) {
      optionen.SpracheEnglisch = 0;
      ui.Nachricht(SprachhinweisDeutsch);
    }
  } else {
    text = "'English'\r\n";
    if (optionen.SpracheEnglisch == 0) {
      optionen.SpracheEnglisch = 1;
      ui.Nachricht(SprachhinweisEnglisch);
    }
  }
  // Read after the change above, so the promise question appears in the newly chosen language.
  const bool englisch = optionen.SpracheEnglisch == 1;

  text += "'" + ordner + "'\r\n";
  optionen.RCT3Pfad = ordner;

  // The promise is asked only when switching from without to with AddOns. A "no" turns the radio
  // back and stores 0.
  if (ohneAddOnsRadioButton.Checked()) {
    text += "'AddOns 0'\r\n";
    optionen.AddOns = 0;
  } else if (optionen.AddOns == 1) {
    text += "'AddOns 1'\r\n";
  } else if (ui.JaNein(englisch ? VersprechenEnglisch : VersprechenDeutsch,
                       englisch ? VersprechenTitelEnglisch : VersprechenTitelDeutsch)) {
    text += "'AddOns 1'\r\n";
    optionen.AddOns = 1;
  } else {
    ohneAddOnsRadioButton.SetChecked(true);
    text += "'AddOns 0'\r\n";
    optionen.AddOns = 0;
  }

  optionen.Ueberschreiben = UeberschreibenCheckBox.Checked() ? 1 : 0;
  text += optionen.Ueberschreiben == 1 ? "'Ueberschreiben 1'\r\n" : "'Ueberschreiben 0'\r\n";

  // The hidden settings are never offered: their box is disabled and always clear.
  text += "'HiddenSettings 0'\r\n";
  optionen.HiddenSettings = 0;

  // Unlike the reader, the writer stores only 0 or 1 here.
  optionen.AlphanumSort = AlphanumSortCheckBox.Checked() ? 1 : 0;
  text += optionen.AlphanumSort == 1 ? "'AlphanumSort 1'\r\n" : "'AlphanumSort 0'\r\n";

  // At this point the in-memory options already hold the new values; only the first-start state
  // waits for the write to succeed.
  if (plattform::DateiSicherSchreiben(OptionsDateiPfad(optionen), text) != plattform::ERROR_SUCCESS) {
    Meldung(form1_, FehlerOptionsdateiSchreiben, optionen.SpracheEnglisch);
    return 0;
  }

  // This clears the faulty flag and enables the main window's buttons, so the workflow can start.
  form1_.ErststartBeenden();
  return 1;
}

}  // namespace shell
