#pragma once
// The coaster-data assistant window: a player composes one tracked ride on eight tab pages and opens, saves and
// builds it with the main window's coaster reader, writer and builder. The ride lives in the controls; the
// coaster record is only the channel to those operations (SetOvlInformation copies the controls into it, the
// open action fills the controls from it).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assistant/Abschnittswahl.h"
#include "coaster/BahnDaten.h"
#include "platform/Steuerelemente.h"
#include "platform/Zahlen.h"
#include "shell/Main.h"

namespace assistant {

// One criterion of the statistics page: its group box and its excitement, intensity and nausea boxes, and the
// row of the rating table they show.
struct Bewertungsgruppe {
  plattform::GroupBox* Box;
  plattform::LabeledEdit* Err;
  plattform::LabeledEdit* Int;
  plattform::LabeledEdit* Ueb;
  int Zeile;
};

class TForm4 : public plattform::Form {
 public:
  // Creates the window and runs FormCreate: texts in the language of SpracheEnglisch (which also sets the
  // program's decimal separator in `zahlen`), the add-on box from AddOns, then a new ride.
  TForm4(shell::TForm1& form1, coaster::BahnDaten& bahn, plattform::Zahlenformat& zahlen);

  // The address of the donation web page; the about page shows its link only when one is set.
  std::string Spendenadresse;

  // Working fields.
  std::string Zwischenablagetext;
  bool Eingabefehler = false;

  // Handlers of the window; the Qt front end reaches them through the controls.
  void FormCreate();
  void ToolButton1Click();  // new ride
  void ToolButton2Click();  // open
  void ToolButton3Click();  // save
  void ToolButton4Click();  // build
  void ToolButton8Click();  // close
  void FormClose();
  void Label1Click();
  void btnAchterbahnClick();
  void btnThemenfahrtClick();
  void chkAddOnClick();

  // Track types and sections: Button1 opens PopupMenu1 at the mouse cursor; a track type of the menu chooses
  // its block of TrackListe; the paste button chooses the sections named on the clipboard.
  void Button1Click();
  void SelectTrackSection(int first, int end);
  void btnInsertTrackSectionsClick();
  void AddSections();

  // List editing: double-clicks move the current entry within its pair, a right release over a chosen list
  // gives up all of it, the cost list follows the chosen sections, and lstPreStart keeps one check.
  void txtWagentypenDblClick();
  void lstSelWagenDblClick();
  void lstSelWagenMouseUp(plattform::Maustaste taste);
  void txtStreckensektionenDblClick();
  void lstSelSektionenDblClick();
  void lstSelSektionenMouseUp(plattform::Maustaste taste);
  void lstSelSektionenClick();
  void lstStreckensektionskostenClick();
  void lstStreckensektionskostenDblClick();
  void lstZusatzTrackListeDblClick();
  void SelZusatzTrackListeDblClick();
  void SelZusatzTrackListeMouseUp(plattform::Maustaste taste);
  void lstPreStartClickCheck();
  void lstPreStartMouseUp(plattform::Maustaste taste);
  void lstBahnStartArtMouseUp(plattform::Maustaste taste);

  // Operations.
  void LanguageData(std::int32_t sprache);
  void BahnReset();
  void BahnNeustart();
  // Copies the ride into the coaster record: every control, and the values no control shows. False, with a
  // message and nothing copied, when a chosen list holds more than the record can take; throws
  // plattform::Konvertierungsfehler when a text does not convert (the fields before it are then copied).
  bool SetOvlInformation();
  // False after its message when a chosen list holds more entries than the coaster record can take.
  bool ListenPassen();
  // Whether the coaster record holds settings of the game's add-ons.
  bool AddOnEinstellungen() const;
  // Fills every control from the coaster record (after BahnReset). A value that no control can show is set to
  // one it can, and the user is told which field was changed.
  void Fuellen();
  // The key filter of the 28 number boxes: false when the character is none of the accepted ones; a
  // character refused for its place is replaced by the null character.
  bool CheckInput(plattform::Edit& box, char& taste);
  // True after showing its one message when a required input is empty or unchosen.
  bool ErrorAnalyse();

  void BeimSchliessen() override { FormClose(); }

