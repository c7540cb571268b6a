/*
 * Builds the Tools window and wires its buttons. OpenDialog reduces a filter of the form
 * "label|pattern" to its pattern and hands it, with the start folder, to the platform's file
 * chooser. The constructor first sets each warning label's colour and each group box's bold flag.
 * It then places every control with Anlegen under its parent: none for controls on the window, or
 * one of the four group boxes. Finally it gives each dialog its filter and folder and attaches the
 * click handlers. Only the scenery lister needs the main form, so the constructor keeps a
 * reference to it.
 */
#include "tools/Tools.h"

#include "tools/StructureListe.h"

namespace tools {

// Keeps everything after the first '|', or the whole filter when it has none. "DAT file
// (*.dat)|*.dat" gives "*.dat", and a filter "a|b|c" would give "b|c".
std::string OpenDialog::Muster() const {
  const std::size_t strich = Filter.find('|');
  return strich == std::string::npos ? Filter : Filter.substr(strich + 1);
}

// The chooser's answer is passed on unchanged; ListStructureButtonClick stops when it comes back
// empty.
std::optional<std::string> OpenDialog::Execute(plattform::Ui& ui) const {
  return plattform::DateiAuswaehlen(ui, Muster(), InitialDir);
}

// form1_ is a reference, so the main form must outlive this window; the scenery handler reaches
// the start folder and the Ui through it.
TForm5::TForm5(shell::TForm1& form1) : Form("Form5"), form1_(form1) {
  Caption = "Tools";
  ClientWidth = 657;
  ClientHeight = 449;
  FontName = "Arial Narrow";

  // The null parent is used for the warnings, the group boxes and the two buttons lying directly
  // on the window.
  plattform::Steuerelement* const fenster = nullptr;
  for (plattform::Label* warnung : {&Label1Warning, &Label2Warning, &Label3Warning, &Label4Warning}) {
    warnung->Farbe = WarnungFarbe;
  }
  Anlegen(Label1Warning, fenster, 8, 8, 617, 15,
          "Warning: Reverse-engineering, modification and distribution of original RCT3 or custom content files "
          "might be ILLEGAL without the owners permission.");
  Anlegen(Label2Warning, fenster, 8, 24, 605, 15,
          "You may not use these tools if you violate the law of your country, the license agreement of Atari / "
          "Frontier or the rights of custom content creators.");
  Anlegen(Label3Warning, fenster, 8, 40, 615, 15,
          "By using these tools you agree that you are solely responsible and Orvane Falbeck is not liable for any "
          "consequences from your use of these tools.");
  Anlegen(Label4Warning, fenster, 8, 56, 610, 15,
          "Recommendation: Make a full backup before using tools which modify any .ovls files. Thus you can recover "
          "all data if something should go wrong.");

  // The window's bold font reaches the four group boxes' captions; everything inside them is regular.
  for (plattform::GroupBox* gruppe :
       {&GroupBoxVariousTools, &GroupBoxHelperQBVTracks, &GroupBoxRecovery, &GroupBoxAdvertisment}) {
    gruppe->Fett = true;
  }

  // Controls created with a group box as parent give positions inside that box; for example, this
  // group's buttons start at 8, 24.
  plattform::Steuerelement* const verschiedene = &GroupBoxVariousTools;
  Anlegen(GroupBoxVariousTools, fenster, 8, 80, 249, 257, " Various tools ");
  Anlegen(ListStructureButton, verschiedene, 8, 24, 233, 25, "List scenery used in Structure.dat file");
  Anlegen(FilesAndLinesButton, verschiedene, 8, 56, 233, 25, "Remove Files-And-Lines from all .ovl files");
  Anlegen(DeactivateCollisionButton, verschiedene, 8, 88, 233, 25, "Deactivate collision settings in all Scenery.ovls");
  Anlegen(ImproveTrashCanButton, verschiedene, 8, 120, 233, 25, "Improve trash can settings in all CSO.ovls");
  Anlegen(RemoveReflectionsButton, verschiedene, 8, 152, 233, 25, "Remove reflections from all .ovl files in C:\\Temp");
  Anlegen(CheckPolygonButton, verschiedene, 8, 184, 233, 25, "Check polygon count, texture size etc. in Model.ovl");
  Anlegen(FormatCButton, verschiedene, 8, 216, 233, 25, "Format C:\\ to gain much space for custom contents");
  // Disabling the button is what keeps its empty handler from being reached.
  CheckPolygonButton.Enabled = false;

  plattform::Steuerelement* const helfer = &GroupBoxHelperQBVTracks;
  Anlegen(GroupBoxHelperQBVTracks, fenster, 272, 80, 377, 257, " Helper tools for QBV-Tracks ");
  Anlegen(Label31Info, helfer, 8, 16, 184, 15, "Info: Working folder for all files is \"C:\\Temp\\\".");
  Anlegen(Label32RenameXX01Blend, helfer, 8, 40, 171, 15, "Rename prefix \"XX01\" of all .blend files to");
  Anlegen(Edit32RenameXX01Blend, helfer, 184, 40, 33, 17, "");
  Anlegen(RenameXX01BlendButton, helfer, 224, 40, 145, 17, "Rename 'XX01' .blend");
  Anlegen(Label33DuplicateHiBlend, helfer, 8, 64, 206, 15, "Duplicate all \"Hi.blend\" files to get \"Low.blend\" files");
  Anlegen(DuplicateHiBlendButton, helfer, 224, 64, 145, 17, "Duplicate 'Hi' .blend");
  Anlegen(Label34CreateAutoBlender, helfer, 8, 88, 216, 15, "Create \"_Automatic_Blender.bat\" using all .blend files");
  Anlegen(CreateAutoBlenderButton, helfer, 224, 88, 145, 17, "Create '_Automatic_Blender.bat'");
  Anlegen(Label35RenameXX01Scenery, helfer, 8, 112, 210, 15, "Rename prefix \"XX01\" in all _Scenery_.xml files to");
  Anlegen(Edit35RenameXX01Scenery, helfer, 224, 112, 33, 17, "");
  Anlegen(RenameXX01SceneryButton, helfer, 264, 112, 105, 17, "Rename _Scenery_.xml");
  Anlegen(Label36DuplicateScenery, helfer, 8, 136, 357, 15,
          "Duplicate \"_Scenery_YYYY.xml\" file using names and splines from all .Hi.modxml files");
  Anlegen(DuplicateSceneryButton, helfer, 224, 152, 147, 17, "Duplicate _Scenery_YYYY.xml");
  Anlegen(Label37CreateAutoOVLmake, helfer, 8, 176, 342, 15,
          "Create batch script \"_Automatic_ovlmake.bat\" using all \"_Scenery_\" .xml filenames");
  Anlegen(CreateAutoOVLmakeButton, helfer, 224, 192, 147, 17, "Create '_Automatic_ovlmake.bat'");
  Anlegen(Label38CreateSuggestions, helfer, 8, 216, 352, 15,
          "Create standard suggestions for \"QBV_Bahn/SchienenDaten\" using all .OVL filenames");
  Anlegen(CreateSuggestionsButton, helfer, 224, 232, 147, 17, "Create QBV_Bahn/SchienenDaten");
  // Both prefix fields start as "KV01" and are skipped when tabbing through the window.
  for (plattform::Edit* praefix : {&Edit32RenameXX01Blend, &Edit35RenameXX01Scenery}) {
    praefix->Text = "KV01";
    praefix->TabStop = false;
  }

  plattform::Steuerelement* const wiederherstellung = &GroupBoxRecovery;
  Anlegen(GroupBoxRecovery, fenster, 8, 352, 249, 89, " Recovery tools ");
  Anlegen(RecoverBahnDatenButton, wiederherstellung, 8, 24, 233, 25, "Recover lost BahnDaten.txt from Ride.ovl");
  Anlegen(RecoverModelButton, wiederherstellung, 8, 56, 233, 25, "Recover lost MODXML data from Model.ovl");

  Anlegen(GroupBoxAdvertisment, fenster, 272, 352, 201, 89, " Advertisment ");
  Anlegen(LabelAdvertisment, &GroupBoxAdvertisment, 16, 40, 165, 15, "Your advert could be displayed here. ;-)");

  Anlegen(PointlessButton, fenster, 488, 360, 161, 25, "Pointless Button");
  Anlegen(CloseButton, fenster, 488, 416, 161, 25, "Close");

  // Through Muster, only the pattern "*.common.ovl" reaches the chooser, so the description text
  // is never shown. OpenDialog2's folder "C:\\" is overwritten with the start folder before every
  // use.
  OpenDialog1 = {"OVL file (*.ovl)|*.common.ovl", "C:\\"};
  OpenDialog2 = {"DAT file (*.dat)|*.dat", "C:\\"};

  // The pointless button has no handler; the polygon button's handler does nothing and can never run.
  CloseButton.OnClick = [this] { CloseButtonClick(); };
  CheckPolygonButton.OnClick = [this] { CheckPolygonButtonClick(); };
  FormatCButton.OnClick = [this] { FormatCButtonClick(); };
  // The scenery lister is a free function, so the handler passes it this form and the main form
  // kept at construction.
  ListStructureButton.OnClick = [this] { ListStructureButtonClick(*this, form1_); };
}

// This only sets ModalResult to 1; nothing is saved or checked before the window is closed.
void TForm5::CloseButtonClick() { ModalResult = 1; }

void TForm5::CheckPolygonButtonClick() {}

// Both answers are discarded, so the two questions and the closing message always appear one after
// another.
void TForm5::FormatCButtonClick() {
  plattform::Ui& u = ui();
  // A joke: the answers change nothing, and no drive is touched.
  u.JaNein("Warning: Formating drive C:\\ could cause data loss. Are you aware of this risk?", "Warning");
  u.JaNein("Final warning: Do you want to abort or go on formating drive C:\\?", "Warning");
  u.Nachricht(
      "Started formating drive C:\\.\r\n\r\nWhen enough space for custom content is\r\nfree then press 'OK' to stop "
      "formating.");
}

}  // namespace tools
