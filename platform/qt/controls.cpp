#include "platform/qt/controls.h"

#include "platform/gdi/text.h"
#include "platform/qt/scroll_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QValidator>

namespace platform {

namespace {

// ---- Common --------------------------------------------------------------

// Statics show "&x" as x (the mnemonic is not drawn) and "&&" as one ampersand.
QString WithoutMnemonics(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return ToQString(shown);
}

// Typing may not make the text longer than the limit; text the program sets may be
// longer (as EM_LIMITTEXT leaves it on Windows), and the user may still shorten it.
class LimitValidator : public QValidator {
  public:
    LimitValidator(QLineEdit* edit, int limit)
        : QValidator(edit), limit_(limit), length_(edit->text().size()) {}
    State validate(QString& input, int&) const override {
        if (input.size() > limit_ && input.size() > length_) {
            return Invalid;
        }
        length_ = input.size();
        return Acceptable;
    }
    // The program set the text (which Qt does not validate).
    void textSet(qsizetype length) { length_ = length; }

  private:
    int limit_;
    mutable qsizetype length_; // of the text accepted last
};

void SetEditLimit(QLineEdit* edit, int characters) {
    delete edit->validator();
    edit->setValidator(characters > 0 ? new LimitValidator(edit, characters) : nullptr);
}

void SetEditText(QLineEdit* edit, const QString& text) {
    QSignalBlocker block(edit);
    edit->setText(text);
    edit->setCursorPosition(0);
    if (auto* limit =
            const_cast<LimitValidator*>(dynamic_cast<const LimitValidator*>(edit->validator()))) {
        limit->textSet(text.size());
    }
}

void SetEditSelection(QLineEdit* edit, int start, int end) {
    int length = static_cast<int>(edit->text().size());
    if (end < 0 || end > length) {
        end = length;
    }
    start = std::clamp(start, 0, length);
    edit->setSelection(start, end - start);
}

DWORD EditSelection(const QLineEdit* edit) {
    int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int end =
        edit->hasSelectedText() ? start + static_cast<int>(edit->selectedText().size()) : start;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
}

class ControlPeer : public QtPeer {
  public:
    ControlPeer(HWND hwnd, QWidget* widget) : QtPeer(hwnd, widget) {}
    void setText(const std::string& text) override {
        text_ = text;
        showText();
    }
    std::string text() const override { return text_; }

  protected:
    virtual void showText() {}
    std::string text_;
};

// ---- Static and group box -----------------------------------------------

class StaticPeer : public ControlPeer {
  public:
    StaticPeer(HWND hwnd, QLabel* label, DWORD style) : ControlPeer(hwnd, label), style_(style) {
        label->setTextFormat(Qt::PlainText);
        Qt::Alignment horizontal = Qt::AlignLeft;
        switch (style & 0x0F) {
        case SS_CENTER:
            horizontal = Qt::AlignHCenter;
            break;
        case SS_RIGHT:
            horizontal = Qt::AlignRight;
            break;
        default:
            break;
        }
        label->setAlignment(horizontal | Qt::AlignTop);
        DWORD kind = style & 0x0F;
        label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
    }

  protected:
    void showText() override {
        auto* label = static_cast<QLabel*>(frame());
        label->setText((style_ & SS_NOPREFIX) ? ToQString(text_) : WithoutMnemonics(text_));
    }

  private:
    DWORD style_;
};

class GroupBoxPeer : public ControlPeer {
  public:
    GroupBoxPeer(HWND hwnd, QGroupBox* box) : ControlPeer(hwnd, box) {
        // A group box is only a frame: clicks go to what lies under it.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void showText() override { static_cast<QGroupBox*>(frame())->setTitle(ToQString(text_)); }
};

// ---- Buttons -------------------------------------------------------------

class ButtonPeer : public ControlPeer, public ButtonControl {
  public:
    ButtonPeer(HWND hwnd, QAbstractButton* button, DWORD style)
        : ControlPeer(hwnd, button), button_(button) {
        DWORD kind = style & 0x0F;
        bool automatic = kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON;
        bool checkable = kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON;
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [this, hwnd, automatic, checkable] {
                             if (checkable && !automatic) {
                                 // A plain check box or radio button changes only when the
                                 // program checks it.
                                 QSignalBlocker block(button_);
                                 button_->setChecked(!button_->isChecked());
                             }
                             NotifyParent(hwnd, BN_CLICKED);
                         });
    }
    ButtonControl* button() override { return this; }