  // The decimal separator the window's conversions use.
  char Dezimaltrenner() const { return zahlen_.Dezimaltrenner; }

  // Components, in the order of the window's field list.
  plattform::ImageList ImageList1;
  plattform::ToolBar ToolBar1{"ToolBar1"};
  plattform::ToolButton ToolButton1{"ToolButton1"};
  plattform::ToolButton ToolButton5{"ToolButton5"};
  plattform::ToolButton ToolButton2{"ToolButton2"};
  plattform::ToolButton ToolButton6{"ToolButton6"};
  plattform::ToolButton ToolButton3{"ToolButton3"};
  plattform::ToolButton ToolButton7{"ToolButton7"};
  plattform::ToolButton ToolButton4{"ToolButton4"};
  plattform::ToolButton ToolButton9{"ToolButton9"};
  plattform::ToolButton ToolButton8{"ToolButton8"};
  plattform::PageControl PageControl1{"PageControl1"};
  plattform::TabSheet TabSheet1{"TabSheet1"};
  plattform::TabSheet TabSheet2{"TabSheet2"};
  plattform::TabSheet TabSheet3{"TabSheet3"};
  plattform::TabSheet TabSheet4{"TabSheet4"};
  plattform::TabSheet TabSheet5{"TabSheet5"};
  plattform::TabSheet TabSheet6{"TabSheet6"};
  plattform::TabSheet TabSheet7{"TabSheet7"};
  plattform::TabSheet TabSheet8{"TabSheet8"};
  plattform::Label Label51{"Label51"};

  // Ride properties.
  plattform::GroupBox GroupBox4{"GroupBox4"};
  plattform::Edit txtBahnName{"txtBahnName"};
  plattform::GroupBox GroupBox6{"GroupBox6"};
  plattform::ComboBox lstIcons{"lstIcons"};
  plattform::GroupBox GroupBox5{"GroupBox5"};
  plattform::Edit txtBahnBeschreibung{"txtBahnBeschreibung"};
  plattform::GroupBox GroupBox7{"GroupBox7"};
  plattform::ComboBox lstKategorie{"lstKategorie"};
  plattform::GroupBox GroupBox17{"GroupBox17"};
  plattform::Label Label7{"Label7"};
  plattform::ListBox txtWagentypen{"txtWagentypen"};
  plattform::Label Label8{"Label8"};
  plattform::ListBox lstSelWagen{"lstSelWagen"};

  // Track type and sections.
  plattform::GroupBox GroupBox8{"GroupBox8"};
  plattform::ListBox lstStreckentypen{"lstStreckentypen"};
  plattform::Label Label9{"Label9"};
  plattform::ListBox txtStreckensektionen{"txtStreckensektionen"};
  plattform::Label Label10{"Label10"};
  plattform::ListBox lstSelSektionen{"lstSelSektionen"};
  plattform::Label Label11{"Label11"};
  plattform::ListBox lstStreckensektionskosten{"lstStreckensektionskosten"};
  plattform::Button btnInsertTrackSections{"btnInsertTrackSections"};
  plattform::Button Button1{"Button1"};
  // The hidden track-type table (filled once from the embedded section table, never written afterwards) and
  // the track-type menu.
  plattform::ListBox TrackListe{"TrackListe"};
  plattform::PopupMenu PopupMenu1{"PopupMenu1"};

