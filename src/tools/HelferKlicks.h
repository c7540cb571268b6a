#pragma once
// The click handlers of the seven buttons of the tools window's group "Helper tools for QBV-Tracks". Each runs
// its tool to its end in "C:\Temp\" and reports through the main window's Ui.
#include "shell/Main.h"
#include "tools/Tools.h"

namespace tools {

// Every .blend file gets the text of Edit32RenameXX01Blend in place of its first four characters.
void RenameXX01BlendButtonClick(TForm5& form5, shell::TForm1& form1);
// Every "*.Hi.blend" is copied to "*.Low.blend".
void DuplicateHiBlendButtonClick(TForm5& form5, shell::TForm1& form1);
// "_Automatic_Blender.bat" with one line per .blend file.
void CreateAutoBlenderButtonClick(TForm5& form5, shell::TForm1& form1);
// Every "XX01" in every "_Scenery_" file becomes the first four characters of Edit35RenameXX01Scenery.
void RenameXX01SceneryButtonClick(TForm5& form5, shell::TForm1& form1);
// One scenery XML file per "*.Hi.modxml" from "_Scenery_YYYY.xml"; `dezimaltrenner` is the program's current
// decimal separator (set once at start-up: ',' in German, '.' in English).
void DuplicateSceneryButtonClick(TForm5& form5, shell::TForm1& form1, char dezimaltrenner);
// "_Automatic_ovlmake.bat" with one line per scenery XML file.
void CreateAutoOVLmakeButtonClick(TForm5& form5, shell::TForm1& form1);
// "QBV_BahnDaten_Suggestion.txt" and the track suggestion from the names of the "*.common.ovl" files.
void CreateSuggestionsButtonClick(TForm5& form5, shell::TForm1& form1);

}  // namespace tools
