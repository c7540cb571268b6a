/*
 * Builds one Qt widget per control of a form model and keeps them in step with it. The constructor
 * walks the model's controls in their order, creates the matching widget under the widget of the
 * control's parent, and records it in `widgets_`. Each click, edit or page change calls the model
 * through `Ausloesen`, which shows any exception, refreshes every open view through the static
 * registry and then runs `NachHandler`. `Aktualisieren` copies captions, states and places from
 * the model into the widgets, and only then fits the captions through `Einpassen`. The two window
 * classes send Escape and Return to `Fenstertaste` before the default key handling.
 */
#include "gui/FormAnsicht.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QPalette>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <set>

#include "gui/Einpassen.h"
#include "gui/Meldungsfenster.h"
#include "platform/Codec.h"
#include "platform/Ui.h"

namespace gui {

namespace {
// Every view built and not yet destroyed; `AlleAktualisieren` walks this set after each handler.
std::set<FormAnsicht*>& Ansichten() {
  static std::set<FormAnsicht*> ansichten;
  return ansichten;
}

// Qt treats '&' as a mnemonic marker; the form library's captions here use none.
QString Beschriftung(const std::string& cp1252) { return Text(cp1252).replace('&', "&&"); }
}  // namespace

// The model holds CP1252 bytes; Qt gets them through UTF-8.
QString Text(const std::string& cp1252) { return QString::fromStdString(plattform::Cp1252ZuUtf8(cp1252)); }
std::string Cp1252(const QString& text) { return plattform::Utf8ZuCp1252(text.toStdString()); }

FormAnsicht::FormAnsicht(plattform::Form& form, QWidget& host) : QObject(&host), form_(form), host_(host) {
  host_.setWindowTitle(Text(form_.Caption));
  host_.setFixedSize(form_.ClientWidth, form_.ClientHeight);
  host_.setFont(FormSchrift(Text(form_.FontName)));
  for (plattform::Steuerelement* element : form_.Steuerelemente()) {
    QWidget* parent = &host_;
    // A parent is found only if its widget was built earlier in this loop; otherwise the control
    // lands directly on the host.
    if (element->Parent != nullptr) {
      auto it = widgets_.find(element->Parent);
      if (it != widgets_.end()) parent = it->second;
    }
    QWidget* widget = nullptr;
    switch (element->art()) {
      case plattform::Art::Button: {
        auto* button = new QPushButton(parent);
        // Every model call from a signal goes through `Ausloesen`, so an exception is shown and
        // all views refresh afterwards.
        connect(button, &QPushButton::clicked, this, [this, element] { Ausloesen([element] { element->Click(); }); });
        KnopfTasten(button);
        widget = button;
        break;
      }
      case plattform::Art::Label: {
        auto* label = new QLabel(parent);
        label->setWordWrap(static_cast<plattform::Label*>(element)->WordWrap);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        LabelKlickbar(label, element);
        widget = label;
        break;
      }
      case plattform::Art::GroupBox:
        widget = new QGroupBox(parent);
        break;
      case plattform::Art::CheckBox: {
        auto* box = new QCheckBox(parent);
        connect(box, &QCheckBox::clicked, this, [this, element] { Ausloesen([element] { element->Click(); }); });
        widget = box;
        break;
      }
      case plattform::Art::RadioButton: {
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false);  // the model decides the group
        connect(radio, &QRadioButton::clicked, this, [this, element] { Ausloesen([element] { element->Click(); }); });
        widget = radio;
        break;
      }
      case plattform::Art::ListBox: {
        auto* liste = new QListWidget(parent);
        liste->setSelectionMode(QAbstractItemView::SingleSelection);
        auto* model = static_cast<plattform::ListBox*>(element);
        // A selection is no event of the program: the model just learns it.
        connect(liste, &QListWidget::currentRowChanged, this, [model](int zeile) { model->Auswaehlen(zeile); });
        // The model learns the double-clicked row before `DblClick` runs, so the handler sees that
        // row as selected.
        connect(liste, &QListWidget::itemDoubleClicked, this, [this, model, liste](QListWidgetItem* item) {
          model->Auswaehlen(liste->row(item));
          Ausloesen([model] { model->DblClick(); });
        });
        ListeErweitern(liste, model);
        widget = liste;
        break;
      }
      case plattform::Art::PageControl: {
        auto* reiter = new QTabWidget(parent);
        auto* model = static_cast<plattform::PageControl*>(element);
        // Multi-line tabs: every tab stays in sight (shortened when the row is too narrow), none hides behind
        // scroll buttons.
        reiter->setUsesScrollButtons(!model->MultiLine);
        if (model->MultiLine) reiter->setElideMode(Qt::ElideRight);
        connect(reiter, &QTabWidget::currentChanged, this, [this, model](int index) {
          // Qt reports -1 when no tab is current, and the index may not match the model's pages;
          // both cases are ignored.
          if (index < 0 || index >= static_cast<int>(model->Seiten().size())) return;
          plattform::TabSheet* seite = model->Seiten()[static_cast<std::size_t>(index)];
          Ausloesen([model, seite] { model->Wechseln(seite); });
        });
        widget = reiter;
        break;
      }
      case plattform::Art::TabSheet: {
        // A page of its page control's tab widget; the controls placed on the sheet become its children.
        auto* seite = new QWidget();
        if (auto* reiter = qobject_cast<QTabWidget*>(parent)) {
          // Adding the first tab makes it current; blocking signals keeps that from calling
          // `Wechseln` while the form is still being built.
          const QSignalBlocker sperre(reiter);
          reiter->addTab(seite, Beschriftung(element->Caption));
        } else {
          // A sheet whose parent is no tab widget becomes a plain child widget.
          seite->setParent(parent);
        }
        widget = seite;
        break;
      }
      case plattform::Art::Edit: {
        auto* edit = new QLineEdit(parent);
        auto* model = static_cast<plattform::Edit*>(element);
        // `textEdited` fires only for typing, not for `setText` in `Aktualisieren`, so a refresh
        // is never sent back to the model.
        connect(edit, &QLineEdit::textEdited, this,
                [this, model](const QString& text) { Ausloesen([model, text] { model->SetText(Cp1252(text)); }); });
        TastenfilterVerbinden(edit, model);
        widget = edit;
        break;
      }
      case plattform::Art::LabeledEdit:
      case plattform::Art::CheckListBox:
      case plattform::Art::ComboBox:
      case plattform::Art::Memo:
      case plattform::Art::ToolBar:
      case plattform::Art::ToolButton:
        widget = ZusatzWidget(element, parent);
        break;
    }
    widget->setObjectName(QString::fromStdString(element->Name()));
    if (!element->TabStop) {
      // Only the Tab bit is cleared, so the widget can still take focus by click.
      widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(widget->focusPolicy() & ~Qt::TabFocus));
    }
    // A tab widget places its pages itself, so a sheet's model rectangle is not applied.
    if (element->art() != plattform::Art::TabSheet) {
      widget->setGeometry(element->Left, element->Top, element->Width, element->Height);
    }
    // A bold group box shows a bold caption; the controls inside it keep the regular font.
    auto fetteGruppe = [](const plattform::Steuerelement* e) {
      return e != nullptr && e->art() == plattform::Art::GroupBox && static_cast<const plattform::GroupBox*>(e)->Fett;
    };
    const bool fett = fetteGruppe(element);
    const bool inFetterGruppe = fetteGruppe(element->Parent);
    // A label always gets the model's bold flag. In a bold group the children are set to not bold
    // explicitly; otherwise they would take the group's bold font from their parent.
    if (!element->FontName.empty() || element->art() == plattform::Art::Label || fett || inFetterGruppe) {
      QFont schrift = widget->font();
      if (!element->FontName.empty()) schrift.setFamily(Text(element->FontName));
      if (element->art() == plattform::Art::Label) {
        schrift.setBold(static_cast<plattform::Label*>(element)->Fett);
      } else if (fett || inFetterGruppe) {
        schrift.setBold(fett);
      }
      widget->setFont(schrift);
    }
    if (element->art() == plattform::Art::Label) {
      // Zero leaves the palette as it is. Otherwise the value is read as 0xRRGGBB: 0x00FF8000
      // gives red 255, green 128, blue 0.
      if (const std::uint32_t farbe = static_cast<plattform::Label*>(element)->Farbe; farbe != 0) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor(static_cast<int>(farbe >> 16 & 0xFF),
                                                      static_cast<int>(farbe >> 8 & 0xFF), static_cast<int>(farbe & 0xFF)));
        widget->setPalette(palette);
      }
    }
    widgets_[element] = widget;
  }
  // Runs after every font above is set, so each remembered base font already has its family and
  // weight.
  for (auto& [element, widget] : widgets_) EinpassenVorbereiten(*widget);
  for (auto& [element, beschriftung] : beschriftungen_) EinpassenVorbereiten(*beschriftung);
  Ansichten().insert(this);
  // The registry entry goes away with the view, so `AlleAktualisieren` never reaches a destroyed
  // one.
  connect(this, &QObject::destroyed, [this] { Ansichten().erase(this); });
  // The first refresh fills in the texts, checks and places that the loop above left empty.
  Aktualisieren();
}

