// The widgets of the list, check-list, drop-down, memo, labelled edit and tool-bar controls, and the extra
// events the form models take: mouse-up with its button, the user's click on a list item, typed keys through an
// edit box's key filter and clicks on a label. Everything is forwarded to the model; nothing is decided here.
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <optional>
#include <string>

#include "gui/FormAnsicht.h"

namespace gui {

namespace {

// An event filter that hands events to a function; true from the function consumes the event.
class Filter : public QObject {
 public:
  Filter(QObject* besitzer, std::function<bool(QEvent*)> pruefen) : QObject(besitzer), pruefen_(std::move(pruefen)) {}
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    return pruefen_(ereignis) || QObject::eventFilter(objekt, ereignis);
  }

 private:
  std::function<bool(QEvent*)> pruefen_;
};

std::optional<plattform::Maustaste> Taste(Qt::MouseButton knopf) {
  switch (knopf) {
    case Qt::LeftButton: return plattform::Maustaste::Links;
    case Qt::RightButton: return plattform::Maustaste::Rechts;
    case Qt::MiddleButton: return plattform::Maustaste::Mitte;
    default: return std::nullopt;
  }
}

QIcon Symbol(const plattform::Bild& bild) {
  QImage image(bild.Breite, bild.Hoehe, QImage::Format_ARGB32);
  for (int y = 0; y < bild.Hoehe; ++y) {
    for (int x = 0; x < bild.Breite; ++x) {
      image.setPixel(x, y, bild.Pixel[static_cast<std::size_t>(y * bild.Breite + x)]);
    }
  }
  return QIcon(QPixmap::fromImage(image));
}

// The mouse-up of a list-like widget goes to `melden` with its button.
void MausLoslassen(QAbstractItemView* liste, std::function<void(plattform::Maustaste)> melden) {
  liste->viewport()->installEventFilter(new Filter(liste, [melden = std::move(melden)](QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    if (const auto taste = Taste(static_cast<QMouseEvent*>(e)->button())) melden(*taste);
    return false;
  }));
}

// The items of a menu model below `ziel`: a submenu for an item with items, an action for every other one.
void MenuePunkteBauen(QMenu* ziel, const plattform::MenuItem& wurzel, plattform::MenuItem*& gewaehlt) {
  for (const std::unique_ptr<plattform::MenuItem>& item : wurzel.Items()) {
    if (!item->Visible) continue;
    if (item->Count() > 0) {
      QMenu* unter = ziel->addMenu(Text(item->Caption));
      unter->setObjectName(QString::fromStdString(item->Name()));
      unter->setEnabled(item->Enabled);
      MenuePunkteBauen(unter, *item, gewaehlt);
      continue;
    }
    QAction* aktion = ziel->addAction(Text(item->Caption));
    aktion->setObjectName(QString::fromStdString(item->Name()));
    aktion->setEnabled(item->Enabled);
    plattform::MenuItem* model = item.get();
    QObject::connect(aktion, &QAction::triggered, ziel, [&gewaehlt, model] { gewaehlt = model; });
  }
}

// The character a key press types, as the form library hands it to a key filter: a printable character,
// backspace, Return and Escape, and Ctrl with a letter as its control character (1 to 26; Ctrl+V is 22). Tab,
// Delete, the arrows, Home, End and the other navigation and editing keys type none, with or without Shift or
// Ctrl, nor does a key with Alt: they do what they do in any edit box.
std::optional<char> GetippterBuchstabe(const QKeyEvent& taste) {
  const Qt::KeyboardModifiers umschalter = taste.modifiers();
  if (umschalter & (Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const int key = taste.key();
  if (umschalter & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>(key - Qt::Key_A + 1);
    return std::nullopt;
  }
  switch (key) {
    case Qt::Key_Backspace: return '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Escape: return '\x1b';
    default: break;
  }
  // The platform gives Tab, Delete and some other keys a control character as their text; those are no typed
  // characters.
  const QList<uint> zeichen = taste.text().toUcs4();
  if (zeichen.size() != 1 || zeichen[0] < 0x20 || (zeichen[0] >= 0x7F && zeichen[0] < 0xA0)) return std::nullopt;
  const std::string cp = Cp1252(taste.text());
  if (cp.size() != 1) return std::nullopt;
  return cp[0];
}

}  // namespace

QMenu* PopupMenueBauen(const plattform::PopupMenu& menue, QWidget* parent, plattform::MenuItem*& gewaehlt) {
  auto* qmenue = new QMenu(parent);
  qmenue->setObjectName(QString::fromStdString(menue.Name()));
  MenuePunkteBauen(qmenue, menue.Items, gewaehlt);
  return qmenue;
}

QWidget* FormAnsicht::ZusatzWidget(plattform::Steuerelement* element, QWidget* parent) {
  switch (element->art()) {
    case plattform::Art::LabeledEdit: {
      auto* model = static_cast<plattform::Edit*>(element);
      auto* edit = new QLineEdit(parent);
      connect(edit, &QLineEdit::textEdited, this,
              [this, model](const QString& text) { Ausloesen([model, text] { model->SetText(Cp1252(text)); }); });
      TastenfilterVerbinden(edit, model);
      auto* beschriftung = new QLabel(parent);
      beschriftung->setObjectName(QString::fromStdString(element->Name() + "Label"));
      beschriftungen_[element] = beschriftung;
      return edit;
    }
    case plattform::Art::CheckListBox: {
      auto* model = static_cast<plattform::CheckListBox*>(element);
      auto* liste = new QListWidget(parent);
      connect(liste, &QListWidget::currentRowChanged, this, [model](int zeile) { model->ItemIndex = zeile; });
      connect(liste, &QListWidget::itemChanged, this, [this, model, liste](QListWidgetItem* item) {
        const int zeile = liste->row(item);
        Ausloesen([model, zeile] { model->HakenKlicken(zeile); });
      });
      MausLoslassen(liste, [this, model](plattform::Maustaste t) { Ausloesen([model, t] { model->MouseUp(t); }); });
      return liste;
    }
    case plattform::Art::ComboBox: {
      auto* model = static_cast<plattform::ComboBox*>(element);
      auto* combo = new QComboBox(parent);
      combo->setEditable(false);
      connect(combo, &QComboBox::activated, this, [this, model](int index) { Ausloesen([model, index] { model->Waehlen(index); }); });
      return combo;
    }
    case plattform::Art::Memo: {
      auto* memo = new QPlainTextEdit(parent);
      memo->setReadOnly(static_cast<plattform::Memo*>(element)->ReadOnly);
      return memo;
    }
    case plattform::Art::ToolBar: {
      auto* leiste = new QFrame(parent);
      leiste->setFrameShape(QFrame::NoFrame);
      return leiste;
    }
    case plattform::Art::ToolButton: {
      auto* model = static_cast<plattform::ToolButton*>(element);
      if (model->Trenner) {
        auto* linie = new QFrame(parent);
        linie->setFrameShape(QFrame::VLine);
        linie->setFrameShadow(QFrame::Sunken);
        return linie;
      }
      auto* knopf = new QToolButton(parent);
      // A tool button is drawn on its tool bar and is no control of its own: it never takes the focus, so a
      // window opens with the focus on the first control of its Tab order.
      knopf->setFocusPolicy(Qt::NoFocus);
      knopf->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      knopf->setAutoRaise(true);
      const auto* leiste = element->Parent != nullptr && element->Parent->art() == plattform::Art::ToolBar
                               ? static_cast<const plattform::ToolBar*>(element->Parent)
                               : nullptr;
      if (leiste != nullptr && leiste->Images != nullptr && model->ImageIndex >= 0 &&
          model->ImageIndex < static_cast<int>(leiste->Images->Bilder.size())) {
        knopf->setIcon(Symbol(leiste->Images->Bilder[static_cast<std::size_t>(model->ImageIndex)]));
        knopf->setIconSize(QSize(leiste->Images->Width, leiste->Images->Height));
      }
      connect(knopf, &QToolButton::clicked, this, [this, element] { Ausloesen([element] { element->Click(); }); });
      return knopf;
    }
    default:
      return new QWidget(parent);
  }
}

void FormAnsicht::ZusatzAktualisieren(const plattform::Steuerelement* element, QWidget* widget) {
  switch (element->art()) {
    case plattform::Art::LabeledEdit: {
      auto* edit = static_cast<QLineEdit*>(widget);
      const QString text = Text(static_cast<const plattform::Edit*>(element)->Text);
      if (edit->text() != text) edit->setText(text);
      if (QLabel* beschriftung = beschriftungen_[element]) {
        beschriftung->setText(Text(element->Caption));
        // Above its box and as wide as it; the fit step then sizes it to its text.
        beschriftung->setGeometry(element->Left, element->Top - 16, element->Width, 16);
        beschriftung->setVisible(element->Visible);
      }
      break;
    }
    case plattform::Art::CheckListBox: {
      auto* liste = static_cast<QListWidget*>(widget);
      const auto* model = static_cast<const plattform::CheckListBox*>(element);
      const QSignalBlocker sperre(liste);
      if (liste->count() != static_cast<int>(model->Items.size())) {
        liste->clear();
        for (std::size_t i = 0; i < model->Items.size(); ++i) {
          auto* item = new QListWidgetItem(liste);
          item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
      }
      for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* item = liste->item(i);
        item->setText(Text(model->Items[static_cast<std::size_t>(i)]));
        item->setCheckState(model->Checked(i) ? Qt::Checked : Qt::Unchecked);
      }
      liste->setCurrentRow(model->ItemIndex);
      break;
    }
    case plattform::Art::ComboBox: {
      auto* combo = static_cast<QComboBox*>(widget);
      const auto* model = static_cast<const plattform::ComboBox*>(element);
      const QSignalBlocker sperre(combo);
      bool gleich = combo->count() == static_cast<int>(model->Items.size());
      for (int i = 0; gleich && i < combo->count(); ++i) {
        gleich = combo->itemText(i) == Text(model->Items[static_cast<std::size_t>(i)]);
      }
      if (!gleich) {
        combo->clear();
        for (const std::string& item : model->Items) combo->addItem(Text(item));
      }
      combo->setCurrentIndex(model->ItemIndex);
      break;
    }
    case plattform::Art::Memo: {
      auto* memo = static_cast<QPlainTextEdit*>(widget);
      QStringList zeilen;
      for (const std::string& zeile : static_cast<const plattform::Memo*>(element)->Lines) zeilen << Text(zeile);
      const QString text = zeilen.join('\n');
      if (memo->toPlainText() != text) memo->setPlainText(text);
      break;
    }
    case plattform::Art::ToolButton:
      if (auto* knopf = qobject_cast<QToolButton*>(widget)) knopf->setText(Text(element->Caption));
      break;
    default:
      break;
  }
}

void FormAnsicht::ListeErweitern(QListWidget* liste, plattform::ListBox* model) {
  if (model->MultiSelect) {
    // Each click toggles its item and makes it the current one: the model does both.
    liste->setSelectionMode(QAbstractItemView::MultiSelection);
    disconnect(liste, &QListWidget::currentRowChanged, this, nullptr);
    connect(liste, &QListWidget::itemClicked, this, [this, model, liste](QListWidgetItem* item) {
      const int zeile = liste->row(item);
      Ausloesen([model, zeile] { model->Klicken(zeile); });
    });
  } else {
    // The click handler runs when the user changed the selection, with the mouse or the keys; the refresh from
    // the model sets the row with signals blocked, so only the user's changes arrive here.
    connect(liste, &QListWidget::currentRowChanged, this, [this, model](int zeile) {
      if (!model->OnClick || zeile < 0) return;
      Ausloesen([model, zeile] { model->Klicken(zeile); });
    });
  }
  MausLoslassen(liste, [this, model](plattform::Maustaste t) { Ausloesen([model, t] { model->MouseUp(t); }); });
}

void FormAnsicht::ListenauswahlAktualisieren(QListWidget* liste, const plattform::ListBox* model) {
  if (!model->MultiSelect) return;
  const QSignalBlocker sperre(liste);
  if (model->ItemIndex >= 0) liste->setCurrentRow(model->ItemIndex, QItemSelectionModel::NoUpdate);
  for (int i = 0; i < liste->count(); ++i) liste->item(i)->setSelected(model->Selected(i));
}

void FormAnsicht::TastenfilterVerbinden(QLineEdit* edit, plattform::Edit* model) {
  if (!model->OnKeyPress) return;
  // A typed character goes through the model's filter, and the model then holds text and caret; every other key
  // works as in any edit box. Escape and Return go to the window instead when they press a button there.
  edit->installEventFilter(new Filter(edit, [this, edit, model](QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* taste = static_cast<QKeyEvent*>(e);
    const std::optional<char> getippt = GetippterBuchstabe(*taste);
    if (!getippt || Zielknopf(*taste) != nullptr) return false;
    const char zeichen = *getippt;
    if (edit->hasSelectedText()) {
      model->SelStart = edit->selectionStart();
      model->SelLength = static_cast<int>(edit->selectedText().size());
    } else {
      model->SelStart = edit->cursorPosition();
      model->SelLength = 0;
    }
    const bool caretVorn = edit->hasSelectedText() && edit->cursorPosition() == edit->selectionStart();
    Ausloesen([model, zeichen] { model->Tastendruck(zeichen); });
    // A refused character leaves text and selection as they were, the caret at the same end; a taken one leaves
    // the caret behind it.
    if (model->SelLength > 0 && caretVorn) {
      edit->setSelection(model->SelStart + model->SelLength, -model->SelLength);
    } else if (model->SelLength > 0) {
      edit->setSelection(model->SelStart, model->SelLength);
    } else {
      edit->setCursorPosition(model->SelStart);
    }
    return true;
  }));
}

void FormAnsicht::KnopfTasten(QPushButton* knopf) {
  // Qt would make a button of a dialog the default button when it gets the focus, or the first one when the
  // dialog opens, and Return anywhere would press it. Here only the model's Default mark makes one.
  knopf->setAutoDefault(false);
  knopf->installEventFilter(new Filter(knopf, [knopf](QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* taste = static_cast<QKeyEvent*>(e);
    if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter) return false;
    if ((taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      taste->ignore();  // to the window, which presses nothing for it
      return true;
    }
    knopf->click();
    return true;
  }));
}

void FormAnsicht::LabelKlickbar(QLabel* label, plattform::Steuerelement* model) {
  if (!model->OnClick) return;
  label->setCursor(Qt::PointingHandCursor);
  label->installEventFilter(new Filter(label, [this, model](QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
    Ausloesen([model] { model->Click(); });
    return true;
  }));
}

}  // namespace gui
