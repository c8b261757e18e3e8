// The peers of the controls, one file per control class: static, button (with check
// boxes, radio buttons and group boxes), edit, list box, combo box and scroll bar. Each
// maker builds the widget in parent and the peer that turns the user's actions on it into
// the original notifications.
#pragma once

#include "platform/core/window.h"
#include "platform/qt/peer.h"

#include <QString>

#include <memory>
#include <string>

class QLineEdit;
class QWidget;

namespace platform {

std::unique_ptr<QtPeer> MakeStaticPeer(HWND hwnd, QWidget* parent, DWORD style);
std::unique_ptr<QtPeer> MakeButtonPeer(HWND hwnd, QWidget* parent, DWORD style);
std::unique_ptr<QtPeer> MakeEditPeer(HWND hwnd, QWidget* parent, DWORD style);
std::unique_ptr<QtPeer> MakeListBoxPeer(HWND hwnd, QWidget* parent, DWORD style);
// listHeight: the template's height, which includes the dropped-down list.
std::unique_ptr<QtPeer> MakeComboBoxPeer(HWND hwnd, QWidget* parent, DWORD style, int listHeight);
std::unique_ptr<QtPeer> MakeScrollBarPeer(HWND hwnd, QWidget* parent, DWORD style);

// A control whose text is kept here and shown by the widget its own way.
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

// The edit field of edits and combo boxes: the typing limit, the text the program sets
// (no notification), the selection.
void SetEditLimit(QLineEdit* edit, int characters);
void SetEditText(QLineEdit* edit, const QString& text);
void SetEditSelection(QLineEdit* edit, int start, int end);
DWORD EditSelection(const QLineEdit* edit);

} // namespace platform
