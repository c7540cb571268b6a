#pragma once
// A Ui for runs without a user (benchmarks, fuzzing): it shows nothing, counts the messages it was given,
// answers every question alike and the open dialog with a preset file.
#include <optional>
#include <string>

#include "platform/Ui.h"

namespace plattform {

class StilleUi : public Ui {
 public:
  int nachrichten = 0;               // messages given since construction
  bool antwort = false;              // the answer to Yes/No and OK/Cancel boxes
  std::optional<std::string> datei;  // what the open dialog "chooses"; nullopt: cancelled

  void Nachricht(const std::string&) override { ++nachrichten; }
  bool JaNein(const std::string&, const std::string&) override { return antwort; }
  bool OkAbbrechen(const std::string&, const std::string&) override { return antwort; }
  std::optional<std::string> OeffnenDialog(const std::string&, const std::string&) override { return datei; }
  std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void ZwischenablageSetzen(const std::string&) override {}
  std::string Zwischenablage() override { return {}; }
  void WebseiteOeffnen(const std::string&) override {}
  int ModalZeigen(Form&) override { return 0; }
};

}  // namespace plattform
