#pragma once
// The options: the options file "Velmontaris_Options.txt" in the start folder, read once by the main window's
// constructor and written by the options window's OK, and the look-up of the game folder in the registry.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Steuerelemente.h"
#include "shell/Main.h"
#include "shell/Meldungen.h"

namespace shell {

inline constexpr const char* OptionsDateiname = "Velmontaris_Options.txt";

// The reader takes files of 10 to 500 bytes; anything else is faulty as a whole.
inline constexpr std::size_t OptionsDateiMindestgroesse = 10;
inline constexpr std::size_t OptionsDateiHoechstgroesse = 500;
// The bytes of a written file besides the game folder: five quoted lines and the quotes and line end of the
// folder's own line. A longer folder than OptionsDateiHoechstgroesse minus this could not be read back.
inline constexpr std::size_t OptionsDateiFesterAnteil = 85;

// Message numbers of the options. 222 to 224 belong to the writing side of the options window.
inline constexpr int FehlerHiddenSettings = 88;
inline constexpr int FehlerOptionsdateiInhalt = 221;
inline constexpr int FehlerOptionsdateiSchreiben = 222;
inline constexpr int FehlerSpielordnerZuLang = 223;
inline constexpr int FehlerSpielordnerHochkomma = 224;
inline constexpr int FehlerRegistry = 231;
extern const std::array<Meldungstext, 6> OptionenMeldungen;

// Shown when the options file is missing; it exists only in German.
extern const char* const WillkommenText;

// The full path text of the options file: always in the start folder, whatever folder a file dialog has made
// current since.
std::string OptionsDateiPfad(const Programmoptionen& optionen);

// The game folder from the registry: "InstallLocation" of the first of three known keys that holds a
// non-empty one. nullopt when none does.
std::optional<std::string> Spielordnersuche();

// Every "/" becomes "\"; then one trailing "\" is removed ("C:/Spiele/RCT3/" -> "C:\Spiele\RCT3", "C:\" -> "C:").
std::string Pfadnormalisierung(std::string pfad);

// The six values between the quote pairs of the options file; missing values are empty.
std::array<std::string, 6> Optionswerte(const std::string& inhalt);

// The language the options file in `startVerzeichnis` names: 1 for "English", else 0 (also when the file is
// missing or faulty). Read without a message and without changing anything, for the one text the program may
// show before the main window has read the options or after they are gone: a failure of the start-up.
std::int32_t OptionsdateiSprache(const std::string& startVerzeichnis);

// The options step of the main window's constructor: reads the options file from the start folder, sets the
// option fields, shows the welcome text or the messages of faulty values and enters the first-start state when
// the file is missing or faulty. With "English" it switches the main window to its English captions at once.
void OptionenEinlesen(TForm1& form1);

// The options window.
class TForm2 : public plattform::Form {
 public:
  // Created once at start-up, after the main window, whose language decides the captions.
  explicit TForm2(TForm1& form1);

  static constexpr int mrOk = 1;
  static constexpr int mrCancel = 2;

  // Components, in the order of the window's field list.
  plattform::GroupBox SpracheGroupBox{"SpracheGroupBox"};
  plattform::RadioButton DeutschRadioButton{"DeutschRadioButton"};
  plattform::RadioButton EnglischRadioButton{"EnglischRadioButton"};
  plattform::GroupBox AddOnGroupBox{"AddOnGroupBox"};
  plattform::RadioButton ohneAddOnsRadioButton{"ohneAddOnsRadioButton"};
  plattform::RadioButton mitAddOnsRadioButton{"mitAddOnsRadioButton"};
  plattform::GroupBox RCT3PfadGroupBox{"RCT3PfadGroupBox"};
  plattform::Edit RCT3PfadEdit{"RCT3PfadEdit"};
  plattform::GroupBox ZusatzoptionenGroupBox{"ZusatzoptionenGroupBox"};
  plattform::CheckBox UeberschreibenCheckBox{"UeberschreibenCheckBox"};
  plattform::CheckBox HiddenSettingsCheckBox{"HiddenSettingsCheckBox"};
  plattform::CheckBox AlphanumSortCheckBox{"AlphanumSortCheckBox"};
  plattform::Button OkayButton{"OkayButton"};
  plattform::Button CancelButton{"CancelButton"};

  // Load the controls from the option fields.
  void FormCreate();
  void FormClose();
  void CancelButtonClick();
  // Writes the file; on success ends the first-start state and closes the window.
  void OkayButtonClick();
  // Takes the controls' states into the option fields and writes the options file. 1 when the file was
  // written; 0 when the game folder could not be read back from the file (too long, or holding a single quote:
  // nothing changed but the edit box) or the file could not be written.
  std::int32_t Optionstxtschreiben();

  // Each showing starts from the current option fields, and closing throws away what was not confirmed.
  void BeimAnzeigen() override { SteuerelementeLaden(); }
  void BeimSchliessen() override { FormClose(); }

 private:
  void Entwurf();
  void EnglischeBeschriftungen();
  void SteuerelementeLaden();

  TForm1& form1_;
};

}  // namespace shell
