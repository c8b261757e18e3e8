// Edits as QLineEdit: the typing limit, the selection and the modified flag, and typing
// told to the parent as EN_UPDATE and EN_CHANGE.
#include "platform/qt/control_peers.h"

#include "platform/gdi/text.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

namespace platform {

namespace {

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

} // namespace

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

std::unique_ptr<QtPeer> MakeEditPeer(HWND hwnd, QWidget* parent, DWORD style) {
    return std::make_unique<EditPeer>(hwnd, new QLineEdit(parent), style);
}

} // namespace platform
