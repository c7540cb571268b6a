/*
 * Turns each long-name case into ride model settings, the 939 message expected past the bound, and
 * a sum of the checks a builder's outcome fails. A case is taken when its text is no longer than
 * the structure name bound. NamensfallAngaben puts the text on one kind of record, and
 * NamensfallMeldung picks that record's pair address from the built Ridemodell. NamensfallBefund
 * then compares the result, the messages and the written pair with what Genommen predicts.
 */
#include "support/Ridenamen.h"

#include "ovl/OvlGrenzen.h"
#include "support/OvlTestpaar.h"

namespace testhilfe {

namespace {

constexpr std::uint32_t Grenze = ovl::OvlStrukturnameHoechstlaenge;
constexpr std::uint32_t Viele = 10000;

}  // namespace

bool Namensfall::Genommen() const { return Laenge <= Grenze; }

const std::vector<Namensfall>& Namensfaelle() {
  static const std::vector<Namensfall> faelle = {
      {"DetailStufe at the bound", Namensrekord::Stufe, Grenze, 1},
      {"DetailStufe one byte over", Namensrekord::Stufe, Grenze + 1, 1},
      {"shape bone at the bound", Namensrekord::ShapeBone, Grenze, 1},
      {"shape bone one byte over", Namensrekord::ShapeBone, Grenze + 1, 1},
      {"many shape bones at the bound", Namensrekord::ShapeBone, Grenze, Viele},
      {"many shape bones naming 1 MiB", Namensrekord::ShapeBone, 1u << 20, Viele},
      {"animation bone at the bound", Namensrekord::AnimBone, Grenze, 1},
      {"animation bone one byte over", Namensrekord::AnimBone, Grenze + 1, 1},
      {"many animation bones at the bound", Namensrekord::AnimBone, Grenze, Viele},
      {"many animation bones naming 1 MiB", Namensrekord::AnimBone, 1u << 20, Viele},
  };
  return faelle;
}

std::string NamensfallText(const Namensfall& f) { return std::string(f.Laenge, 'x'); }

Rideangaben NamensfallAngaben(const Namensfall& f, Rideangaben angaben) {
  switch (f.Rekord) {
    case Namensrekord::Stufe:
      angaben.StufenName = NamensfallText(f);
      break;
    case Namensrekord::ShapeBone:
      angaben.ShapeBoneName = NamensfallText(f);
      // Every bone of the shape names the same text, so Anzahl records share one string.
      angaben.ShapeBones = f.Anzahl;
      break;
    case Namensrekord::AnimBone:
      angaben.AnimBoneName = NamensfallText(f);
      angaben.IdleBones = f.Anzahl;
      break;
  }
  return angaben;
}

std::string NamensfallMeldung(const Namensfall& f, const Ridemodell& m, const std::string& tempOrdner) {
  // The first record naming the text: the DetailStufe itself, or the bone list of the BoneShape or
  // of the idle animation.
  const std::uint32_t rekord = f.Rekord == Namensrekord::Stufe       ? m.Stufe
                               : f.Rekord == Namensrekord::ShapeBone ? m.ShapeBoneliste
                                                                     : m.IdleBoneliste;
  return "Error 939! The file " + tempOrdner + "\\_TempOVLHelp.ovl is incomplete or damaged (offset " +
         std::to_string(rekord) + ").";
}

long NamensfallBefund(const Namensfall& f, const Ridemodell& m, const std::string& tempOrdner, std::int32_t ergebnis,
                      const std::vector<std::string>& nachrichten, const std::filesystem::path& common,
                      const std::filesystem::path& unique) {
  long befund = 0;
  if (ergebnis != (f.Genommen() ? 1 : 0)) befund += 1;
  if (nachrichten != (f.Genommen() ? std::vector<std::string>{}
                                   : std::vector<std::string>{NamensfallMeldung(f, m, tempOrdner)}))
    befund += 2;
  if (f.Genommen()) {
    // The declaration stands once in the pair's string table, whatever the number of records naming it.
    const std::string text = '\0' + NamensfallText(f) + '\0';
    const std::string bytes = std::filesystem::exists(common) ? DateiLesenBinaer(common) : "";
    const std::size_t stelle = bytes.find(text);
    if (stelle == std::string::npos || bytes.rfind(text) != stelle || !std::filesystem::exists(unique)) befund += 4;
  } else if (std::filesystem::exists(common) || std::filesystem::exists(unique)) {
    befund += 4;
  }
  return befund;
}

}  // namespace testhilfe