    void setCheck(int state) override {
        QSignalBlocker block(button_);
        button_->setChecked(state == BST_CHECKED);
    }
    int check() const override { return button_->isChecked() ? BST_CHECKED : BST_UNCHECKED; }
    void setHighlight(bool pressed) override { button_->setDown(pressed); }
    bool highlight() const override { return button_->isDown(); }
    // Push buttons keep their own face; only the text colour follows WM_CTLCOLOR.
    void setColors(const ControlColors&) override {}

  protected:
    void showText() override { button_->setText(ToQString(text_)); }

  private:
    QAbstractButton* button_;
};

// ---- Edit ----------------------------------------------------------------

class EditPeer : public QtPeer, public EditControl {
  public:
    EditPeer(HWND hwnd, QLineEdit* edit, DWORD style) : QtPeer(hwnd, edit), edit_(edit) {
        edit->setFrame((style & WS_BORDER) != 0);
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (style & ES_CENTER) {
            horizontal = Qt::AlignHCenter;
        } else if (style & ES_RIGHT) {
            horizontal = Qt::AlignRight;
        }
        edit->setAlignment(horizontal | Qt::AlignVCenter);
        edit->setReadOnly((style & ES_READONLY) != 0);
        if (style & ES_PASSWORD) {
            edit->setEchoMode(QLineEdit::Password);
        }
        // Typing tells the parent before (EN_UPDATE) and after (EN_CHANGE) the new text
        // shows; here both come once Qt has taken the change.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [hwnd] {
            NotifyParent(hwnd, EN_UPDATE);
            NotifyParent(hwnd, EN_CHANGE);
        });
    }
    EditControl* edit() override { return this; }

    void setText(const std::string& text) override { SetEditText(edit_, ToQString(text)); }
    std::string text() const override { return FromQString(edit_->text()); }

    void setLimit(int characters) override { SetEditLimit(edit_, characters); }
    void selectText(int start, int end) override { SetEditSelection(edit_, start, end); }
    DWORD selectedText() const override { return EditSelection(edit_); }
    bool isModified() const override { return edit_->isModified(); }
    void setModified(bool modified) override { edit_->setModified(modified); }

  private:
    QLineEdit* edit_;
};

// ---- List box ------------------------------------------------------------

class ListBoxPeer : public QtPeer, public ListControl {
  public:
    ListBoxPeer(HWND hwnd, QListWidget* list, DWORD style)
        : QtPeer(hwnd, list), list_(list), integralHeight_(!(style & LBS_NOINTEGRALHEIGHT)) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
        list->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
        list->setFrameShadow(QFrame::Plain);
        list->setUniformItemSizes(true);
        if (style & LBS_NOTIFY) {
            QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, hwnd] {
                if (!programmatic_ && selection() >= 0) {
                    NotifyParent(hwnd, LBN_SELCHANGE);
                }
            });
            QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                             [hwnd] { NotifyParent(hwnd, LBN_DBLCLK); });
        }
    }
    ListControl* list() override { return this; }
    // Without LBS_NOINTEGRALHEIGHT the box shrinks to show whole rows only.
    void setGeometry(int x, int y, int width, int height, bool repaint) override {
        if (integralHeight_) {
            const int frame = 2 * list_->frameWidth();
            const int row = RowHeight();
            if (row > 0 && height - frame >= row) {
                height = frame + (height - frame) / row * row;
            }
        }
        QtPeer::setGeometry(x, y, width, height, repaint);
    }
    void setText(const std::string&) override {}
    std::string text() const override { return {}; }

    int count() const override { return list_->count(); }
    std::string itemText(int index) const override {
        return FromQString(list_->item(index)->text());
    }
    void insertItem(int index, const std::string& text) override {
        Quiet quiet(this);
        list_->insertItem(index, ToQString(text));
    }
    void removeItem(int index) override {
        Quiet quiet(this);
        delete list_->takeItem(index);
    }
    void clear() override {
        Quiet quiet(this);
        list_->clear();
    }
    int selection() const override {
        QList<QListWidgetItem*> selected = list_->selectedItems();
        return selected.isEmpty() ? -1 : list_->row(selected.front());
    }
    void setSelection(int index) override {
        Quiet quiet(this);
        if (index < 0) {
            list_->clearSelection();
            return;
        }
        list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(list_->item(index));
    }

  private:
    // Changes the program makes send no notification.
    struct Quiet {
        explicit Quiet(ListBoxPeer* peer) : peer_(peer), was_(peer->programmatic_) {
            peer->programmatic_ = true;
        }
        ~Quiet() { peer_->programmatic_ = was_; }
        ListBoxPeer* peer_;
        bool was_;
    };
    // The height of a row as the box draws its items (measured on a probe item while
    // the box is empty).
    int RowHeight() {
        if (list_->count() > 0) {
            return list_->sizeHintForRow(0);
        }
        Quiet quiet(this);
        list_->addItem(QStringLiteral("Xg"));
        const int row = list_->sizeHintForRow(0);
        delete list_->takeItem(0);
        return row;
    }

    QListWidget* list_;
    bool integralHeight_;
    bool programmatic_ = false;
};

