// Combo boxes as QComboBox: the drop-down list and, for CBS_DROPDOWN and CBS_SIMPLE, the
// edit field, which keeps its text when the list changes.
#include "platform/qt/control_peers.h"

#include "platform/gdi/text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace platform {

namespace {

// One widget serves both control interfaces. The list side always exists; the edit side exists
// only when the QComboBox is editable.
class ComboBoxPeer : public QtPeer, public ListControl, public EditControl {
  public:
    ComboBoxPeer(HWND hwnd, QComboBox* combo, DWORD style, int listHeight)
        : QtPeer(hwnd, combo), combo_(combo) {
        // The low two bits hold the kind as a number, not as separate flags, so they are masked
        // out and compared whole.
        DWORD kind = style & 0x03;
        combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
        // Without this, pressing Enter in the edit field would add the typed text to the list,
        // whose items are the program's to manage.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setDuplicatesEnabled(true);
        if (QLineEdit* edit = combo->lineEdit()) {
            // An editable QComboBox comes with a completer that would extend what the user types.
            combo->setCompleter(nullptr);
            // textEdited reports only the user's typing, not setText, so text set by the program
            // sends no notification.
            QObject::connect(edit, &QLineEdit::textEdited, edit, [hwnd] {
                NotifyParent(hwnd, CBN_EDITUPDATE);
                NotifyParent(hwnd, CBN_EDITCHANGE);
            });
        }
        // The template's height includes the dropped-down list.
        int itemHeight = std::max(1, combo->fontMetrics().height() + 2);
        // With a listHeight of 120, a closed height of 24 and items of 16, (120 - 24) / 16 shows 6
        // rows. A template no taller than the closed box still gets one row.
        combo->setMaxVisibleItems(std::max(1, (listHeight - closedHeight()) / itemHeight));
        // activated comes only from a user's choice, unlike currentIndexChanged, so setSelection
        // does not notify the parent.
        QObject::connect(combo, &QComboBox::activated, combo,
                         [hwnd] { NotifyParent(hwnd, CBN_SELCHANGE); });
    }
    ListControl* list() override { return this; }
    void cancelMode() override {
        combo_->hidePopup();
        QtPeer::cancelMode();
    }
    // Callers must test for nullptr: the edit methods below use lineEdit() without checking it,
    // and a list-only box has none.
    EditControl* edit() override { return combo_->lineEdit() ? this : nullptr; }

    int closedHeight() const { return combo_->sizeHint().height(); }

    // The height passed in is ignored, since it may include the dropped-down list; the closed box
    // keeps its natural height.
    void setGeometry(int x, int y, int width, int, bool repaint) override {
        QtPeer::setGeometry(x, y, width, closedHeight(), repaint);
    }

    void setText(const std::string& text) override {
        if (QLineEdit* edit = combo_->lineEdit()) {
            SetEditText(edit, ToQString(text));
        } else {
            // Without an edit field the text picks the first item that begins with it, ignoring
            // case. No match gives -1, which removes the selection.
            setSelection(combo_->findText(ToQString(text), Qt::MatchStartsWith));
        }
    }
    std::string text() const override { return FromQString(combo_->currentText()); }

    int count() const override { return combo_->count(); }
    std::string itemText(int index) const override { return FromQString(combo_->itemText(index)); }
    void insertItem(int index, const std::string& text) override {
        KeepEditText keep(combo_);
        combo_->insertItem(index, ToQString(text));
        // Qt selects the first item put into an empty list by itself.
        if (combo_->count() == 1) {
            combo_->setCurrentIndex(-1); // a new list has no selection
        }
    }
    void removeItem(int index) override {
        // The edit field keeps its text and the list loses its selection if the selected
        // item goes, as the original combo box does.
        KeepEditText keep(combo_);
        // Read before the removal, because Qt then moves the current index to a neighbouring item.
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
        // Typed text belongs to no item, so removing the selection has to empty the field as well.
        if (index < 0 && combo_->lineEdit()) {
            combo_->lineEdit()->clear();
        }
    }

    void showDropDown(bool show) override { show ? combo_->showPopup() : combo_->hidePopup(); }
    bool droppedDown() const override { return combo_->view()->isVisible(); }

    void setLimit(int characters) override { SetEditLimit(combo_->lineEdit(), characters); }
    void selectText(int start, int end) override {
        SetEditSelection(combo_->lineEdit(), start, end);
    }
    DWORD selectedText() const override { return EditSelection(combo_->lineEdit()); }
    bool isModified() const override { return combo_->lineEdit()->isModified(); }
    void setModified(bool modified) override { combo_->lineEdit()->setModified(modified); }

  private:
    // Saves the edit text on construction and puts it back at the end of the scope, after whatever
    // the list change did to the field. The destructor's body runs before block_ is destroyed, so
    // the combo box's signals are still blocked during the restore.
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

} // namespace

std::unique_ptr<QtPeer> MakeComboBoxPeer(HWND hwnd, QWidget* parent, DWORD style, int listHeight) {
    return std::make_unique<ComboBoxPeer>(hwnd, new QComboBox(parent), style, listHeight);
}

} // namespace platform
