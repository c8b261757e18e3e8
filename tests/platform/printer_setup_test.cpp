// The printer set-up dialog: printer, paper and orientation with OK and Cancel, none of the
// print dialog's parts, and OK writes the choice into the printer.
#include "platform/qt/printer_setup_dialog.h"
#include "platform/qt/printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::backend::PrinterSetupDialog;

// A printer set to the print dialog's PDF file, portrait A4: there whatever queues the
// machine has.
void ToPdfFile(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("setup-test-map.pdf")));
    // A4 and portrait are the known start: the dialog must open with them selected, and Cancel
    // must leave them in place.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

// Radio buttons are QAbstractButtons too, so they are listed beside the push buttons. Mnemonic
// marks are removed and the texts sorted, so "&OK" and "Cancel" give {"Cancel", "OK"} whatever the
// order of creation.
QStringList ButtonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text().remove('&');
    }
    texts.sort();
    return texts;
}

// Tells the paper list from the printer list by its content: it is the first combo box with an
// entry "A5". Returns null if there is none.
QComboBox* PaperCombo(const QWidget& dialog) {
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        if (combo->findText(QStringLiteral("A5")) >= 0) {
            return combo;
        }
    }
    return nullptr;
}

// Finds a radio button by its label without the mnemonic mark, or returns null.
QRadioButton* Radio(const QWidget& dialog, const QString& text) {
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
        if (radio->text().remove('&') == text) {
            return radio;
        }
    }
    return nullptr;
}

TEST(PrinterSetupDialogTest, OffersPrinterPaperAndOrientationWithOkAndCancelOnly) {
    QPrinter printer;
    ToPdfFile(printer);
    PrinterSetupDialog dialog(printer, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printer setup"));
    // The whole list is compared, so any further button in the dialog fails here.
    EXPECT_EQ(ButtonTexts(dialog), (QStringList{"Cancel", "Landscape", "OK", "Portrait"}));
    EXPECT_TRUE(dialog.findChildren<QSpinBox*>().isEmpty()) << "no copies";
    // An editable combo box holds a QLineEdit as well, so this also requires that both lists are
    // choose-only.
    EXPECT_TRUE(dialog.findChildren<QLineEdit*>().isEmpty()) << "no page range";
    EXPECT_EQ(dialog.findChildren<QComboBox*>().size(), 2) << "the printer and the paper";
    QComboBox* paper = PaperCombo(dialog);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->currentText(), QStringLiteral("A4"));
    ASSERT_NE(Radio(dialog, "Portrait"), nullptr);
    EXPECT_TRUE(Radio(dialog, "Portrait")->isChecked());
}

// OK takes the paper and orientation chosen; Cancel leaves the printer as it was.
TEST(PrinterSetupDialogTest, OkSetsThePrinterAndCancelKeepsIt) {
    // Each pass makes its own printer and dialog, so what OK wrote cannot carry over into the
    // Cancel pass.
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QPrinter printer;
        ToPdfFile(printer);
        PrinterSetupDialog dialog(printer, nullptr);
        QComboBox* paper = PaperCombo(dialog);
        ASSERT_NE(paper, nullptr);
        // Both settings are moved away from ToPdfFile's start, so a kept value and a written one
        // cannot look alike.
        paper->setCurrentIndex(paper->findText(QStringLiteral("A5")));
        Radio(dialog, "Landscape")->setChecked(true);
        // The dialog is never shown or run; the choice has to be in the printer by the time
        // accept() returns.
        ok ? dialog.accept() : dialog.reject();
        // Read back from the printer and not from the dialog's widgets, which hold the new choice
        // after Cancel too.
        const platform::PrinterChoice choice = platform::backend::ChoiceOf(printer);
        EXPECT_EQ(choice.driver, "PDF");
        EXPECT_EQ(choice.paperSize, ok ? DMPAPER_A5 : DMPAPER_A4);
        EXPECT_EQ(choice.orientation, ok ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    }
}

// PrintDlg's set-up request shows the set-up dialog, not the print dialog under its title.
TEST(PrinterSetupDialogTest, TheSetupRequestShowsTheSetupDialog) {
    QPrinter pdf;
    ToPdfFile(pdf);
    platform::PrintDialogRequest request;
    request.setup = true;
    request.flags = PD_PRINTSETUP;
    request.printer = platform::backend::ChoiceOf(pdf);
    QStringList shown;
    QString title;
    QTimer poll;
    // ShowPrintDialog does not return until its dialog is answered, so the answer has to come from
    // a timer inside the dialog's own event loop. The timer repeats because the first ticks may
    // come before the dialog is up; those find no modal dialog and do nothing.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            shown = ButtonTexts(*dialog);
            // Comes after the title and buttons are noted, and ends the dialog as Cancel would,
            // which is why the request yields no value.
            dialog->reject();
        }
    });
    poll.start(10);
    EXPECT_FALSE(platform::backend::ShowPrintDialog(request).has_value());
    EXPECT_EQ(title, QStringLiteral("Printer setup"));
    EXPECT_TRUE(shown.contains("OK")) << shown.join(", ").toStdString();
    EXPECT_FALSE(shown.contains("Print")) << shown.join(", ").toStdString();
}

// The remembered printer's DEVMODE carries the orientation alone: the printer keeps its
// paper, and a paper the DEVMODE does name replaces it.
TEST(PrinterSetupTest, APrinterChoiceSetsOnlyThePaperItNames) {
    struct Case {
        const char* what;
        int16_t paperSize, paperWidth, paperLength;
        QPageSize::PageSizeId expected;
    };
    // Zero width and length with DMPAPER_USER name no paper, so Letter stays. Sizes are in tenths
    // of a millimetre: 2100 by 2970 is 210 by 297 mm, which must be recognised as A4.
    const Case cases[] = {
        {"orientation alone", DMPAPER_USER, 0, 0, QPageSize::Letter},
        {"a known paper", DMPAPER_A5, 0, 0, QPageSize::A5},
        {"a paper by its size", DMPAPER_USER, 2100, 2970, QPageSize::A4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer;
        ToPdfFile(printer);
        // Letter is none of the papers that the cases name, so a paper that was kept can be told
        // from one that was replaced.
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // Starts from the printer's own choice and changes only the settings, so that the rest
        // still describes this printer.
        platform::PrinterChoice choice = platform::backend::ChoiceOf(printer);
        choice.hasSettings = true;
        choice.orientation = DMORIENT_LANDSCAPE;
        choice.paperSize = c.paperSize;
        choice.paperWidth = c.paperWidth;
        choice.paperLength = c.paperLength;
        ASSERT_TRUE(platform::backend::SetUpPrinter(printer, choice));
        EXPECT_EQ(printer.pageLayout().pageSize().id(), c.expected);
        // The orientation must be taken in every case, also where the paper is kept.
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    }
}

} // namespace
