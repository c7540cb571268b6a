#pragma once
// Draws a form model with Qt widgets at the model's positions and sizes, forwards clicks and edits to the model
// and refreshes every widget from the model after each handler. It adds no behaviour of its own.
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/Steuerelemente.h"

namespace gui {

QString Text(const std::string& cp1252);
std::string Cp1252(const QString& text);

// Builds a popup menu model as a QMenu with its submenus (FormAnsichtZusatz.cpp). Triggering an item stores it in
// `gewaehlt`; the caller clicks it once the menu has closed.
QMenu* PopupMenueBauen(const plattform::PopupMenu& menue, QWidget* parent, plattform::MenuItem*& gewaehlt);

// The widgets of one form, built inside a host widget.
class FormAnsicht : public QObject {
  Q_OBJECT
 public:
  FormAnsicht(plattform::Form& form, QWidget& host);

  // Reads captions, enabled states, check states and texts back from the model.
  void Aktualisieren();
  plattform::Form& form() { return form_; }
  QWidget* Widget(const plattform::Steuerelement& element) const;

  // Runs after every handler (after the refresh); a modal dialog uses it to close on a modal result.
  std::function<void()> NachHandler;

  // Every visible form view refreshes after any handler, since a handler may change another window's model.
  static void AlleAktualisieren();

  // Escape and Return reaching the window, as the form library takes them: Escape presses the button marked
  // Cancel, Return (without Shift, Ctrl or Alt) the one marked Default, when that button is visible and enabled;
  // without one the key does nothing. True when the key was one of the two, which the window then consumes.
  bool Fenstertaste(const QKeyEvent& taste);

  // The program's language for the texts the views show themselves (the default handler's box); set once at
  // start-up, German until then.
  static void SpracheSetzen(std::function<bool()> englisch);

 private:
  void Ausloesen(const std::function<void()>& handler);
  // The button that Escape or Return presses in this window: the visible and enabled button marked Cancel or
  // Default, for the key without Shift, Ctrl or Alt; nullptr for any other key and when no button qualifies.
  plattform::Button* Zielknopf(const QKeyEvent& taste) const;
  // A focused button takes Return as a press; no button becomes a default button on its own (FormAnsichtZusatz.cpp).
  void KnopfTasten(QPushButton* knopf);

  // The widget kinds of the assistant's controls (FormAnsichtZusatz.cpp): created and refreshed here, and the
  // extra events of lists, edit boxes and labels.
  QWidget* ZusatzWidget(plattform::Steuerelement* element, QWidget* parent);
  void ZusatzAktualisieren(const plattform::Steuerelement* element, QWidget* widget);
  void ListeErweitern(QListWidget* liste, plattform::ListBox* model);
  void ListenauswahlAktualisieren(QListWidget* liste, const plattform::ListBox* model);
  void TastenfilterVerbinden(QLineEdit* edit, plattform::Edit* model);
  void LabelKlickbar(QLabel* label, plattform::Steuerelement* model);
  std::map<const plattform::Steuerelement*, QLabel*> beschriftungen_;  // the labels of labelled edit boxes

  plattform::Form& form_;
  QWidget& host_;
  std::map<const plattform::Steuerelement*, QWidget*> widgets_;
};

// A form shown modally.
class FormDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FormDialog(plattform::Form& form, QWidget* parent = nullptr);
  FormAnsicht& ansicht() { return ansicht_; }

 protected:
  void keyPressEvent(QKeyEvent* taste) override;

 private:
  FormAnsicht ansicht_;
};

// The main window: closing it ends the program.
class HauptFenster : public QWidget {
  Q_OBJECT
 public:
  explicit HauptFenster(plattform::Form& form);
  FormAnsicht& ansicht() { return ansicht_; }

 protected:
  void keyPressEvent(QKeyEvent* taste) override;

 private:
  FormAnsicht ansicht_;
};

}  // namespace gui