  // General settings.
  plattform::GroupBox GroupBox12{"GroupBox12"};
  plattform::Label Label36{"Label36"};
  plattform::ListBox lstStationstyp{"lstStationstyp"};
  plattform::Label Label21{"Label21"};
  plattform::CheckListBox lstBahnStartArt{"lstBahnStartArt"};
  plattform::Label Label19{"Label19"};
  plattform::CheckListBox lstPreStart{"lstPreStart"};
  plattform::LabeledEdit txtMinRunden{"txtMinRunden"};
  plattform::LabeledEdit txtMaxRunden{"txtMaxRunden"};
  plattform::GroupBox GroupBox10{"GroupBox10"};
  plattform::LabeledEdit txtBauKostenHoehe{"txtBauKostenHoehe"};
  plattform::LabeledEdit txtMaxBauHoehe{"txtMaxBauHoehe"};
  plattform::LabeledEdit txtLichtraumProfilhoehe{"txtLichtraumProfilhoehe"};
  plattform::CheckBox txtGeschlosseneStrecke{"txtGeschlosseneStrecke"};
  plattform::CheckBox txtFertigstellung{"txtFertigstellung"};
  plattform::CheckBox txtWagenrotation{"txtWagenrotation"};
  plattform::CheckBox txtNurVolllast{"txtNurVolllast"};
  plattform::CheckBox txtKeineKinder{"txtKeineKinder"};
  plattform::CheckBox txtBlockmodus{"txtBlockmodus"};
  plattform::CheckBox txtAmpelTestphase{"txtAmpelTestphase"};
  plattform::CheckBox txtFliessendesWasser{"txtFliessendesWasser"};
  plattform::CheckBox txtNurWasser{"txtNurWasser"};                  // hidden
  plattform::CheckBox txtAbrissMoeglichkeit{"txtAbrissMoeglichkeit"};  // hidden
  plattform::CheckBox txtAnimFahrtEnde{"txtAnimFahrtEnde"};          // hidden
  plattform::CheckBox txtAlleModi{"txtAlleModi"};                    // hidden
  plattform::Edit txtHoeheUeberGleis{"txtHoeheUeberGleis"};          // hidden

  // Advanced settings.
  plattform::GroupBox GroupBox13{"GroupBox13"};
  plattform::Label Label16{"Label16"};
  plattform::ComboBox lstGeschwindigkeitsEinheit{"lstGeschwindigkeitsEinheit"};
  plattform::CheckBox txtKonstanteGeschwindigkeit{"txtKonstanteGeschwindigkeit"};
  plattform::LabeledEdit txtRollGeschwindigkeitStation{"txtRollGeschwindigkeitStation"};
  plattform::LabeledEdit txtMinStartgeschwindigkeit{"txtMinStartgeschwindigkeit"};
  plattform::LabeledEdit txtMaxStartgeschwindigkeit{"txtMaxStartgeschwindigkeit"};
  plattform::LabeledEdit txtStdGeschwindigkeit{"txtStdGeschwindigkeit"};
  plattform::LabeledEdit txtMinLiftkettenGeschwindigkeit{"txtMinLiftkettenGeschwindigkeit"};
  plattform::LabeledEdit txtMaxLiftkettenGeschwindigkeit{"txtMaxLiftkettenGeschwindigkeit"};
  plattform::LabeledEdit txtStdLiftkettenGeschwindigkeit{"txtStdLiftkettenGeschwindigkeit"};
  plattform::LabeledEdit txtMinKonstanteGeschwindigkeit{"txtMinKonstanteGeschwindigkeit"};
  plattform::LabeledEdit txtMaxKonstanteGeschwindigkeit{"txtMaxKonstanteGeschwindigkeit"};
  plattform::LabeledEdit txtStdKonstanteGeschwindigkeit{"txtStdKonstanteGeschwindigkeit"};
  plattform::Edit txtKettenSchrittweite{"txtKettenSchrittweite"};                                      // hidden
  plattform::Edit txtLiftkettenEinrastung{"txtLiftkettenEinrastung"};                                  // hidden
  plattform::Edit txtStartSchrittweite{"txtStartSchrittweite"};                                        // hidden
  plattform::Edit txtKonstanteGeschwindigkeitSchrittweite{"txtKonstanteGeschwindigkeitSchrittweite"};  // hidden
  plattform::GroupBox GroupBox2{"GroupBox2"};
  plattform::LabeledEdit txtKostenVorschau{"txtKostenVorschau"};
  plattform::LabeledEdit txtKostenBasis{"txtKostenBasis"};
  plattform::LabeledEdit txtKostenProZug{"txtKostenProZug"};
  plattform::LabeledEdit txtKostenProWagen{"txtKostenProWagen"};
  plattform::LabeledEdit txtKostenProStation{"txtKostenProStation"};
  plattform::GroupBox GroupBox16{"GroupBox16"};
  plattform::LabeledEdit txtZuverlaessigkeit{"txtZuverlaessigkeit"};
  plattform::LabeledEdit txtAttraktionsAttraktivitaet{"txtAttraktionsAttraktivitaet"};
  plattform::LabeledEdit txtBergAufAbEinfluss{"txtBergAufAbEinfluss"};
  plattform::GroupBox GroupBox29{"GroupBox29"};
  plattform::LabeledEdit lblSpezialWagenA{"lblSpezialWagenA"};
  plattform::LabeledEdit lblSpezialWagenWartepositionA{"lblSpezialWagenWartepositionA"};
  plattform::LabeledEdit lblSpezialWagenEinhakpositionA{"lblSpezialWagenEinhakpositionA"};
  plattform::LabeledEdit lblSpezialWagenB{"lblSpezialWagenB"};