QWidget* FormAnsicht::Widget(const plattform::Steuerelement& element) const {
  auto it = widgets_.find(&element);
  return it == widgets_.end() ? nullptr : it->second;
}

void FormAnsicht::Aktualisieren() {
  host_.setWindowTitle(Text(form_.Caption));
  for (auto& [element, widget] : widgets_) {
    // Tab sheets are enabled here too, while their visibility and geometry stay with the tab
    // widget.
    widget->setEnabled(element->Enabled);
    // A tab widget shows and places its pages itself.
    if (element->art() != plattform::Art::TabSheet) {
      widget->setVisible(element->Visible);
      widget->setGeometry(element->Left, element->Top, element->Width, element->Height);
    }
    switch (element->art()) {
      case plattform::Art::Button:
        static_cast<QPushButton*>(widget)->setText(Beschriftung(element->Caption));
        static_cast<QPushButton*>(widget)->setDefault(static_cast<const plattform::Button*>(element)->Default);
        break;
      case plattform::Art::Label:
        static_cast<QLabel*>(widget)->setText(Text(element->Caption));
        break;
      case plattform::Art::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(Beschriftung(element->Caption));
        break;
      case plattform::Art::CheckBox: {
        auto* box = static_cast<QCheckBox*>(widget);
        box->setText(Beschriftung(element->Caption));
        box->setChecked(static_cast<const plattform::CheckBox*>(element)->Checked());
        break;
      }
      case plattform::Art::RadioButton: {
        auto* radio = static_cast<QRadioButton*>(widget);
        radio->setText(Beschriftung(element->Caption));
        radio->setChecked(static_cast<const plattform::RadioButton*>(element)->Checked());
        break;
      }
      case plattform::Art::ListBox: {
        auto* liste = static_cast<QListWidget*>(widget);
        const auto* model = static_cast<const plattform::ListBox*>(element);
        const QSignalBlocker sperre(liste);
        // The list is rebuilt only when its items differ from the model's, which keeps the scroll
        // position otherwise.
        bool gleich = liste->count() == static_cast<int>(model->Items.size());
        for (int i = 0; gleich && i < liste->count(); ++i) {
          gleich = liste->item(i)->text() == Text(model->Items[static_cast<std::size_t>(i)]);
        }
        if (!gleich) {
          liste->clear();
          for (const std::string& item : model->Items) liste->addItem(Text(item));
        }
        // Signals are still blocked here, so setting the row does not call `Auswaehlen` back.
        liste->setCurrentRow(model->ItemIndex);
        ListenauswahlAktualisieren(liste, model);
        break;
      }
      case plattform::Art::PageControl: {
        auto* reiter = static_cast<QTabWidget*>(widget);
        const auto* model = static_cast<const plattform::PageControl*>(element);
        // Blocked so that choosing the model's active page does not fire `Wechseln`.
        const QSignalBlocker sperre(reiter);
        const auto& seiten = model->Seiten();
        // If `ActivePage` is none of the pages, the current tab stays as it was.
        for (std::size_t i = 0; i < seiten.size(); ++i) {
          if (seiten[i] == model->ActivePage()) reiter->setCurrentIndex(static_cast<int>(i));
        }
        break;
      }
      case plattform::Art::TabSheet: {
        // A sheet's caption is its tab's text, set on the parent tab widget only when the sheet
        // was added as its page.
        if (auto* reiter = qobject_cast<QTabWidget*>(element->Parent ? Widget(*element->Parent) : nullptr)) {
          const int index = reiter->indexOf(widget);
          if (index >= 0) reiter->setTabText(index, Beschriftung(element->Caption));
        }
        break;
      }
      case plattform::Art::Edit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        const QString text = Text(static_cast<const plattform::Edit*>(element)->Text);
        // Setting text moves the cursor to the end, so it happens only when the model's text
        // differs, as it does not while the user types.
        if (edit->text() != text) edit->setText(text);
        break;
      }
      case plattform::Art::LabeledEdit:
      case plattform::Art::CheckListBox:
      case plattform::Art::ComboBox:
      case plattform::Art::Memo:
      case plattform::Art::ToolBar:
      case plattform::Art::ToolButton:
        ZusatzAktualisieren(element, widget);
        break;
    }
  }
  // Last, once every caption and tab text is in place: the texts that do not fit get a smaller font.
  for (auto& [element, widget] : widgets_) Einpassen(*widget);
  for (auto& [element, beschriftung] : beschriftungen_) Einpassen(*beschriftung);
}

