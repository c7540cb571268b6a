#include "Beispielmodelle.h"

#include <gtest/gtest.h>

#include "cars/WagenModellTesthilfe.h"
#include "support/Modellpaar.h"
#include "support/SchienenOVLTestmodell.h"

namespace doku {

void SchienenmodellSchreiben(const std::filesystem::path& ordner, const std::string& abschnitt) {
  testhilfe::VollesSchienenmodell m = testhilfe::VollstaendigesSchienenmodell(abschnitt);
  // The model names its spline; the spline's record goes into a data block of its own at the end of the unique
  // file, laid out for that block's address.
  testhilfe::SchienenTestspline s;
  s.name = abschnitt + "SplineL:spl";
  s.n = 5;
  s.m = 1;
  s.grenze = 5.5f;
  testhilfe::SplineblockAnhaengen(m.Paar, s);
  m.Paar.Schreiben(ordner, abschnitt);
}

void WagenmodellSchreiben(const std::filesystem::path& ordner, const std::string& name) {
  wagentest::Wagenbauplan plan;
  plan.Name = name;
  wagentest::Bauen(plan).Paar.Schreiben(ordner, name);
}

void FlatridemodellSchreiben(const std::filesystem::path& ordner, const std::string& name) {
  // The car model's records serve the flat ride too: a visual, a BoneShape, animations, a texture, splines.
  // Without a base name its splines are called "Spl0:spl", "Spl1:spl", ...; two of them are renamed in place to
  // names of the same length, so every address in the pair stays valid.
  wagentest::Wagenbauplan plan;
  plan.Name = "";
  plan.VisualName = name + ":svd";
  plan.ShapeName = name + "Body:bsh";
  plan.Anims = {wagentest::Anim{"Anim1Idle:ban"}, wagentest::Anim{"Anim2Start:ban"},
                wagentest::Anim{"Anim3Loop:ban"}, wagentest::Anim{"Anim4Stop:ban"}};
  plan.Splines.assign(11, wagentest::Spline{});
  wagentest::Wagenmodell m = wagentest::Bauen(plan);
  for (testhilfe::Modellname& n : m.Paar.CommonNamen) {
    if (n.Name == "Spl0:spl") n.Name = "Loop:spl";
    if (n.Name == "Spl10:spl") n.Name = "Path1:spl";
  }
  m.Paar.Schreiben(ordner, name);
}

}  // namespace doku