  // AddOn.
  plattform::CheckBox chkAddOn{"chkAddOn"};
  plattform::Label Label5{"Label5"};
  plattform::ListBox lstZusatzTrackListe{"lstZusatzTrackListe"};
  plattform::Label Label12{"Label12"};
  plattform::ListBox SelZusatzTrackListe{"SelZusatzTrackListe"};
  plattform::GroupBox GroupBox15{"GroupBox15"};
  plattform::LabeledEdit txtZugAnzahl{"txtZugAnzahl"};
  plattform::CheckBox txtBahnSynconisieren{"txtBahnSynconisieren"};
  plattform::CheckBox txtVorRueckFreiRotation{"txtVorRueckFreiRotation"};
  plattform::CheckBox txtVierAchsenRotation{"txtVierAchsenRotation"};
  plattform::CheckBox txtVertikalInversion{"txtVertikalInversion"};
  plattform::CheckBox txtStreckenVerlauf{"txtStreckenVerlauf"};
  plattform::GroupBox GroupBox14{"GroupBox14"};
  plattform::LabeledEdit txtWasserBeschleunigung{"txtWasserBeschleunigung"};
  plattform::LabeledEdit txtWasserBremsFaktor{"txtWasserBremsFaktor"};
  plattform::LabeledEdit txtKonstWasserGeschwindigkeit{"txtKonstWasserGeschwindigkeit"};

  // Statistics.
  plattform::GroupBox GroupBox3{"GroupBox3"};
  plattform::GroupBox GroupBox18{"GroupBox18"};
  plattform::LabeledEdit lstBasisErr{"lstBasisErr"}, lstBasisInt{"lstBasisInt"}, lstBasisUeb{"lstBasisUeb"};
  plattform::GroupBox GroupBox19{"GroupBox19"};
  plattform::LabeledEdit lstRundenErr{"lstRundenErr"}, lstRundenInt{"lstRundenInt"}, lstRundenUeb{"lstRundenUeb"};
  plattform::GroupBox GroupBox20{"GroupBox20"};
  plattform::LabeledEdit lstWagenErr{"lstWagenErr"}, lstWagenInt{"lstWagenInt"}, lstWagenUeb{"lstWagenUeb"};
  plattform::GroupBox GroupBox21{"GroupBox21"};
  plattform::LabeledEdit lstFahrtzeitErr{"lstFahrtzeitErr"}, lstFahrtzeitInt{"lstFahrtzeitInt"},
      lstFahrtzeitUeb{"lstFahrtzeitUeb"};
  plattform::GroupBox GroupBox22{"GroupBox22"};
  plattform::LabeledEdit lstSzenerieErr{"lstSzenerieErr"}, lstSzenerieInt{"lstSzenerieInt"},
      lstSzenerieUeb{"lstSzenerieUeb"};
  plattform::GroupBox GroupBox23{"GroupBox23"};
  plattform::LabeledEdit lstHGeschwindigkeitErr{"lstHGeschwindigkeitErr"},
      lstHGeschwindigkeitInt{"lstHGeschwindigkeitInt"}, lstHGeschwindigkeitUeb{"lstHGeschwindigkeitUeb"};
  plattform::GroupBox GroupBox24{"GroupBox24"};
  plattform::LabeledEdit lstDGeschwinigkeitErr{"lstDGeschwinigkeitErr"},
      lstDGeschwinigkeitInt{"lstDGeschwinigkeitInt"}, lstDGeschwinigkeitUeb{"lstDGeschwinigkeitUeb"};
  plattform::GroupBox GroupBox25{"GroupBox25"};
  plattform::LabeledEdit lstFahrtlaengeErr{"lstFahrtlaengeErr"}, lstFahrtlaengeInt{"lstFahrtlaengeInt"},
      lstFahrtlaengeUeb{"lstFahrtlaengeUeb"};
  plattform::GroupBox GroupBox26{"GroupBox26"};
  plattform::LabeledEdit lstSzenerieEinflussErr{"lstSzenerieEinflussErr"},
      lstSzenerieEinflussInt{"lstSzenerieEinflussInt"}, lstSzenerieEinflussUeb{"lstSzenerieEinflussUeb"};
  plattform::GroupBox GroupBox27{"GroupBox27"};
  plattform::LabeledEdit lstSGKraefteErr{"lstSGKraefteErr"}, lstSGKraefteInt{"lstSGKraefteInt"},
      lstSGKraefteUeb{"lstSGKraefteUeb"};
  plattform::GroupBox GroupBox28{"GroupBox28"};
  plattform::LabeledEdit lstVGKraefteErr{"lstVGKraefteErr"}, lstVGKraefteInt{"lstVGKraefteInt"},
      lstVGKraefteUeb{"lstVGKraefteUeb"};
  plattform::Button btnThemenfahrt{"btnThemenfahrt"};
  plattform::Button btnAchterbahn{"btnAchterbahn"};

