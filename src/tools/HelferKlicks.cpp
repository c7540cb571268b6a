/*
 * Forwards each button of the QBV helper group to its tool with the main window's Ui. The two
 * rename buttons also pass the text of their edit field.
 */
#include "tools/HelferKlicks.h"

#include "tools/HelferBlender.h"
#include "tools/HelferOvlmake.h"
#include "tools/HelferScenery.h"
#include "tools/Vorschlag.h"

namespace tools {

void RenameXX01BlendButtonClick(TForm5& form5, shell::TForm1& form1) {
  // The text is passed unchecked: this rename takes any length, while the scenery rename refuses
  // fewer than four characters.
  BlendPraefixUmbenennen(form1.ui(), form5.Edit32RenameXX01Blend.Text);
}

void DuplicateHiBlendButtonClick(TForm5& /*form5*/, shell::TForm1& form1) { HiBlendDuplizieren(form1.ui()); }

void CreateAutoBlenderButtonClick(TForm5& /*form5*/, shell::TForm1& form1) { BlenderBatchErstellen(form1.ui()); }

void RenameXX01SceneryButtonClick(TForm5& form5, shell::TForm1& form1) {
  SzeneriePraefixUmbenennen(form1.ui(), form5.Edit35RenameXX01Scenery.Text);
}

void DuplicateSceneryButtonClick(TForm5& /*form5*/, shell::TForm1& form1, char dezimaltrenner) {
  SzenerieDuplizieren(form1.ui(), dezimaltrenner);
}

void CreateAutoOVLmakeButtonClick(TForm5& /*form5*/, shell::TForm1& form1) { OvlmakeBatchErstellen(form1.ui()); }

void CreateSuggestionsButtonClick(TForm5& /*form5*/, shell::TForm1& form1) { VorschlaegeErstellen(form1.ui()); }

}  // namespace tools
