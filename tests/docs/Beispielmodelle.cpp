#include "Beispielmodelle.h"

#include <gtest/gtest.h>

#include "cars/WagenModellTesthilfe.h"
#include "support/Modellpaar.h"
#include "support/Ridemodell.h"
#include "support/SchienenOVLTestmodell.h"

namespace doku {

std::vector<Beispielmodell> Beispielmodelle() {
  return {{"track", "HolzStation", SchienenmodellSchreiben},
          {"track", "HolzGerade", SchienenmodellSchreiben},
          {"cars", "Holzwagen", WagenmodellSchreiben},
          {"flatride", "Karussell", FlatridemodellSchreiben}};
}

void SchienenmodellSchreiben(const std::filesystem::path& ordner, const std::string& abschnitt) {
  // Each spline's record goes into a data block of its own at the end of the unique file.
  testhilfe::SchienenTestspline s;
  s.n = 5;
  s.m = 1;
  s.grenze = 5.5f;
  testhilfe::BaubaresSchienenmodell(abschnitt, s).Paar.Schreiben(ordner, abschnitt);
}

void WagenmodellSchreiben(const std::filesystem::path& ordner, const std::string& name) {
  wagentest::Wagenbauplan plan;
  plan.Name = name;
  wagentest::Bauen(plan).Paar.Schreiben(ordner, name);
}

void FlatridemodellSchreiben(const std::filesystem::path& ordner, const std::string& name) {
  // Just what the flat ride needs: the four ride animations, one texture, the loop and one peep path.
  testhilfe::Rideangaben a;
  a.Name = name;
  a.Animationen = {"Anim1Idle:ban", "Anim2Start:ban", "Anim3Loop:ban", "Anim4Stop:ban"};
  a.Splines = {{"Loop:spl", 4, 3.0f, false}, {"Path01:spl", 5, 2.5f, false}};
  testhilfe::RidemodellBauen(a).Paar.Schreiben(ordner, name);
}

}  // namespace doku