  // Tower rides.
  plattform::GroupBox GroupBox1{"GroupBox1"};
  plattform::LabeledEdit lblMidSection{"lblMidSection"};
  plattform::LabeledEdit lblTopSection{"lblTopSection"};
  plattform::LabeledEdit lblMidSectionB{"lblMidSectionB"};
  plattform::LabeledEdit lblTopSectionB{"lblTopSectionB"};
  plattform::LabeledEdit lblTopTime{"lblTopTime"};
  plattform::LabeledEdit lblTopLength{"lblTopLength"};

  // About.
  plattform::GroupBox GroupBox11{"GroupBox11"};
  plattform::Memo Memo1{"Memo1"};
  plattform::Label Label1{"Label1"};

  // The eleven rating criteria in the order of the statistics page.
  std::array<Bewertungsgruppe, 11> Bewertungsgruppen() ;
  // The 28 boxes with the number key filter.
  std::vector<plattform::Edit*> Zahlenfelder();

 private:
  void Entwurf();
  void FesteListen();
  void Handler();
  // Builds the items of PopupMenu1 below `ziel` from the menu's description.
  void MenuBauen(plattform::MenuItem& ziel, const std::vector<MenuPunkt>& punkte);
  // Conversions under the window's decimal separator.
  std::string Dezimaltext(double wert) const;
  std::string Festkommatext(int ganz, int tausendstel) const;  // "16" + separator + "000"
  double Dezimal(const plattform::Edit& box) const;
  std::int32_t DezimalAbgeschnitten(const plattform::Edit& box) const;
  std::int32_t Hundertstel(const plattform::Edit& box) const;
  std::string HundertstelText(std::int32_t wert) const;
  // Chooses a default: removes the first entry equal without regard to case from `verfuegbar`, then appends
  // `name` to `gewaehlt`.
  static void VorgabeWaehlen(plattform::ListBox& verfuegbar, plattform::ListBox& gewaehlt, const std::string& name);
  void Vorgaben();
  void Bewertungsvorgabe(const int (*werte)[3]);
  // Asks for a name until it passes `pruefen` (which gives the refused part) or the user cancels.
  bool NamenErfragen(const std::string& titel, const std::string& frage, std::string vorgabe, std::string& name,
                     bool ordnername);
  void Meldung(const char* deutsch, const char* englisch);

  // The values of the ride under composition that no control shows (the peep-path splines among them): a new
  // ride's are a new record's, an opened file's are that file's. The window keeps them itself, since the coaster
  // record is shared: the main window's operations change it between two showings (a flat-ride build fills its
  // peep-path list). Only the fields VerborgeneWerteUebertragen moves are used.
  coaster::BahnDaten verborgen_;
  static void VerborgeneWerteUebertragen(const coaster::BahnDaten& von, coaster::BahnDaten& nach);

  shell::TForm1& form1_;
  coaster::BahnDaten& bahn_;
  plattform::Zahlenformat& zahlen_;
  // The moves of the three list pairs; built after the list boxes it works on.
  Abschnittswahl abschnittswahl_;
};

}  // namespace assistant
