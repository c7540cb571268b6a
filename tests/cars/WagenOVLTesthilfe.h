#pragma once
// Shared pieces of the car build tests: the structures of the car set written into a fresh workspace (the
// RideCars and the RideTrain, then the two empty blocks where the models would start), assembled into the car
// pair and read back through the reader core.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "cars/RideCar.h"
#include "cars/RideTrain.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/BahnPaarLesen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Dateien.h"
#include "shell/Hauptdaten.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace wagentest {

struct Paarbau {
  testhilfe::ScriptedUi ui;
  testhilfe::TempVerzeichnis temp;
  shell::Programmoptionen opt;
  ovl::OvlArbeitsbereich ws;
  std::array<std::int32_t, cars::WagenSlotPlaetze> texturReferenz{};
  bahntest::Bahnpaar paar;
  std::uint32_t block1Start = 0;  // pair address of block 1 of the unique data slot (file type 2, block 4)

  Paarbau() {
    opt.TempOrdner = temp.text() + "/Temp";
    opt.WagenDatenOrdner = temp.text() + "/";
  }
  std::string Ausgabeordner(const cars::WagenDaten& w) const { return opt.WagenDatenOrdner + w.WagenName; }

  // Writes the cars and the train as the build does and assembles the pair; false when a step failed.
  bool Bauen(const cars::WagenDaten& w) {
    plattform::OrdnerAnlegen(opt.TempOrdner);
    plattform::OrdnerAnlegen(Ausgabeordner(w));
    const bool ok = ovl::ArbeitsbereichZuruecksetzen(ws, opt, ui) && ovl::BlockOeffnen(ws, ovl::StrukturdatenUnique) &&
                    cars::RideCarsSchreiben(ws, w, opt.AddOns) && cars::RideTrainSchreiben(ws, w) &&
                    ovl::BlockOeffnen(ws, ovl::StrukturdatenUnique) &&
                    ovl::BlockOeffnen(ws, ovl::StrukturdatenCommon) &&
                    cars::WagenPaarErstellen(ws, opt, w.WagenName, Ausgabeordner(w), texturReferenz);
    if (!ok) return false;
    paar = bahntest::BahnpaarLesen(Ausgabeordner(w) + "/" + w.WagenName + ".common.ovl",
                                   Ausgabeordner(w) + "/" + w.WagenName + ".unique.ovl");
    block1Start = paar.umap.Block(2, 4).Start;
    return true;
  }

  float F32(std::uint32_t a) const {
    const std::uint32_t bits = paar.U32(a);
    float f = 0;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  std::int32_t I32(std::uint32_t a) const { return static_cast<std::int32_t>(paar.U32(a)); }
  // The structure name a field is filled with ("" when the field has no Symbol).
  std::string Symbol(std::uint32_t a) const {
    const bahntest::Bahnpaar::Symbol* s = paar.SymbolAn(a);
    return s == nullptr ? "" : s->text;
  }
  // The directory entry whose data pointer is `daten`.
  const bahntest::Bahnpaar::Verzeichnis* Verzeichnis(std::uint32_t daten) const {
    for (const auto& v : paar.dirUnique)
      if (v.daten == daten) return &v;
    return nullptr;
  }
};

}  // namespace wagentest