// ---- Combo box -----------------------------------------------------------

class ComboBoxPeer : public QtPeer, public ListControl, public EditControl {
  public:
    ComboBoxPeer(HWND hwnd, QComboBox* combo, DWORD style, int listHeight)
        : QtPeer(hwnd, combo), combo_(combo) {
        DWORD kind = style & 0x03;
        combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setDuplicatesEnabled(true);
        if (QLineEdit* edit = combo->lineEdit()) {
            combo->setCompleter(nullptr);
            QObject::connect(edit, &QLineEdit::textEdited, edit, [hwnd] {
                NotifyParent(hwnd, CBN_EDITUPDATE);
                NotifyParent(hwnd, CBN_EDITCHANGE);
            });
        }
        // The template's height includes the dropped-down list.
        int itemHeight = std::max(1, combo->fontMetrics().height() + 2);
        combo->setMaxVisibleItems(std::max(1, (listHeight - closedHeight()) / itemHeight));
        QObject::connect(combo, &QComboBox::activated, combo,
                         [hwnd] { NotifyParent(hwnd, CBN_SELCHANGE); });
    }
    ListControl* list() override { return this; }
    EditControl* edit() override { return combo_->lineEdit() ? this : nullptr; }

    int closedHeight() const { return combo_->sizeHint().height(); }

    void setGeometry(int x, int y, int width, int, bool repaint) override {
        QtPeer::setGeometry(x, y, width, closedHeight(), repaint);
    }

    void setText(const std::string& text) override {
        if (QLineEdit* edit = combo_->lineEdit()) {
            SetEditText(edit, ToQString(text));
        } else {
            setSelection(combo_->findText(ToQString(text), Qt::MatchStartsWith));
        }
    }
    std::string text() const override { return FromQString(combo_->currentText()); }

    int count() const override { return combo_->count(); }
    std::string itemText(int index) const override { return FromQString(combo_->itemText(index)); }
    void insertItem(int index, const std::string& text) override {
        KeepEditText keep(combo_);
        combo_->insertItem(index, ToQString(text));
        if (combo_->count() == 1) {
            combo_->setCurrentIndex(-1); // a new list has no selection
        }
    }
    void removeItem(int index) override {
        // The edit field keeps its text and the list loses its selection if the selected
        // item goes, as the original combo box does.
        KeepEditText keep(combo_);
        bool wasSelected = combo_->currentIndex() == index;
        combo_->removeItem(index);
        if (wasSelected) {
            combo_->setCurrentIndex(-1);
        }
    }
    void clear() override {
        KeepEditText keep(combo_);
        combo_->clear();
    }
    int selection() const override { return combo_->currentIndex(); }
    void setSelection(int index) override {
        QSignalBlocker block(combo_);
        combo_->setCurrentIndex(index);
        if (index < 0 && combo_->lineEdit()) {
            combo_->lineEdit()->clear();
        }
    }

    void setLimit(int characters) override { SetEditLimit(combo_->lineEdit(), characters); }
    void selectText(int start, int end) override {
        SetEditSelection(combo_->lineEdit(), start, end);
    }
    DWORD selectedText() const override { return EditSelection(combo_->lineEdit()); }
    bool isModified() const override { return combo_->lineEdit()->isModified(); }
    void setModified(bool modified) override { combo_->lineEdit()->setModified(modified); }

