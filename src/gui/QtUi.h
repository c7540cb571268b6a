#pragma once
// The user interface through real Qt dialogs.
#include <QWidget>
#include <functional>

#include "platform/Ui.h"

namespace gui {

class QtUi : public plattform::Ui {
 public:
  // The window that owns the dialogs (the main window once it exists).
  void SetzeBesitzer(QWidget* besitzer) { besitzer_ = besitzer; }
  // Tells the message boxes the program's language at the moment they are shown (true: English), so that their
  // buttons follow a change in the options at once, as the messages do. Without it they are German.
  // Qt's own texts (file dialog, input box) follow the same language whenever a dialog or window opens.
  void SetzeSprache(std::function<bool()> englisch) {
    englisch_ = std::move(englisch);
    QtTexteInSprache(Englisch());
  }

  // Installs Qt's German translation of its own texts in the application, or removes it for English.
  static void QtTexteInSprache(bool englisch);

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
  bool Englisch() const { return englisch_ && englisch_(); }

  QWidget* besitzer_ = nullptr;
  std::function<bool()> englisch_;
};

}  // namespace gui