// Handlers may change any window's model, so every registered view is refreshed, not only the one
// that fired.
void FormAnsicht::AlleAktualisieren() {
  for (FormAnsicht* ansicht : Ansichten()) ansicht->Aktualisieren();
}

namespace {
// Empty until `SpracheSetzen` is called; `Ausloesen` then uses German.
std::function<bool()>& Sprachabfrage() {
  static std::function<bool()> englisch;
  return englisch;
}
}  // namespace

void FormAnsicht::SpracheSetzen(std::function<bool()> englisch) { Sprachabfrage() = std::move(englisch); }

// Only `std::exception` is caught; anything else passes through and skips the refresh and
// `NachHandler`. After a caught exception, both still run.
void FormAnsicht::Ausloesen(const std::function<void()>& handler) {
  // As with the form library's default handler: an exception from a handler is shown, and the program goes on.
  try {
    handler();
  } catch (const std::exception& fehler) {
    // A failed allocation shows the handler's own text, not the runtime's name for it.
    const bool englisch = Sprachabfrage() && Sprachabfrage()();
    Meldungsfenster::Fehler(&host_, QApplication::applicationName(), Text(plattform::AusnahmeText(fehler, englisch)));
  }
  AlleAktualisieren();
  if (NachHandler) NachHandler();
}