  private:
    struct KeepEditText {
        explicit KeepEditText(QComboBox* combo)
            : combo_(combo), block_(combo),
              text_(combo->lineEdit() ? combo->lineEdit()->text() : QString()) {}
        ~KeepEditText() {
            if (QLineEdit* edit = combo_->lineEdit()) {
                SetEditText(edit, text_);
            }
        }
        QComboBox* combo_;
        QSignalBlocker block_;
        QString text_;
    };
    QComboBox* combo_;
};

// ---- Scroll bar ----------------------------------------------------------

class ScrollBarPeer : public QtPeer {
  public:
    ScrollBarPeer(HWND hwnd, QScrollBar* bar, DWORD style) : QtPeer(hwnd, bar), bar_(bar) {
        bar->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
        new ScrollBarLink(bar, hwnd, SB_CTL);
        ScrollBarLink::Show(bar, ScrollState{});
    }
    void setText(const std::string&) override {}
    std::string text() const override { return {}; }
    void scrollChanged(int16_t bar, const ScrollState& state, bool) override {
        if (bar == SB_CTL) {
            ScrollBarLink::Show(bar_, state);
        }
    }

  private:
    QScrollBar* bar_;
};

std::unique_ptr<QtPeer> MakePeer(Window& window, QWidget* parent, int listHeight) {
    HWND hwnd = window.hwnd;
    DWORD style = window.style;
    switch (window.windowClass->kind) {
    case WindowKind::Static:
        return std::make_unique<StaticPeer>(hwnd, new QLabel(parent), style);
    case WindowKind::Edit:
        return std::make_unique<EditPeer>(hwnd, new QLineEdit(parent), style);
    case WindowKind::ListBox:
        return std::make_unique<ListBoxPeer>(hwnd, new QListWidget(parent), style);
    case WindowKind::ComboBox:
        return std::make_unique<ComboBoxPeer>(hwnd, new QComboBox(parent), style, listHeight);
    case WindowKind::ScrollBar: {
        auto orientation = (style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal;
        return std::make_unique<ScrollBarPeer>(hwnd, new QScrollBar(orientation, parent), style);
    }
    case WindowKind::Button: {
        DWORD kind = style & 0x0F;
        if (kind == BS_GROUPBOX) {
            return std::make_unique<GroupBoxPeer>(hwnd, new QGroupBox(parent));
        }
        QAbstractButton* button;
        if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX) {
            button = new QCheckBox(parent);
        } else if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) {
            auto* radio = new QRadioButton(parent);
            radio->setAutoExclusive(kind == BS_AUTORADIOBUTTON);
            button = radio;
        } else {
            auto* push = new QPushButton(parent);
            push->setAutoDefault(false);
            push->setDefault(kind == BS_DEFPUSHBUTTON);
            button = push;
        }
        return std::make_unique<ButtonPeer>(hwnd, button, style);
    }
    default:
        return nullptr;
    }
}

template <class Widget> Widget* WidgetOf(HWND hwnd) {
    QtPeer* peer = QtPeerOf(hwnd);
    return peer ? qobject_cast<Widget*>(peer->frame()) : nullptr;
}

} // namespace

std::unique_ptr<WindowPeer> CreateControlPeer(Window& window, const std::string& text,
                                              const Placement& placement) {
    QtPeer* parentPeer = QtPeerOf(window.parent);
    QWidget* parent = parentPeer ? parentPeer->client() : nullptr;
    std::unique_ptr<QtPeer> peer = MakePeer(window, parent, placement.height);
    if (!peer) {
        return nullptr;
    }
    QWidget* widget = peer->frame();
    widget->hide();
    peer->setText(text);
    peer->setGeometry(placement.x, placement.y, placement.width, placement.height, false);
    if (window.style & WS_DISABLED) {
        widget->setEnabled(false);
    }
    return peer;
}

QLineEdit* EditWidgetOf(HWND hwnd) {
    if (QLineEdit* edit = WidgetOf<QLineEdit>(hwnd)) {
        return edit;
    }
    QComboBox* combo = WidgetOf<QComboBox>(hwnd);
    return combo ? combo->lineEdit() : nullptr;
}

QListWidget* ListWidgetOf(HWND hwnd) {
    return WidgetOf<QListWidget>(hwnd);
}

QComboBox* ComboWidgetOf(HWND hwnd) {
    return WidgetOf<QComboBox>(hwnd);
}

} // namespace platform
