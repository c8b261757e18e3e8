// The printer set-up dialog (PrintDlg with PD_PRINTSETUP): the printer, its paper and the
// orientation, with OK and Cancel, and nothing of printing itself (no copies, no page
// range, no Print button). OK sets the QPrinter to what was chosen.
#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QPrinter;
class QPushButton;

namespace platform::backend {

class PrinterSetupDialog : public QDialog {
  public:
    PrinterSetupDialog(QPrinter& printer, QWidget* parent);

    void accept() override;

  private:
    void listPapers();

    QPrinter& printer_;
    QComboBox* printers_;
    QComboBox* papers_;
    QButtonGroup* orientation_;
    QPushButton* ok_;
};

} // namespace platform::backend