plattform::Button* FormAnsicht::Zielknopf(const QKeyEvent& taste) const {
  // The keypad modifier is ignored, so the keypad's Enter counts like Return; any other modifier
  // makes the key press nothing.
  if ((taste.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return nullptr;
  // Pointer to member choosing which flag to test: `Cancel` for Escape, `Default` for Return or
  // Enter.
  bool plattform::Button::*markierung = nullptr;
  if (taste.key() == Qt::Key_Escape) {
    markierung = &plattform::Button::Cancel;
  } else if (taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter) {
    markierung = &plattform::Button::Default;
  } else {
    return nullptr;
  }
  // The first qualifying button in the model's order wins; a hidden or disabled one is passed over
  // for the next.
  for (plattform::Steuerelement* element : form_.Steuerelemente()) {
    if (element->art() != plattform::Art::Button) continue;
    auto* knopf = static_cast<plattform::Button*>(element);
    if (!(knopf->*markierung)) continue;
    const QWidget* widget = Widget(*knopf);
    if (widget != nullptr && widget->isVisible() && widget->isEnabled()) return knopf;
  }
  return nullptr;
}

bool FormAnsicht::Fenstertaste(const QKeyEvent& taste) {
  const int key = taste.key();
  // Returns true for the three keys even when no button qualifies, so the window swallows them
  // anyway.
  if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  if (plattform::Button* knopf = Zielknopf(taste)) Ausloesen([knopf] { knopf->Click(); });
  return true;
}

// Every window of the program has a system menu, a close box and a minimise box, and no maximise box.
constexpr Qt::WindowFlags kRahmen =
    Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

FormDialog::FormDialog(plattform::Form& form, QWidget* parent) : QDialog(parent), ansicht_(form, *this) {
  setWindowFlags(Qt::Dialog | kRahmen);
  // Runs after the refresh; a nonzero modal result closes the dialog with that value as the result
  // code of `done`.
  ansicht_.NachHandler = [this] {
    plattform::Form& model = ansicht_.form();
    if (model.ModalResult != 0) done(model.ModalResult);
  };
}

// Escape never rejects the dialog on its own: it ends the display only through the handler of a Cancel button.
void FormDialog::keyPressEvent(QKeyEvent* taste) {
  // Escape is consumed here, so `QDialog`'s own handling, which would reject the dialog, never
  // sees it.
  if (ansicht_.Fenstertaste(*taste)) return;
  QDialog::keyPressEvent(taste);
}

// Closing this window ends the program, as its header describes.
HauptFenster::HauptFenster(plattform::Form& form) : ansicht_(form, *this) { setWindowFlags(Qt::Window | kRahmen); }

void HauptFenster::keyPressEvent(QKeyEvent* taste) {
  if (ansicht_.Fenstertaste(*taste)) return;
  QWidget::keyPressEvent(taste);
}

}  // namespace gui
