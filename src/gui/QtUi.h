#pragma once
// The user interface through real Qt dialogs.
#include <QWidget>

#include "platform/Ui.h"

namespace gui {

class QtUi : public plattform::Ui {
 public:
  // The window that owns the dialogs (the main window once it exists).
  void SetzeBesitzer(QWidget* besitzer) { besitzer_ = besitzer; }

  void Nachricht(const std::string& text) override;
  void Hinweis(const std::string& text, const std::string& titel) override;
  bool JaNein(const std::string& text, const std::string& titel) override;
  bool OkAbbrechen(const std::string& text, const std::string& titel) override;
  std::optional<std::string> OeffnenDialog(const std::string& muster, const std::string& anfangsordner) override;
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage, const std::string& vorgabe) override;
  void ZwischenablageSetzen(const std::string& text) override;
  std::string Zwischenablage() override;
  void WebseiteOeffnen(const std::string& adresse) override;
  int ModalZeigen(plattform::Form& form) override;
  plattform::Bildschirmpunkt Mauszeiger() override;
  void PopupZeigen(plattform::PopupMenu& menue, plattform::Bildschirmpunkt punkt) override;

 private:
  QWidget* besitzer_ = nullptr;
};

}  // namespace gui
