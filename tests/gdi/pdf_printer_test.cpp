// The PDF printer: the printable area inside its margin, a job of pages written as a file,
// and a job that cannot be written (a full disk) failing with the reason and leaving no
// broken file.
#include "platform/gdi/surfaces.h"
#include "platform/testing/testing.h"
#include "platform/win.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace t = platform::testing;

const DOCINFO kDoc = {10, "Test job", nullptr};
const platform::PdfPaper kA4 = {210, 297, 6.35, 600};

int16_t PrintPages(HDC hdc, int pages) {
    if (StartDoc(hdc, &kDoc) <= 0) {
        return SP_ERROR;
    }
    for (int page = 0; page < pages; ++page) {
        StartPage(hdc);
        SetMapMode(hdc, MM_TWIPS);
        TextOut(hdc, 100, -100, "Sheet", 5);
        if (EndPage(hdc) < 0) {
            return SP_ERROR;
        }
    }
    return EndDoc(hdc);
}

TEST(PdfPrinter, PrintableAreaInsideTheMargin) {
    HDC hdc = platform::CreatePdfPrinterDC(kA4, "/nonexistent/never-written.pdf");
    EXPECT_EQ(GetDeviceCaps(hdc, HORZSIZE), 197);
    EXPECT_EQ(GetDeviceCaps(hdc, VERTSIZE), 284);
    EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(hdc, VERTRES), 6717); // 284.3 mm at 600 dpi, in whole points
    DeleteDC(hdc);
}

TEST(PdfPrinter, JobWritesAFileOfItsPages) {
    QTemporaryDir dir;
    std::string path = dir.filePath("job.pdf").toStdString();
    HDC hdc = platform::CreatePdfPrinterDC(kA4, path);
    ASSERT_EQ(PrintPages(hdc, 2), 1);
    DeleteDC(hdc);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
}

// A dropped job leaves nothing behind; a job that cannot open its file fails at StartDoc.
TEST(PdfPrinter, DroppedOrUnwritableJobLeavesNoFile) {
    QTemporaryDir dir;
    std::string path = dir.filePath("dropped.pdf").toStdString();
    HDC hdc = platform::CreatePdfPrinterDC(kA4, path);
    ASSERT_GT(StartDoc(hdc, &kDoc), 0);
    StartPage(hdc);
    EndPage(hdc);
    EXPECT_EQ(AbortDoc(hdc), 1);
    DeleteDC(hdc);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

    hdc = platform::CreatePdfPrinterDC(kA4, dir.filePath("no/such/folder.pdf").toStdString());
    EXPECT_EQ(StartDoc(hdc, &kDoc), SP_ERROR);
    EXPECT_NE(platform::PrinterJobError(hdc).find("folder.pdf"), std::string::npos);
    DeleteDC(hdc);
}

// /dev/full takes the file and then refuses every byte, as a full disk does: EndDoc fails,
// the user is told once, and the device itself is left alone.
TEST(PdfPrinter, FullDiskFailsTheJobWithItsReason) {
    t::ClearRecords();
    HDC hdc = platform::CreatePdfPrinterDC(kA4, "/dev/full");
    EXPECT_EQ(PrintPages(hdc, 3), SP_ERROR);
    std::string why = platform::PrinterJobError(hdc);
    EXPECT_NE(why.find("/dev/full could not be written completely"), std::string::npos) << why;
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, why);
    EXPECT_EQ(t::MessageBoxes()[0].caption, "Printing");
    DeleteDC(hdc);
    EXPECT_TRUE(QFile::exists("/dev/full"));
    t::ClearRecords();
}

// A job long enough that the disk fills before its end fails at the page where it did,
// with the disk's reason, not as a page that could not be started.
TEST(PdfPrinter, FullDiskInTheMiddleOfAJobGivesItsReason) {
    t::ClearRecords();
    HDC hdc = platform::CreatePdfPrinterDC(kA4, "/dev/full");
    EXPECT_EQ(PrintPages(hdc, 400), SP_ERROR);
    const std::string why = platform::PrinterJobError(hdc);
    EXPECT_NE(why.find("/dev/full could not be written completely"), std::string::npos) << why;
    EXPECT_NE(why.find("No space left on device"), std::string::npos) << why;
    DeleteDC(hdc);
    t::ClearRecords();
}

} // namespace
