#pragma once
// The tools window (English only): maintenance tools for files of the game and of the modelling tool chain.
// The window holds its controls and the two open dialogs; the tools are free functions taking the window and the
// main window (which owns the main record and the Ui). The constructor wires only the window's own buttons
// (Close, Format C:, the scenery lister); the application object wires the other tools' handlers.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Steuerelemente.h"
#include "platform/Ui.h"
#include "shell/Main.h"

namespace tools {

// An open dialog of the form library: its filter "description|pattern" and its initial folder.
struct OpenDialog {
  std::string Filter;      // e.g. "OVL file (*.ovl)|*.common.ovl"
  std::string InitialDir;  // a path text, e.g. "C:\"
  // The pattern part of the filter (after the '|'), or the whole filter when it holds none.
  std::string Muster() const;
  // Shows the dialog; the chosen file's path text, or nullopt when cancelled. Like the platform's dialogs, a
  // choice leaves the process's current folder at the chosen file's folder.
  std::optional<std::string> Execute(plattform::Ui& ui) const;
};

class TForm5 : public plattform::Form {
 public:
  // The tools reach the main record through the main window; the captions do not follow the language.
  explicit TForm5(shell::TForm1& form1);

  shell::TForm1& Form1() { return form1_; }
  plattform::Ui& ui() { return form1_.ui(); }

  // Red warning labels at the top.
  plattform::Label Label1Warning{"Label1Warning"};
  plattform::Label Label2Warning{"Label2Warning"};
  plattform::Label Label3Warning{"Label3Warning"};
  plattform::Label Label4Warning{"Label4Warning"};

  plattform::GroupBox GroupBoxVariousTools{"GroupBoxVariousTools"};
  plattform::Button ListStructureButton{"ListStructureButton"};
  plattform::Button FilesAndLinesButton{"FilesAndLinesButton"};
  plattform::Button DeactivateCollisionButton{"DeactivateCollisionButton"};
  plattform::Button ImproveTrashCanButton{"ImproveTrashCanButton"};
  plattform::Button RemoveReflectionsButton{"RemoveReflectionsButton"};
  plattform::Button CheckPolygonButton{"CheckPolygonButton"};
  plattform::Button FormatCButton{"FormatCButton"};

  plattform::GroupBox GroupBoxHelperQBVTracks{"GroupBoxHelperQBVTracks"};
  plattform::Label Label31Info{"Label31Info"};
  plattform::Label Label32RenameXX01Blend{"Label32RenameXX01Blend"};
  plattform::Edit Edit32RenameXX01Blend{"Edit32RenameXX01Blend"};
  plattform::Button RenameXX01BlendButton{"RenameXX01BlendButton"};
  plattform::Label Label33DuplicateHiBlend{"Label33DuplicateHiBlend"};
  plattform::Button DuplicateHiBlendButton{"DuplicateHiBlendButton"};
  plattform::Label Label34CreateAutoBlender{"Label34CreateAutoBlender"};
  plattform::Button CreateAutoBlenderButton{"CreateAutoBlenderButton"};
  plattform::Label Label35RenameXX01Scenery{"Label35RenameXX01Scenery"};
  plattform::Edit Edit35RenameXX01Scenery{"Edit35RenameXX01Scenery"};
  plattform::Button RenameXX01SceneryButton{"RenameXX01SceneryButton"};
  plattform::Label Label36DuplicateScenery{"Label36DuplicateScenery"};
  plattform::Button DuplicateSceneryButton{"DuplicateSceneryButton"};
  plattform::Label Label37CreateAutoOVLmake{"Label37CreateAutoOVLmake"};
  plattform::Button CreateAutoOVLmakeButton{"CreateAutoOVLmakeButton"};
  plattform::Label Label38CreateSuggestions{"Label38CreateSuggestions"};
  plattform::Button CreateSuggestionsButton{"CreateSuggestionsButton"};

  plattform::GroupBox GroupBoxRecovery{"GroupBoxRecovery"};
  plattform::Button RecoverBahnDatenButton{"RecoverBahnDatenButton"};
  plattform::Button RecoverModelButton{"RecoverModelButton"};

  plattform::GroupBox GroupBoxAdvertisment{"GroupBoxAdvertisment"};
  plattform::Label LabelAdvertisment{"LabelAdvertisment"};

  plattform::Button PointlessButton{"PointlessButton"};
  plattform::Button CloseButton{"CloseButton"};

  // Used by the two recovery tools ("OVL file (*.ovl)|*.common.ovl", "C:\") and by the scenery lister
  // ("DAT file (*.dat)|*.dat", "C:\"; the lister sets its own initial folder before showing it).
  OpenDialog OpenDialog1;
  OpenDialog OpenDialog2;

  // Handlers of the window itself.
  void CloseButtonClick();         // modal result OK
  void CheckPolygonButtonClick();  // does nothing (the button stays disabled)
  void FormatCButtonClick();       // two warnings and a notice; changes nothing on any drive

 private:
  shell::TForm1& form1_;
};

// The colour of the four warning labels (0xRRGGBB).
inline constexpr std::uint32_t WarnungFarbe = 0xFF0000;

}  // namespace tools
